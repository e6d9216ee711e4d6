#include <gmock/gmock.h>

#include "app/util/Debug000111.h"
#include "app/util/VetraTools.h"
#include "base/PELQDebug.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

class VetraToolsTest : public test::EngineFixture {};

TEST_F(VetraToolsTest, CentringKeepsTheAbsoluteSizeAndFullScreenCoversTheParent) {
    engine::GameObject& parent = Scene().Create("Root");
    parent.SetSize({300, 200});
    engine::GameObject& node = Scene().Create("node");
    node.SetSizeDelta({-200, 80});
    node.SetLocalScale(3);
    VetraTools::SetCenterParent(node, &parent);
    EXPECT_EQ(node.Parent(), &parent);
    EXPECT_EQ(node.Size(), (engine::Vec2{200, 80}));
    EXPECT_EQ(node.LocalPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(node.LocalScale(), (engine::Vec2{1, 1}));

    VetraTools::SetFullScreenParent(node, &parent);
    EXPECT_EQ(node.Size(), (engine::Vec2{300, 200}));
    EXPECT_EQ(node.LocalRect(), (engine::Rect{-150, -100, 300, 200}));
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
    EXPECT_TRUE(PELQDebug::m_debugNormalEnable);
    EXPECT_FALSE(PELQDebug::m_showLog);
}

}  // namespace
}  // namespace PELQ
