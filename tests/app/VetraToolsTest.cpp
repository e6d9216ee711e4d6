/*
 * Checks the helpers that place, layer, convert and name scene objects, and a component that
 * passes debug switches to the log front end. The objects live in the fixture's scene, and the
 * expected sizes and positions follow from a parent of 300 by 200 or from the pixels per unit of a
 * screen.
 */
#include <gmock/gmock.h>

#include "app/util/Debug000111.h"
#include "app/util/VetraTools.h"
#include "base/PELQDebug.h"
#include "engine/frame/Application.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

class VetraToolsTest : public test::EngineFixture {};

TEST_F(VetraToolsTest, CentringKeepsTheAbsoluteSizeAndFullScreenCoversTheParent) {
    engine::GameObject& parent = Scene().Create("Root");
    parent.SetSize({300, 200});
    engine::GameObject& node = Scene().Create("node");
    // The negative width comes out as its absolute value, 200, and the scale of 3 goes back to 1.
    node.SetSizeDelta({-200, 80});
    node.SetLocalScale(3);
    VetraTools::SetCenterParent(node, &parent);
    EXPECT_EQ(node.Parent(), &parent);
    EXPECT_EQ(node.Size(), (engine::Vec2{200, 80}));
    EXPECT_EQ(node.LocalPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(node.LocalScale(), (engine::Vec2{1, 1}));

    VetraTools::SetFullScreenParent(node, &parent);
    EXPECT_EQ(node.Size(), (engine::Vec2{300, 200}));
    // Centred on the origin, the 300 by 200 area starts at -150, -100.
    EXPECT_EQ(node.LocalRect(), (engine::Rect{-150, -100, 300, 200}));
}

TEST_F(VetraToolsTest, TheLayerReachesTheWholeSubtreeAndNothingAbove) {
    engine::GameObject& root = Scene().Create("Root");
    engine::GameObject& page = root.AddChild("Page");
    engine::GameObject& icon = page.AddChild("Row").AddChild("Icon");
    engine::GameObject& sibling = page.AddChild("Tail");
    const int ui = engine::GameObject::LayerFromName("UI");
    // Were both names to give the same layer, the check that Root is untouched would prove
    // nothing.
    ASSERT_NE(ui, engine::GameObject::LayerFromName("Default"));
    VetraTools::SetLayer(ui, page);
    EXPECT_EQ(page.Layer(), ui);
    EXPECT_EQ(icon.Layer(), ui);
    EXPECT_EQ(sibling.Layer(), ui);
    EXPECT_EQ(root.Layer(), engine::GameObject::LayerFromName("Default"));
}

TEST_F(VetraToolsTest, AWorldPositionMapsThroughTheScreenOfOneViewIntoTheOther) {
    // A window twice the reference width: a world unit is two pixels.
    Scene().SetScreen(1280, 2272);
    ASSERT_EQ(Scene().PixelsPerUnit(), 2);
    EXPECT_EQ(Scene().WorldToScreenPoint({100, 50}), (engine::Vec2{200, 100}));
    // Both views are the scene's one view, so the position comes back unchanged.
    EXPECT_EQ(VetraTools::WorldToScreenPosition({100, 50}, Scene(), Scene()), (engine::Vec2{100, 50}));

    // This second view has half the screen size, so one unit is one pixel: 100, 50 becomes pixel
    // 200, 100 in the first view and unit 200, 100 here.
    engine::Application other(engine::AppServices{nullptr, nullptr, nullptr, nullptr, &clock});
    other.GetScene().SetScreen(640, 1136);
    EXPECT_EQ(VetraTools::WorldToScreenPosition({100, 50}, Scene(), other.GetScene()), (engine::Vec2{200, 100}));
}

TEST_F(VetraToolsTest, ThePathLeavesOutTheTopLevelObject) {
    engine::GameObject& root = Scene().Create("Root");
    engine::GameObject& button = root.AddChild("Page").AddChild("Button");
    EXPECT_EQ(VetraTools::GetTransformPath(button), "Page/Button");
    EXPECT_EQ(VetraTools::GetTransformPath(root), "");
}

TEST_F(VetraToolsTest, DebugFlagsReachTheLogFront) {
    Scene().Create("debug").Add<Debug000111>().shownormal = true;
    Step(1);
    // The component forwards its switches when the scene steps; only shownormal was set, so
    // m_showLog reads false.
    EXPECT_TRUE(PELQDebug::m_debugNormalEnable);
    EXPECT_FALSE(PELQDebug::m_showLog);
}

}  // namespace
}  // namespace PELQ
