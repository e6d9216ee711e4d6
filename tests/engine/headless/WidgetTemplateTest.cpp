/*
 * The tests load the widget page from its template files and check that the widgets respond to
 * input and stay within the screen. Load sets up sprites and the screen size, parses styles and
 * page, and returns a copy that has had one step to be laid out. Input comes partly from a drive
 * script and partly from events injected by hand, and both go through the same application. The
 * suite runs at several screen sizes, so positions are worked out from the objects and not written
 * as pixels.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/draw/Painter.h"
#include "engine/headless/DriveScript.h"
#include "engine/headless/WidgetBench.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/engine/support/SourceFile.h"

namespace {

using engine::GameObject;

/// The widget test template, driven through the script runner by real pointer, wheel and text events.
class WidgetTemplateTest : public test::EngineFixture, public ::testing::WithParamInterface<engine::PixelRect> {
protected:
    GameObject& Load() {
        engine::WidgetBench::Register();
        // The sprites of the UI kit that the styles name, in a small atlas of its own.
        std::vector<engine::SpriteInfo> kit;
        // The left edge of the next sprite. Nine sprites of 40 pixels end at 360, the width given
        // to the atlas, so a further name needs a wider atlas as well.
        int x = 0;
        for (const char* name : {"panel", "input_frame", "button_primary", "button_secondary", "tab_off", "tab_on",
                                 "slider_track", "slider_fill", "knob"}) {
            engine::SpriteInfo sprite{name, "", {x, 0, 40, 40}};
            // Borders of 12 on both sides leave 16 of the 40 pixels as the middle part.
            std::fill(std::begin(sprite.border), std::end(sprite.border), 12.0F);
            kit.push_back(sprite);
            x += 40;
        }
        assets.AddAtlas("atlas/UIKit", 360, 40, kit);
        const engine::PixelRect size = GetParam();
        // The viewport and the match are set before the page is copied, so its first layout
        // already has the final size. The width-to-height ratios of about 0.563, 0.462 and 0.75
        // give a match of 1, 0 and 1.
        renderer.SetViewport(size.width, size.height);
        App().GetScene().SetMatchWidthOrHeight(
            static_cast<float>(size.width) / static_cast<float>(size.height) > 0.5625F ? 1.0F : 0.0F);
        engine::Templates templates(App());
        templates.AddStyles(test::SourceFile("tests/engine/templates/styles.xml"), "styles.xml");
        // The styles are added before the page that uses them is parsed. The fixture owns the
        // parsed prototype, while the scene gets a copy, which is why script paths begin with
        // /Widgets(Clone).
        prototype = templates.Parse(test::SourceFile("tests/engine/templates/widgets.xml"), "widgets.xml");
        GameObject& page = Scene().Copy(*prototype);
        Step();
        return page;
    }
    engine::DriveResult Drive(const std::string& script) {
        engine::DriveScript driver(App(), nullptr, out);
        return driver.Run(script, "widgets.drive");
    }

    std::unique_ptr<GameObject> prototype;
    std::ostringstream out;
};

TEST_P(WidgetTemplateTest, EveryWidgetAnswersRealInput) {
    GameObject& page = Load();
    // The raw string starts with a line break, so its first line is empty and a failure is
    // reported one line further down than the commands alone would count. The second tap on 第二
    // shows that a chosen tab stays chosen. The drag takes row 1 out of view, and after the wait
    // the list must have come as far as row 15.
    const engine::DriveResult result = Drive(R"(
expect 控件一览
expect 请输入道号
tap 按一下
expect 按钮已按下
tap 第二
expect 开关：二
tap 第二
expect 开关：二
tap /Widgets(Clone)/input
type 道号青云
expect 输入：道号青云
expect 道号青云
refute 请输入道号
tap /Widgets(Clone)/choice
tap 乙
expect 选择：乙
refute 丙
tap 第3行
expect 点了第3行
refute 第15行
drag 第6行 第1行
refute 第1行
wait 2
expect 第15行
)");
    EXPECT_TRUE(result.ok) << result.file << ":" << result.line << ": " << result.message;

    // The slider follows a drag along it.
    auto slider = page.Find("slider")->Get<engine::Slider>();
    // Given in the slider's own units and converted to pixels, so the same drag fits all the
    // screen sizes.
    const engine::Vec2 left = Scene().UnitsToPixels(slider->Owner().LocalToWorld().Apply({-200, 0}));
    const engine::Vec2 right = Scene().UnitsToPixels(slider->Owner().LocalToWorld().Apply({150, 0}));
    App().Inject({engine::InputKind::PointerDown, left});
    Step();
    // Five moves of a fifth of the way, 70 units each, lead from -200 to 150, so the slider sees a
    // drag and not one jump.
    for (int i = 1; i <= 5; ++i) App().Inject({engine::InputKind::PointerMove, left + (right - left) * (i / 5.0F)});
    App().Inject({engine::InputKind::PointerUp, right});
    Step();
    EXPECT_GT(slider->Value(), 50);
    // The label shows the value without its fraction, so it is cut to a whole number here too.
    EXPECT_TRUE(Drive("expect 滑块：" + std::to_string(static_cast<int>(slider->Value()))).ok);

    // The wheel scrolls the list back to its top.
    auto list = page.Find("list")->Get<engine::ScrollView>();
    engine::InputEvent wheel{engine::InputKind::Wheel, Scene().UnitsToPixels(list->Owner().WorldPosition())};
    // A turn large enough to reach the end of the list, where the position must stop at 1, the
    // top, and not run past it.
    wheel.wheel = {0, 100};
    App().Inject(wheel);
    Step();
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
    EXPECT_TRUE(Drive("expect 第1行").ok);

    auto flame = page.Find("flame")->Get<engine::FrameAnimation>();
    EXPECT_EQ(flame->FrameCount(), 9);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Exceptions().empty());
}

TEST_P(WidgetTemplateTest, TheLayoutFillsTheScreenAtEverySize) {
    GameObject& page = Load();
    const engine::Vec2 screen = Scene().ScreenSize();
    EXPECT_EQ(page.Size(), screen);
    for (const char* path : {"bar", "press", "tabs", "slider", "input", "choice", "list"}) {
        const GameObject& node = *page.Find(path);
        const engine::Rect rect = node.LocalRect();
        const engine::Vec2 low = node.LocalToWorld().Apply({rect.x, rect.y});
        const engine::Vec2 high = node.LocalToWorld().Apply({rect.Right(), rect.Top()});
        EXPECT_GE(low.x, 0) << path;
        EXPECT_GE(low.y, 0) << path;
        // The upper limits allow 0.01 for rounding in the transforms.
        EXPECT_LE(high.x, screen.x + 0.01F) << path;
        EXPECT_LE(high.y, screen.y + 0.01F) << path;
    }
    // Nothing drawn but a solid quad has corners of different colours.
    for (const auto& draw : renderer.draws) {
        // Vertices come four to a quad, and 0 and 2 are opposite corners. Writing the limit as i +
        // 3 < size keeps an empty list from wrapping below zero and skips an incomplete quad.
        for (std::size_t i = 0; i + 3 < draw.vertices.size(); i += 4) {
            EXPECT_EQ(draw.vertices[i].color, draw.vertices[i + 2].color);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WidgetTemplateTest,
                         ::testing::Values(engine::PixelRect{0, 0, 640, 1136}, engine::PixelRect{0, 0, 1080, 2340},
                                           engine::PixelRect{0, 0, 768, 1024}));

}  // namespace
