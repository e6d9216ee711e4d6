/*
 * The tests inject pointer events at pixel positions, run a step and check which objects heard of
 * them and in what order. Listening components write to one shared list through a global pointer,
 * which the fixture sets to its own list and clears again at the end. Boxes with images serve as
 * targets under a page with a canvas. Results are read after a step, except where an event is
 * delivered to an object directly.
 */
#include <gmock/gmock.h>

#include "engine/draw/Canvas.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteImage.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;
using engine::Vec2;
using ::testing::ElementsAre;

// Null outside a test, so the listeners check it before they write.
std::vector<std::string>* heard = nullptr;

/// Notes every pointer event it takes, with its tag.
class Listener : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::DropHandler {
public:
    std::string tag = "l";
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override {
        // Several moves in a row make a single note, so the expected list does not depend on how
        // many moves were sent. A note from another object or of another kind in between starts a
        // new one.
        if (heard && (heard->empty() || heard->back() != tag + ".drag")) Note("drag");
    }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    void OnDrop(PointerEvent&) override { Note("drop"); }

private:
    void Note(const char* what) {
        if (heard) heard->push_back(tag + "." + what);
    }
};

class ClickOnly : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(PointerEvent&) override {
        // Carries no tag, so two of these on one object show up as two equal notes.
        if (heard) heard->push_back("clickonly");
    }
};

class InputTest : public test::EngineFixture {
protected:
    InputTest() {
        // The members are already built when this body runs, so the address is valid.
        heard = &notes;
        page.SetAnchors({0, 0}, {1, 1});
        page.Add<engine::Canvas>();
    }
    // Cleared before the list and the scene are destroyed, so a listener that hears something
    // during the teardown can't write to a dead list.
    ~InputTest() override { heard = nullptr; }

    GameObject& Box(GameObject& parent, const char* name, Vec2 at, Vec2 size = {100, 100}) {
        GameObject& object = parent.AddChild(name);
        object.SetAnchoredPosition(at);
        object.SetSizeDelta(size);
        object.Add<engine::SpriteImage>();
        return object;
    }
    Vec2 Pixels(const GameObject& object, Vec2 offset = {}) {
        // The offset is in scene units and is added before the conversion, so it must not be given
        // in pixels.
        return Scene().UnitsToPixels(object.WorldPosition() + offset);
    }
    void Press(Vec2 pixels) { App().Inject({engine::InputKind::PointerDown, pixels}); }
    void MoveTo(Vec2 pixels) { App().Inject({engine::InputKind::PointerMove, pixels}); }
    void Release(Vec2 pixels) { App().Inject({engine::InputKind::PointerUp, pixels}); }

    GameObject& page = Scene().Create("page");
    std::vector<std::string> notes;
};

TEST_F(InputTest, EventsComeInTheirOrderUpAndDragToThePressedDropUnderThePointer) {
    GameObject& source = Box(page, "source", {-150, 0});
    GameObject& target = Box(page, "target", {150, 0});
    source.Add<Listener>().tag = "s";
    target.Add<Listener>().tag = "t";
    Press(Pixels(source));
    Step();
    // The moves go 60, 120, 180, 240 and 300 units to the right, from -150 to 150, which is the
    // middle of the target.
    for (int i = 1; i <= 5; ++i) MoveTo(Pixels(source, {60.0F * static_cast<float>(i), 0}));
    Release(Pixels(target));
    Step();
    // There is no click, since the release is over another object than the press. The drop comes
    // before the end of the drag, so the source can learn of it in its end handler.
    EXPECT_THAT(notes, ElementsAre("s.down", "s.begin", "s.drag", "s.up", "t.drop", "s.end"));
}

TEST_F(InputTest, TheTopmostHitClimbsToTheNearestHandlerAndAllItsComponentsReceiveIt) {
    GameObject& button = Box(page, "button", {0, 0});
    button.Add<ClickOnly>();
    button.Add<ClickOnly>();
    // Lies over the middle of the button, where the press lands, and has no handler, so the click
    // must climb to its parent.
    GameObject& label = Box(button, "label", {0, 0}, {50, 20});
    (void)label;
    // Reaches from 250 to 350 on both axes, well away from the press, so being later in the order
    // does not let it catch the click.
    GameObject& cover = Box(page, "cover", {300, 300});
    (void)cover;
    Press(Pixels(button));
    Release(Pixels(button));
    Step();
    EXPECT_THAT(notes, ElementsAre("clickonly", "clickonly"));
}

TEST_F(InputTest, ADragThatTheScrollViewTakesCancelsTheClick) {
    GameObject& list = Box(page, "list", {0, 0}, {300, 300});
    auto& scroll = list.Add<engine::ScrollView>();
    GameObject& content = list.AddChild("content");
    content.SetSizeDelta({300, 900});
    content.SetPivot({0.5F, 1});
    content.SetAnchors({0.5F, 1});
    // The content is taller than the list, 900 against 300, so there is room to scroll by
    // dragging.
    scroll.SetContent(content);
    GameObject& row = Box(content, "row", {0, -50});
    int clicks = 0;
    row.Add<engine::Button>().onClick.Set([&] { ++clicks; });
    const Vec2 start = Pixels(row);
    Press(start);
    // The press gets a frame of its own, so the drag begins in a later frame than the press.
    Step();
    MoveTo(start + Vec2{0, -40});
    MoveTo(start + Vec2{0, -80});
    Release(start + Vec2{0, -80});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content.LocalPosition().y, 100);
    // The row's position is worked out again because the content has moved. This click counts, so
    // the cancelling applied to the earlier press alone.
    Press(Pixels(row));
    Release(Pixels(row));
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AHandlerThatThrowsIsLoggedAndInputGoesOn) {
    GameObject& button = Box(page, "button", {0, 0});
    int clicks = 0;
    auto& clickable = button.Add<engine::Button>();
    clickable.onClick.Set([&] {
        // Counted before the throw, so a count of 2 proves that the handler was called again after
        // its first failure.
        ++clicks;
        throw std::runtime_error("handler failed");
    });
    for (int i = 0; i < 2; ++i) {
        Press(Pixels(button));
        Release(Pixels(button));
        Step();
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(log.Exceptions(), ElementsAre("handler failed", "handler failed"));
}

TEST_F(InputTest, AClickHandlerThatDestroysItsPageIsSafe) {
    GameObject& button = Box(page, "button", {0, 0});
    auto& clickable = button.Add<engine::Button>();
    // The button is a child of the page, so the handler takes down the object it is running on.
    // The fixture's page reference must not be used after this; the check looks the page up by
    // name.
    clickable.onClick.Set([&] { page.Destroy(); });
    Press(Pixels(button));
    Release(Pixels(button));
    Step(2);
    EXPECT_FALSE(Scene().Find("page"));
}

TEST_F(InputTest, CodeCanDeliverAnEventToAnObject) {
    GameObject& button = Box(page, "button", {0, 0});
    button.Add<Listener>().tag = "b";
    PointerEvent event;
    // Runs at once, without a step or a pointer position, and returns whether the object had a
    // handler for that kind. Listener takes no scroll events, hence the false below.
    EXPECT_TRUE(engine::EventSystem::Deliver(engine::PointerKind::Click, button, event));
    EXPECT_THAT(notes, ElementsAre("b.click"));
    EXPECT_FALSE(engine::EventSystem::Deliver(engine::PointerKind::Scroll, button, event));
}

}  // namespace
