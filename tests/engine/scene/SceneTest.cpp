/*
 * Checks objects and components: the order of their hooks, lookups, destruction, reparenting,
 * copying, messages and coordinates. Most tests put recording components on objects, change the
 * tree or step a frame, and compare the journal with the expected order. The fixture points the
 * global journal at its own list and takes it away again before that list dies.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Fields.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

// Null outside a running SceneTest, and Note then writes nothing.
std::vector<std::string>* journal = nullptr;

/// Writes every hook it receives to the journal.
class Recorder : public engine::Component {
public:
    // Set after Add, so the created and enabled hooks of a new recorder are still written under
    // "r".
    std::string tag = "r";
    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        // Describing the tag is what carries it over to a copy.
        fields.Value("tag", tag);
    }

protected:
    void Note(const std::string& hook) {
        if (journal) journal->push_back(tag + "." + hook);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnFixed() override { Note("fixed"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnChildrenChanged() override { Note("children"); }
};

// Neither class has a kind, so lookups for them show the matching by base class.
class Base : public engine::Component {};
class Derived : public Base {};

/// A class with a kind of its own, found by its bit; a subclass of it without one is found by a cast.
class Marked;
class MarkedMore;

}  // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a scope that
// encloses engine. It also has to come before the first lookup of Marked, which is why the class
// is only declared above.
template <>
struct engine::ComponentKindOf<Marked> : engine::ComponentKindBit<1U << 31> {};

namespace {

class Marked : public engine::Component {
public:
    // Subclasses run this constructor too and so claim the same bit.
    Marked() { ClaimKind(engine::ComponentKindOf<Marked>::kKind); }
};
class MarkedMore : public Marked {};

/// Points at another object; a copy's reference follows the copy when the target was copied too.
class Pointer : public engine::Component {
public:
    Ref<GameObject> target;
    Ref<Derived> part;
    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields.Link("target", target);
        // May stay empty, as it does for the pointer on the icon in the copy test.
        fields.Link("part", part, engine::Need::Optional);
    }
};

class SceneTest : public test::EngineFixture {
protected:
    SceneTest() { journal = &notes; }
    // Objects still alive are torn down by the base class after this body and after notes is gone;
    // with the pointer cleared, their last hooks write nowhere.
    ~SceneTest() override { journal = nullptr; }
    std::vector<std::string> notes;
};

// Created and enabled run inside Add, while start waits for the first frame and comes before that
// frame's other hooks. Switching the object off and on repeats neither created nor start, and
// Destroy disables before it destroys.
TEST_F(SceneTest, HooksRunInTheFrameOrder) {
    GameObject& object = Scene().Create("a");
    object.Add<Recorder>();
    EXPECT_THAT(notes, ElementsAre("r.created", "r.enabled"));
    notes.clear();
    Step();
    EXPECT_THAT(notes, ElementsAre("r.start", "r.fixed", "r.frame"));
    notes.clear();
    object.SetActive(false);
    object.SetActive(true);
    object.Destroy();
    EXPECT_THAT(notes, ElementsAre("r.disabled", "r.enabled", "r.disabled", "r.destroyed"));
}

// No hook runs while the object is inactive, not even created, although a whole frame passes. The
// activation then makes up for it at once.
TEST_F(SceneTest, AnInactiveObjectIsCreatedAtItsFirstActivation) {
    GameObject& object = Scene().Create("a");
    object.SetActive(false);
    object.Add<Recorder>();
    Step();
    EXPECT_TRUE(notes.empty());
    object.SetActive(true);
    EXPECT_THAT(notes, ElementsAre("r.created", "r.enabled"));
}

TEST_F(SceneTest, DestroyTakesTheSubtreeOutAtOnceButTheMemoryLastsToTheFrameEnd) {
    GameObject& page = Scene().Create("page");
    GameObject& button = page.AddChild("button");
    Ref<GameObject> pageRef(page);
    Ref<GameObject> buttonRef(button);
    page.Destroy();
    EXPECT_FALSE(pageRef);
    EXPECT_FALSE(buttonRef);
    EXPECT_FALSE(Scene().Find("page"));
    EXPECT_EQ(button.Name(), "button");  // still readable in this frame
    // The plain reference can still be read, but a Ref counts as empty from the moment of Destroy,
    // and using it throws.
    EXPECT_THROW(buttonRef->Name(), base::MissingError);
    // Ends the frame that kept the memory, so page and button must not be used after it.
    Step();
}

TEST_F(SceneTest, AHandlerThatDestroysItsOwnObjectGoesOnAndTheFrameToo) {
    class SelfDestroyer : public engine::Component {
    public:
        int frames = 0;

    protected:
        void OnFrame() override {
            ++frames;
            Owner().Destroy();
            Owner().SetName(Owner().Name() + "!");  // the memory is still there
        }
    };
    GameObject& doomed = Scene().Create("doomed");
    doomed.Add<SelfDestroyer>();
    GameObject& other = Scene().Create("other");
    other.Add<Recorder>();
    Step(2);
    // The other object gets both of its frames, although the first one ends with the doomed object
    // taken out of the scene.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "r.frame"), 2);
    EXPECT_FALSE(Scene().Find("doomed"));
}

TEST_F(SceneTest, AnExceptionLeavingAHookIsLoggedAndTheFrameGoesOn) {
    class Thrower : public engine::Component {
    protected:
        void OnFrame() override { throw std::runtime_error("boom"); }
    };
    Scene().Create("bad").Add<Thrower>();
    Scene().Create("good").Add<Recorder>();
    Step();
    EXPECT_THAT(log.Exceptions(), ElementsAre("boom"));
    // The throwing component belongs to another object, and this one must still get its frame
    // hook.
    EXPECT_NE(std::find(notes.begin(), notes.end(), "r.frame"), notes.end());
}

// The root and the leaf carry components, the middle has none, and the hidden child is inactive.
// That makes each lookup below depend on one rule: the object itself counts, the first one added
// wins, and inactive children are skipped unless asked for.
TEST_F(SceneTest, LookUpsMatchBaseClassesOnTheObjectUpwardsAndDownwards) {
    GameObject& root = Scene().Create("root");
    GameObject& middle = root.AddChild("middle");
    GameObject& hidden = middle.AddChild("hidden");
    GameObject& leaf = middle.AddChild("leaf");
    hidden.SetActive(false);
    Derived& first = hidden.Add<Derived>();
    Derived& second = leaf.Add<Derived>();
    Derived& third = leaf.Add<Derived>();
    root.Add<Derived>();

    EXPECT_EQ(leaf.Get<Base>().Get(), &second);
    EXPECT_EQ(leaf.GetAll<Base>().size(), 2U);
    EXPECT_EQ(leaf.GetInParent<Base>().Get(), &second);
    // The middle has no component of its own, so the match is the root's.
    EXPECT_TRUE(middle.GetInParent<Base>());
    EXPECT_EQ(middle.GetInChildren<Base>().Get(), &second);
    // The hidden child comes before the leaf, so its component wins as soon as inactive objects
    // count.
    EXPECT_EQ(middle.GetInChildren<Base>(engine::Inactive::Include).Get(), &first);
    EXPECT_THAT(middle.GetAllInChildren<Base>(), ElementsAre(&second, &third));
    EXPECT_EQ(root.Find("middle/hidden").Get(), &hidden);
    EXPECT_FALSE(root.Find("middle/nothing"));
    EXPECT_EQ(Scene().Find("/root/middle/leaf").Get(), &leaf);
    EXPECT_EQ(leaf.Path(), "root/middle/leaf");
}

TEST_F(SceneTest, AClassWithAKindIsFoundByItsBitAndItsSubclassesByTheirType) {
    GameObject& object = Scene().Create("object");
    object.Add<Recorder>();
    Marked& marked = object.Add<Marked>();
    MarkedMore& more = object.Add<MarkedMore>();

    EXPECT_EQ(object.Get<Marked>().Get(), &marked);
    EXPECT_THAT(object.GetAll<Marked>(), ElementsAre(&marked, &more));
    // The subclass shares the bit, so that only a cast tells the two apart.
    EXPECT_EQ(object.Get<MarkedMore>().Get(), &more);
    // Any component matches its base class, so this is the one added first.
    EXPECT_EQ(object.Get<engine::Component>().Get(), object.Get<Recorder>().Get());
    EXPECT_FALSE(Scene().Create("plain").Get<Marked>());

    marked.Destroy();
    // The subclass still answers for the bit after the other holder is gone.
    EXPECT_EQ(object.Get<Marked>().Get(), &more);
    const GameObject& copy = Scene().Copy(object);
    EXPECT_THAT(copy.GetAll<Marked>(), ::testing::SizeIs(1));
    EXPECT_TRUE(copy.Get<MarkedMore>());
    more.Destroy();
    // With the last holder destroyed the lookup must come back empty, and find a match again once
    // a new one is added.
    EXPECT_FALSE(object.Get<Marked>());
    EXPECT_TRUE(object.Get<Recorder>());
    object.Add<Marked>();
    EXPECT_TRUE(object.Get<Marked>());
}

TEST_F(SceneTest, AComponentDestroyedByAnEarlierHookOfTheFrameMissesItsOwn) {
    class Destroyer : public engine::Component {
    public:
        Ref<engine::Component> victim;

    protected:
        void OnFrame() override {
            // The Ref turns empty once the victim is destroyed, so a later frame would not destroy
            // it twice.
            if (victim) victim->Destroy();
        }
    };
    GameObject& first = Scene().Create("first");
    auto& destroyer = first.Add<Destroyer>();
    GameObject& second = Scene().Create("second");
    // The victim keeps the tag "r" and its neighbour on the same object becomes "kept", which lets
    // the counts below tell them apart.
    destroyer.victim = Ref<engine::Component>(second.Add<Recorder>());
    second.Add<Recorder>().tag = "kept";
    notes.clear();
    Step();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "r.frame"), 0);
    // Only the victim is skipped; the next component of the same object still gets its hook.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "kept.frame"), 1);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "r.destroyed"), 1);
}

TEST_F(SceneTest, ReparentingAppendsAndTellsBothParents) {
    GameObject& a = Scene().Create("a");
    GameObject& b = Scene().Create("b");
    Recorder& aRecorder = a.Add<Recorder>();
    aRecorder.tag = "a";
    b.Add<Recorder>().tag = "b";
    GameObject& child = a.AddChild("child");
    b.AddChild("first");
    // Drops what the setup wrote, so that only the move remains.
    notes.clear();
    child.SetParent(&b);
    EXPECT_EQ(child.SiblingIndex(), 1);
    // The parent that loses the child is told first, then the one that gains it.
    EXPECT_THAT(notes, ElementsAre("a.children", "b.children"));
    // The child is now below b, so this would close a loop in the tree.
    EXPECT_THROW(b.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ACopyCarriesRuntimeComponentsAndItsReferencesFollowTheCopy) {
    GameObject& outside = Scene().Create("outside");
    GameObject& item = Scene().Create("item");
    GameObject& icon = item.AddChild("icon");
    Derived& part = icon.Add<Derived>();
    Pointer& inner = item.Add<Pointer>();
    // These two targets lie inside the copied tree, so the copy must point at its own icon and
    // that icon's component.
    inner.target = Ref<GameObject>(icon);
    inner.part = Ref<Derived>(part);
    Pointer& outer = icon.Add<Pointer>();
    // This target lies outside the copied tree, so the copy must go on pointing at the original.
    outer.target = Ref<GameObject>(outside);
    item.Add<Recorder>().tag = "copied";
    notes.clear();

    item.SetLayer(5);
    GameObject& copy = Scene().Copy(item);
    EXPECT_EQ(copy.Name(), "item(Clone)");
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_NE(copy.InstanceId(), item.InstanceId());
    const auto copiedIcon = copy.Find("icon");
    ASSERT_TRUE(copiedIcon);
    EXPECT_EQ(copy.Get<Pointer>()->target.Get(), copiedIcon.Get());
    EXPECT_EQ(copy.Get<Pointer>()->part.Get(), copiedIcon->Get<Derived>().Get());
    EXPECT_EQ(copiedIcon->Get<Pointer>()->target.Get(), &outside);
    EXPECT_EQ(copy.Get<Recorder>()->tag, "copied");
    // The hooks are written under the copied tag, so the fields are filled in before the first
    // hook of the copy runs.
    EXPECT_THAT(notes, ElementsAre("copied.created", "copied.enabled"));
}

TEST_F(SceneTest, MessagesReachTheHandlersOfTheirMethodName) {
    class Listener : public engine::Component {
    public:
        Listener() {
            // Assigning to heard copies the characters, so the text need not outlive the call.
            AddMessage("OnLowMemory", [this](std::string_view text) { heard = text; });
        }
        std::string heard;
    };
    GameObject& object = Scene().Create("Main");
    object.Add<Listener>();
    EXPECT_TRUE(object.SendMessage("OnLowMemory", "soon"));
    EXPECT_EQ(object.Get<Listener>()->heard, "soon");
    // False tells the sender that no component handles the name.
    EXPECT_FALSE(object.SendMessage("Nothing"));
}

TEST_F(SceneTest, WorldScreenAndRectanglePositionsMapIntoEachOther) {
    // 1080 x 2340 pixels, matched by width: 1.6875 pixels a unit.
    Scene().SetScreen(1080, 2340);
    // 320 x 1.6875 is 540 and 100 x 1.6875 is 168.75.
    const engine::Vec2 screen = Scene().WorldToScreenPoint({320, 100});
    EXPECT_FLOAT_EQ(screen.x, 540);
    EXPECT_FLOAT_EQ(screen.y, 168.75F);
    const engine::Vec2 back = Scene().ScreenToWorldPoint(screen);
    EXPECT_FLOAT_EQ(back.x, 320);
    EXPECT_FLOAT_EQ(back.y, 100);
    // Screen points count from the lower left, window pixels from the upper left.
    EXPECT_FLOAT_EQ(Scene().UnitsToPixels({320, 100}).y, 2340 - 168.75F);

    GameObject& panel = Scene().Create("panel");
    panel.SetSizeDelta({200, 100});
    panel.SetAnchoredPosition({-20, 30});
    // With this scale the slot's offset of 10 and 5 becomes 20 and 10 in the world, and
    // WorldToLocal has to undo both the scale and the panel's position.
    panel.SetLocalScale(2);
    GameObject& slot = panel.AddChild("slot");
    slot.SetAnchoredPosition({10, 5});
    const engine::Vec2 local = panel.WorldToLocal(slot.WorldPosition());
    EXPECT_NEAR(local.x, 10, 1e-4);
    EXPECT_NEAR(local.y, 5, 1e-4);

    EXPECT_EQ(GameObject::LayerFromName("UI"), 1);
    EXPECT_EQ(GameObject::LayerFromName("Default"), 0);
    // An unknown layer name gives -1 and does not fall back to the default layer 0.
    EXPECT_EQ(GameObject::LayerFromName("Water"), -1);
}

}  // namespace
