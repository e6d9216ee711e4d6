/*
 * Covers mesh effects, timed motion, input listeners and small interface helpers. The mesh tests
 * work on bare meshes with no engine, and compare vertices and indices before and after an effect.
 * The others use the UI fixture, put components on plain scene objects and step frames at thirty
 * to the second. Many of them switch the object off while the component is added and its fields
 * are set, since enabling is what starts it. Tests that provoke logged errors clear the log before
 * they end.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/Canvas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "tests/ui/support/BoxTemplates.h"
#include "tests/ui/support/Taps.h"
#include "ui/effects/MeshEffects.h"
#include "ui/mask/UITimer.h"
#include "ui/motion/MotionComponents.h"
#include "ui/motion/TweenNumber.h"
#include "ui/root/UICanvasOrderRoot.h"
#include "ui/tools/DragAndDropComponent.h"
#include "ui/tools/ShortcutExtensions.h"
#include "ui/tools/UITools.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/DataBoundImages.h"

namespace {

using ::testing::ElementsAre;

// Quad i spans x from 10 + 40i to 50 + 40i, so neighbours touch. Each brings four vertices and six
// indices, the units in which the tests below count.
engine::Mesh Quads(int count) {
    engine::Mesh mesh;
    for (int i = 0; i < count; ++i) {
        mesh.AddQuad({10.0F + 40.0F * static_cast<float>(i), 0, 40, 20}, {0, 0, 1, 1}, {}, engine::kNoTexture);
    }
    return mesh;
}

TEST(MeshEffects, BoldDrawsEachQuadAgainAndLeavesOtherMeshesAlone) {
    ZPFramework::Wisp::Bold bold;
    engine::Mesh six = Quads(2);
    // Six vertices are not a whole number of quads, which is the case the effect has to leave
    // untouched.
    six.vertices.resize(6);
    const auto indices = six.indices;
    bold.ModifyMesh(six);
    EXPECT_EQ(six.indices, indices);
    engine::Mesh eight = Quads(2);
    bold.ModifyMesh(eight);
    // Two quads have 12 indices, and three more passes add 36. The vertex count stays at 8, so the
    // passes reuse the same corners.
    EXPECT_EQ(eight.indices.size(), 12U + 12 * 3);
    EXPECT_EQ(eight.vertices.size(), 8U);
    // A count of 1 adds no pass, so the count includes the text itself.
    bold.boldCount = 1;
    engine::Mesh once = Quads(1);
    bold.ModifyMesh(once);
    EXPECT_EQ(once.indices.size(), 6U);
}

TEST(MeshEffects, FlipMirrorsInsideTheBoundsAndTwiceRestores) {
    ZPFramework::Wisp::Flip flip;
    flip.SetFlipMode(ZPFramework::Wisp::FlipMode::Horizontal);
    engine::Mesh mesh = Quads(1);
    // Moves one corner inwards so that mirroring differs from swapping left and right corners. The
    // bounds stay 10 to 50, so x becomes 60 - x: 20 turns into 40, and the corner at 50 into 10.
    mesh.vertices[0].position.x = 20;
    const engine::Mesh original = mesh;
    flip.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices[0].position.x, 40);
    EXPECT_EQ(mesh.vertices[2].position.x, 10);
    EXPECT_EQ(mesh.vertices[0].uv, original.vertices[0].uv);
    // The first flip leaves the bounds at 10 to 50, so the second mirrors about the same middle
    // and brings each corner back.
    flip.ModifyMesh(mesh);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        EXPECT_EQ(mesh.vertices[i].position, original.vertices[i].position);
    engine::Mesh line = Quads(1);
    // With no width the middle is 7 itself, so mirroring must leave the points where they are.
    for (auto& vertex : line.vertices) vertex.position.x = 7;
    flip.SetFlipMode(ZPFramework::Wisp::FlipMode::Both);
    flip.ModifyMesh(line);
    for (const auto& vertex : line.vertices) EXPECT_EQ(vertex.position.x, 7);
}

TEST(MeshEffects, OutlineLayersShadowTheTextInEveryDirectionAndDrawItLast) {
    PELQ::UITextOutline outline;
    outline.mDivideAmoumt = 4;
    outline.effectColor = {0, 0, 0, 1};
    engine::Mesh mesh = Quads(1);
    outline.ModifyMesh(mesh);
    EXPECT_EQ(mesh.indices.size(), 6U * 10) << "nine layers and the text";
    // Looks a corner up through the index list, so the checks follow what is drawn and do not
    // depend on how the effect stores its vertices.
    const auto corner = [](const engine::Mesh& of, int index) {
        return of.vertices[static_cast<std::size_t>(of.indices[static_cast<std::size_t>(index)])];
    };
    // Nine layers of six indices come first, so the text starts at index 54. It keeps the default
    // colour, while the layers are black.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(corner(mesh, 54 + i).color, engine::Color{});

    outline.mDivideAmoumt = 8;
    outline.effectDistance = {1, -1};
    engine::Mesh quad = Quads(1);
    const engine::Mesh original = quad;
    outline.ModifyMesh(quad);
    EXPECT_EQ(quad.indices.size(), 6U * 17);
    // Each layer draws the quad's triangles in their order; the fifth stands at a quarter turn: shifted by (0, -1).
    for (int i = 0; i < 6; ++i) {
        // Index 24 opens the fifth of sixteen layers, which is 4/16 of a full turn. There the
        // cosine is 0 and the sine 1, so of the distance (1, -1) only the -1 in y is left.
        const engine::Vec2 shifted = corner(quad, 6 * 4 + i).position;
        EXPECT_NEAR(shifted.x - corner(original, i).position.x, 0, 1e-5);
        EXPECT_NEAR(shifted.y - corner(original, i).position.y, -1, 1e-5);
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(corner(quad, 6 * 16 + i).position, corner(original, i).position);

    // Corner by corner, every layer is the text moved by at most the distance, in the effect colour at the text's
    // alpha, over two labels' worth of quads, and the text comes last unchanged.
    engine::Mesh label = Quads(2);
    // Half-transparent text makes the alpha rule visible: 0.8 from the effect times 0.5 from the
    // text gives the 0.4 expected of each layer.
    for (auto& vertex : label.vertices) vertex.color = {0.2F, 0.4F, 0.6F, 0.5F};
    const engine::Mesh text = label;
    outline.effectColor = {0, 0, 0, 0.8F};
    outline.ModifyMesh(label);
    const std::size_t corners = text.indices.size();
    ASSERT_EQ(label.indices.size(), corners * 17);
    for (std::size_t i = 0; i < label.indices.size(); ++i) {
        const engine::MeshVertex& drawn = label.vertices[static_cast<std::size_t>(label.indices[i])];
        // Each layer repeats the label's 12 corners in order, so the remainder finds the source
        // corner: drawn corner 30 comes from text corner 6.
        const engine::MeshVertex& source = text.vertices[static_cast<std::size_t>(text.indices[i % corners])];
        const engine::Vec2 moved = drawn.position - source.position;
        // The longest possible shift is the length of (1, -1), the square root of 2. The small
        // addition absorbs float rounding.
        EXPECT_LE(std::hypot(moved.x, moved.y), std::sqrt(2.0F) + 1e-5F) << i;
        EXPECT_EQ(drawn.uv, source.uv) << i;
        if (i >= corners * 16) {
            EXPECT_EQ(drawn.position, source.position) << i;
            EXPECT_EQ(drawn.color, source.color) << i;
        } else {
            EXPECT_EQ(drawn.color, (engine::Color{0, 0, 0, 0.4F})) << i;
        }
    }
}

class EffectsAndMotionTest : public test::UIFixture {
protected:
    // Makes an object directly in the scene, with no template and no page around it.
    engine::GameObject& Live(const std::string& name) {
        engine::GameObject& object = Scene().Create(name);
        object.SetSize({100, 100});
        return object;
    }
    // Rounds to whole frames, so 0.2 seconds is 6 frames and 1.05 seconds is 32.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }
};

TEST_F(EffectsAndMotionTest, TimerShowsAfterItsDelayAndHidesAfterItsDuration) {
    engine::GameObject& forever = Live("forever");
    forever.SetActive(false);
    auto& always = forever.Add<PELQ::UITimer>();
    forever.SetActive(true);
    // With the default fields the timer shows as soon as it is enabled, and no duration ends it.
    EXPECT_TRUE(always.show);
    Seconds(10);
    EXPECT_TRUE(always.show);
    EXPECT_TRUE(forever.ActiveSelf());

    engine::GameObject& object = Live("timed");
    object.SetActive(false);
    auto& timer = object.Add<PELQ::UITimer>();
    // Set while the object is inactive, so that enabling already sees them. The checks fall at 32,
    // 89 and 95 frames: just after the delay of 1 second, just before the end at 3 seconds, and
    // just after it.
    timer.delayTime = 1;
    timer.duration = 2;
    object.SetActive(true);
    EXPECT_FALSE(timer.show);
    Seconds(1.05);
    EXPECT_TRUE(timer.show);
    Seconds(1.9);
    EXPECT_TRUE(object.ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(object.ActiveSelf()) << "and being disabled clears its flags";
    EXPECT_FALSE(timer.show);
    // A new enabling waits through the delay again, so nothing is shown yet and the count starts
    // from 0.
    object.SetActive(true);
    EXPECT_FALSE(timer.show);
    EXPECT_EQ(timer.timer, 0);
}

TEST_F(EffectsAndMotionTest, EffectLoaderLogsAMissingEffectOnceAnEnablingAndTheTimerRuns) {
    engine::GameObject& object = Live("effect");
    object.SetActive(false);
    auto& loader = object.Add<PELQ::UIEffectAutoLoader>();
    loader.effectPath = "nothing_here";
    loader.delayTime = 0.5F;
    object.SetActive(true);
    Seconds(0.6);
    EXPECT_TRUE(loader.show);
    object.SetActive(false);
    // No frame is stepped after this, so the second error must come from the enabling itself. Just
    // two errors in all also shows that the 18 frames before added none.
    object.SetActive(true);
    EXPECT_THAT(log.Errors(),
                ElementsAre("effect auto loader error:nothing_here", "effect auto loader error:nothing_here"));
    log.Clear();
}

TEST_F(EffectsAndMotionTest, NumbersCountUpWithPrefixAndColour) {
    PELQ::TweenNumber tween;
    tween.to = 100;
    // A third of the way to 100 is 33.3, and the text shows 34, so fractions are rounded up.
    EXPECT_EQ(tween.TextAt(0.333F), "34");
    tween.preStr = "+";
    tween.colorStr = "ff0000";
    // The prefix belongs inside the colour tag. With an empty colour, as below, no tag is written
    // at all.
    EXPECT_EQ(tween.TextAt(0.333F), "<color=#ff0000>+34</color>");
    tween.endStr = "万";
    tween.colorStr.clear();
    EXPECT_EQ(tween.TextAt(1), "+100万");

    engine::GameObject& object = Live("count");
    auto& text = object.Add<engine::Text>();
    object.SetActive(false);
    auto& counter = object.Add<PELQ::TweenNumber>();
    counter.to = 60;
    counter.duration = 1;
    object.SetActive(true);
    counter.Restart();
    // Read before any frame is stepped: Restart has to write the starting number itself.
    EXPECT_EQ(text.GetText(), "0");
    Seconds(0.5);
    EXPECT_EQ(text.GetText(), "30");
    // Brings the total to 33 frames, past the duration of 30, so the number must stop at its
    // target and not run beyond it.
    Seconds(0.6);
    EXPECT_EQ(text.GetText(), "60");
    EXPECT_FALSE(counter.Playing());
}

TEST_F(EffectsAndMotionTest, ShakeDecaysForFiftySixFramesAndEndsWhereItBegan) {
    engine::GameObject& object = Live("shaken");
    // A start away from the origin tells a return to the starting place from a reset to zero.
    object.SetLocalPosition({12, 34});
    auto& shake = object.Add<PELQ::UIShake>();
    shake.Shake();
    // Still shaking after 55 frames. The 56th both clears the switch and puts the position back
    // exactly.
    Step(55);
    EXPECT_TRUE(shake.shakeSwitch);
    Step(1);
    EXPECT_FALSE(shake.shakeSwitch);
    EXPECT_EQ(object.LocalPosition(), (engine::Vec2{12, 34}));
}

TEST_F(EffectsAndMotionTest, PanelSlidesInFromTheRightEdge) {
    engine::GameObject& panel = Live("panel");
    panel.SetActive(false);
    auto& move = panel.Add<PELQ::MoveRoot>();
    move.moveRoot = engine::Ref<engine::GameObject>(panel);
    panel.SetActive(true);
    move.Move(0, 0.3F);
    // The panel must already stand at the edge before the first frame, or it would be seen once at
    // its final place.
    EXPECT_EQ(panel.AnchoredPosition().x, 640);
    Step();
    EXPECT_LT(panel.AnchoredPosition().x, 640);
    // Together with the single step above this makes 13 frames, more than the 9 that 0.3 seconds
    // take, so the panel has arrived.
    Seconds(0.4);
    EXPECT_EQ(panel.AnchoredPosition().x, 0);
}

/// Rewards by number, drawn in turn.
class CountingDrops : public PELQ::TickerDrops {
public:
    int Count() const override { return 3; }
    // Counts 0, 1, 2, 0 and so on in place of chance, so the test knows which reward each item
    // gets.
    int RandomIndex(int count) override { return next++ % count; }
    // Writes the choice into the item's name, where the test can read it without any picture.
    void SetIcon(engine::GameObject& item, int index) override { item.SetName("drop" + std::to_string(index)); }
    int next = 0;
};

TEST_F(EffectsAndMotionTest, TickerStartsPartlyInViewAndReplacesTheItemThatLeaves) {
    engine::GameObject& object = Live("ticker");
    engine::GameObject& grid = object.AddChild("grid");
    engine::GameObject& prefab = object.AddChild("prefab");
    prefab.SetActive(false);
    object.SetActive(false);
    auto& ticker = object.Add<PELQ::MoveDetail>();
    ticker.prefabItem = engine::Ref<engine::GameObject>(prefab);
    ticker.grid = engine::Ref<engine::GameObject>(grid);
    object.SetActive(true);
    CountingDrops drops;
    ticker.Init(drops);
    EXPECT_EQ(ticker.halfSize, 440);
    std::vector<float> xs;
    for (const auto& item : ticker.currentMoveObject) xs.push_back(item->LocalPosition().x);
    // Six items, 120 apart. The drops repeat in threes, so their names run drop0, drop1, drop2 and
    // then again from drop0.
    EXPECT_THAT(xs, ElementsAre(80, 200, 320, 440, 560, 680));
    EXPECT_EQ(ticker.currentMoveObject.front()->Name(), "drop0");
    // No frames are stepped here, so the ticker moves only by these calls. After them the first
    // item has left, the second has become the front, and the count is back at six because a new
    // item took the free place.
    ticker.Tick(4.6F);
    ticker.Tick(0.01F);
    EXPECT_EQ(ticker.currentMoveObject.front()->Name(), "drop1");
    EXPECT_EQ(ticker.currentMoveObject.size(), 6U);
}

TEST_F(EffectsAndMotionTest, TapListenerPlaysTheClickAndReportsPresses) {
    engine::GameObject& screen = Scene().Create("screen");
    screen.Add<engine::Canvas>();
    engine::GameObject& button = screen.AddChild("button");
    button.SetSize({100, 100});
    // Starts as no raycast target, to show that asking for a listener turns hits on.
    button.Add<test::Block>().SetRaycastTarget(false);
    PELQ::WispEventListener& listener = PELQ::WispEventListener::Get(button);
    // A second request returns the listener already there, so handlers set through either call
    // share one object.
    EXPECT_EQ(&PELQ::WispEventListener::Get(button), &listener);
    EXPECT_TRUE(button.Get<test::Block>()->RaycastTarget());
    std::vector<std::string> heard;
    listener.onClick.Add([&](engine::GameObject&) { heard.push_back("added"); });
    listener.onPress.Set([&](bool down) { heard.push_back(down ? "down" : "up"); });
    Step();
    test::Press(App(), test::PixelCentre(App(), button), engine::InputKind::PointerDown);
    EXPECT_THAT(heard, ElementsAre("down"));
    // The sound belongs to the completed click, not to the press.
    EXPECT_TRUE(sound.played.empty());
    test::Press(App(), test::PixelCentre(App(), button), engine::InputKind::PointerUp);
    EXPECT_THAT(heard, ElementsAre("down", "up", "added"));
    // Set replaces what Add put in before: "added" is not heard again after this.
    listener.onClick.Set([&](engine::GameObject& go) { heard.push_back("set:" + go.Name()); });
    listener.onPress.Clear();
    test::Tap(App(), button);
    EXPECT_THAT(heard, ElementsAre("down", "up", "added", "set:button"));
    listener.onClick.Clear();
    test::Tap(App(), button);
    // Three taps, three sounds, although the last one had no click handler left to call.
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "audio/ui/ui_button"), 3);

    // This object has a canvas but no graphic that could be hit, so the request is logged as an
    // error.
    PELQ::WispEventListener::Get(screen);
    EXPECT_THAT(log.Errors(), ElementsAre("screen can not trigger ui event"));
    log.Clear();
}

TEST_F(EffectsAndMotionTest, DelayedPressIsCancelledByAnEarlyRelease) {
    engine::GameObject& screen = Scene().Create("screen");
    screen.Add<engine::Canvas>();
    engine::GameObject& slot = screen.AddChild("slot");
    slot.SetSize({100, 100});
    slot.Add<test::Block>();
    auto& item = slot.Add<PELQ::DragAndDropComponent>();
    std::vector<std::string> heard;
    item.onPointerDown = [&](PELQ::DragAndDropComponent&, engine::Vec2 at) {
        heard.push_back("down " + std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y)));
    };
    item.onPointerUp = [&](PELQ::DragAndDropComponent&) { heard.push_back("up"); };
    Step();
    const engine::Vec2 at = test::PixelCentre(App(), slot);
    test::Press(App(), at, engine::InputKind::PointerDown);
    // With no focus delay set the press is reported at once, in the press's own frame. The slot's
    // centre comes out as 0,0 because positions are measured from the middle of the screen.
    EXPECT_THAT(heard, ElementsAre("down 0,0"));
    test::Press(App(), at, engine::InputKind::PointerUp);

    heard.clear();
    item.dropFocusDuration = 0.5F;
    test::Press(App(), at, engine::InputKind::PointerDown);
    // Six frames are less than the delay of 0.5 seconds. The release cancels the waiting press,
    // and the full second after it shows that no late "down" follows.
    Seconds(0.2);
    test::Press(App(), at, engine::InputKind::PointerUp);
    Seconds(1);
    EXPECT_THAT(heard, ElementsAre("up"));
    test::Press(App(), at, engine::InputKind::PointerDown);
    // This time the press is held for 18 frames, past the delay, so it is reported while still
    // down.
    Seconds(0.6);
    EXPECT_THAT(heard, ElementsAre("up", "down 0,0"));
    test::Press(App(), at, engine::InputKind::PointerUp);
    // The pixel at the corner maps to minus half of 640 by 1136.
    EXPECT_EQ(PELQ::DragAndDropComponent::Centred(Scene(), {0, 0}), (engine::Vec2{-320, -568}));
}

TEST_F(EffectsAndMotionTest, HelpersSizeGridsNameFunctionsAndKeyTemplates) {
    engine::GameObject& object = Live("grid");
    auto& grid = object.Add<engine::Grid>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 4});
    PELQ::ShortcutExtensions::SetGridAdaption(grid, 3, true);
    // Three cells at 100 plus a gap of 10 each make 330, so the last cell's gap is counted too.
    // Only the chosen axis changes: the height keeps its 100, and below the width keeps its 330.
    EXPECT_EQ(object.Size(), (engine::Vec2{330, 100}));
    PELQ::ShortcutExtensions::SetGridAdaption(grid, 0, false);
    EXPECT_EQ(object.Size(), (engine::Vec2{330, 0}));
    EXPECT_EQ(PELQ::WispTools::GetFuncName(nullptr, "Run"), "<null>");
    EXPECT_EQ(PELQ::WispTools::GetFuncName(&grid, ""), "engine::Grid");
    EXPECT_EQ(PELQ::WispTools::GetFuncName(&grid, "Arrange"), "engine::Grid/Arrange");
    EXPECT_EQ(PELQ::UITools::FormatForLevel(0), PELQ::UITools::TextureFormat::RGBA32);
    EXPECT_EQ(PELQ::UITools::FormatForLevel(1), PELQ::UITools::TextureFormat::RGBAHalf);
    EXPECT_EQ(PELQ::UITools::FormatForLevel(5), PELQ::UITools::TextureFormat::RGBA4444);
    // Two bytes cannot be a picture, and the failure is a null result. The log is cleared
    // afterwards so that the decoding attempt leaves nothing behind.
    const std::byte notAPicture[] = {std::byte{1}, std::byte{2}};
    EXPECT_EQ(PELQ::UITools::CreateTexture(2, 2, notAPicture), nullptr);
    log.Clear();
    EXPECT_EQ(PELQ::UIAutoReloadTex::KeyOf("HeroPage(Clone)"), "heropage");
    // Each "(Clone)" is removed, also from the middle of a name, and the rest is put in lower
    // case.
    EXPECT_EQ(PELQ::UIAutoReloadTex::KeyOf("Hero(Clone)(Clone)Page"), "heropage");
}

TEST_F(EffectsAndMotionTest, TextLabelShowsItsKeyBeforeTheTablesAreLoaded) {
    engine::GameObject& object = Live("label");
    auto& text = object.Add<engine::Text>();
    object.Add<PELQ::LanguageLabel>();
    engine::GameObject& framed = Live("framed");
    // The reloading component is given an object whose picture sits on a child, not on the object
    // itself.
    framed.AddChild("image").Add<test::Block>();
    framed.Add<PELQ::UIAutoReloadTex>();
    Step();
    EXPECT_EQ(text.GetText(), "key");
    // Asks only that this message is among the errors, so others may be logged beside it.
    EXPECT_THAT(log.Errors(), ::testing::Contains("DictSystemLanguage m_dict Is Null"));
    log.Clear();
}

TEST_F(EffectsAndMotionTest, PageCanvasesKeepTheirBaseOrdersUnderTheRunningOrder) {
    engine::GameObject& page = Live("page");
    page.Add<engine::Canvas>();
    std::vector<engine::Canvas*> inner;
    for (const int order : {0, 5, 10}) {
        auto& canvas = page.AddChild("c" + std::to_string(order)).Add<engine::Canvas>();
        canvas.SetOrder(order);
        inner.push_back(&canvas);
    }
    // An inactive canvas has to be gathered as well, or it would come back with its old order when
    // switched on.
    inner[1]->Owner().SetActive(false);
    auto& orders = page.Add<PELQ::UICanvasOrderRoot>();
    orders.Init();
    orders.ResetAddtionalOrder(100);
    EXPECT_EQ(inner[0]->Order(), 100);
    EXPECT_EQ(inner[1]->Order(), 105);
    EXPECT_EQ(inner[2]->Order(), 110);
    orders.Reset();
    orders.ResetAddtionalOrder(200);
    // The base of 10 plus 200. Adding to the current 110 would give 310, so this pins that base
    // orders are remembered.
    EXPECT_EQ(inner[2]->Order(), 210);
    EXPECT_EQ(orders.MaxAddOrder(), 210);
    // The destroyed canvas must be passed over by the next reset. Its pointer in the list may not
    // be used from here on.
    inner[2]->Owner().Destroy();
    orders.ResetAddtionalOrder(300);
    EXPECT_EQ(inner[0]->Order(), 300);

    // The result depends on height over width: about 1.78 and 2.17 give 0, while the squatter 1.67
    // and 1.33 give 1.
    EXPECT_EQ(PELQ::UIManager::MatchFor(1080, 1920), 0);
    EXPECT_EQ(PELQ::UIManager::MatchFor(1080, 1800), 1);
    EXPECT_EQ(PELQ::UIManager::MatchFor(1080, 2340), 0);
    EXPECT_EQ(PELQ::UIManager::MatchFor(1536, 2048), 1);
    // COUNT is one past the last layer. Lookups answer with null or an empty name, and setting it
    // leaves the canvas without sorting of its own.
    EXPECT_EQ(PELQ::UIManager::Instance().GetLayerRoot(PELQ::UILayerEnum::COUNT), nullptr);
    EXPECT_EQ(PELQ::UIManager::GetCanvasLayerName(PELQ::UILayerEnum::COUNT), "");
    PELQ::UIManager::SetCanvasLayer(*inner[0], PELQ::UILayerEnum::COUNT, 0);
    EXPECT_FALSE(inner[0]->OverrideSorting());
    PELQ::UIManager::SetCanvasLayer(*inner[0], PELQ::UILayerEnum::ATTENTION, 7);
    EXPECT_EQ(inner[0]->SortingLayer(), "Attention");
}

}  // namespace
