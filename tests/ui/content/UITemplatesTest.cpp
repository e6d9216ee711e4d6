/*
 * Checks the interface templates in the asset folder and draws boxes, toasts and text effects
 * through the RealUI fixture. Most tests call OpenStage to put LoadingPage at the bottom of the
 * page stack, create boxes through UIBoxManager, then step frames and look at sizes, texts or the
 * page on top. Picture returns the file of a rendered frame, so a test can read single pixels back
 * and compare them. The template sweep and the mesh effect test need no stage: one walks the
 * folder, the other parses its own template text.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/ImageCodec.h"
#include "engine/draw/Painter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "tests/support/TemplateClasses.h"
#include "tests/ui/support/RealUI.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/NetErrorBox.h"
#include "ui/toast/MulityPopMessage.h"

namespace {

using PELQ::UIBoxManager;
using PELQ::UIPageManager;
using ::testing::IsEmpty;

class UITemplatesTest : public test::RealUI {
protected:
    /// A page under the boxes: the loading panel over its dim backdrop.
    void OpenStage() {
        UIPageManager::Instance().OpenPage("LoadingPage", "");
        Step();
    }
    /// Whether the class of the template's root element, if it names one, is registered here.
    std::uint32_t PixelAt(const std::filesystem::path& file, int x, int y) {
        // Pixels lie row by row, so (x, y) is found at y * width + x, and the point must be inside
        // the picture. A file that cannot be read gives 0.
        const auto image = engine::ReadImageFile(file);
        return image ? image->pixels[static_cast<std::size_t>(y * image->width + x)] : 0;
    }
};

TEST_F(UITemplatesTest, EveryInterfaceTemplateLoadsWithoutFaults) {
    const std::filesystem::path folder = base::AssetFolder() / "ui";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Only the direct parent folder is compared with "styles", so a template in a folder
        // deeper below it would still be checked.
        if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() == "styles") continue;
        // Check takes a path relative to the asset folder and without its extension:
        // ui/boxes/Some.xml is passed as ui/boxes/Some.
        std::string path = std::filesystem::relative(entry.path(), base::AssetFolder()).replace_extension().string();
        // The screens' templates name classes of the layers above the interface; their own tests check them.
        if (!test::RootClassIsKnown(entry.path())) continue;
        EXPECT_THAT(templates->Check(path), IsEmpty()) << path;
        ++checked;
    }
    // Without this count the test would pass with nothing checked, for example when the folder is
    // empty or each root class is unknown.
    EXPECT_GE(checked, 10);
}

TEST_F(UITemplatesTest, BoxesDrawAboveThePageAndAnswerRealTaps) {
    OpenStage();
    // Starts false and takes the callback's argument, so it ends true only if the tap on the left
    // button answers yes. A callback with false, or none, fails the test.
    bool answered = false;
    auto* box = UIBoxManager::Instance().CreatYesAndNoBox(
        "招募", "取消", "是否消耗<color=#3fe0c0>280灵石</color>招募一名弟子？", [&](bool yes) { answered = yes; },
        false);
    ASSERT_NE(box, nullptr);
    Picture("box-confirm");
    test::Tap(*app, *box->m_LeftBtn);
    EXPECT_TRUE(answered);
    // The answer also closes the box, which leaves the stage as the current page.
    EXPECT_EQ(UIPageManager::Instance().CurPage()->Name(), "LoadingPage");
}

TEST_F(UITemplatesTest, LongColouredTextWrapsAndEnlargesTheOneButtonBox) {
    OpenStage();
    std::string content;
    // Twelve numbered sentences make the text higher than kTallContent, which is the case where
    // the box has to grow.
    for (int i = 0; i < 12; ++i) {
        content += "第" + std::to_string(i + 1) + "重：<color=#F4BE48>紫金葫芦</color>吸纳天地灵气，<b>修为</b>大进，";
    }
    auto* box = UIBoxManager::Instance().CreatOneButtonBox("知道了", content, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->m_Content->PreferredHeight(), PELQ::OneButtonBox::kTallContent);
    EXPECT_GT(box->bk->Size().y, 320);
    // The background follows the text with 100 units to spare: a text 400 high needs a background
    // of 500.
    EXPECT_EQ(box->bk->Size().y, box->m_Content->PreferredHeight() + 100);
    Picture("box-one-button-long");
}

TEST_F(UITemplatesTest, QuantityThreeChoiceAndNetworkBoxesLookRight) {
    OpenStage();
    auto* cost =
        UIBoxManager::Instance().CreatCostNumPage("购买", "取消", "购买<color=#5FC872>凝露草</color>", nullptr, false);
    ASSERT_NE(cost, nullptr);
    // The second argument is the price of one piece. With 12 typed into the field the total has to
    // read 12 * 25 = 300.
    cost->SetCostNum("单价 25 铜钱", 25);
    cost->inputField->SetText("12");
    Step();
    EXPECT_EQ(cost->costVal->GetText(), "300");
    Picture("box-quantity");
    cost->Close();
    UIBoxManager::Instance().CreatThreeBox("宗门", "洞府", "秘境", "此去何方？", nullptr);
    Picture("box-three");
    // The three-button box is still open here. Closing down to the bottom page takes it out of the
    // pictures that follow.
    UIPageManager::Instance().ClosePagesRetainBottom();
    UIBoxManager::Instance().CreateNetMask();
    Picture("net-mask");
    UIBoxManager::Instance().ClearNetMask();
    UIBoxManager::Instance().CreatNetError("重试", "网络连接已断开，请检查网络后重试。", nullptr);
    Picture("box-network");
}

TEST_F(UITemplatesTest, TheNetworkBoxCoversEveryShapeOfScreenWhole) {
    // The shapes are 9:16, a taller one and a wider 3:4, so a backdrop of fixed size would fall
    // short on at least one of them.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1170}, std::pair{720, 960}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        app->GetScene().SetScreen(width, height);
        UIBoxManager::Instance().CreatNetError("确定", "游戏数据已更新，请重新登录", nullptr);
        Step();
        engine::GameObject* box = UIBoxManager::Instance().NetError();
        ASSERT_NE(box, nullptr);
        // The backdrop is measured against the network root's own rectangle, not against the pixel
        // size set above, so the check does not depend on how the canvas maps units to pixels.
        const engine::Rect screen = PELQ::UIManager::Instance().rootNetwork->LocalRect();
        const engine::Rect backdrop = box->Find("backdrop")->LocalRect();
        EXPECT_EQ(backdrop.width, screen.width);
        EXPECT_EQ(backdrop.height, screen.height);
        // The box goes before the screen changes again, so each pass measures one made for its own
        // size.
        box->Destroy();
        Step();
    }
}

TEST_F(UITemplatesTest, ToastsStackAndTheMarqueeCrosses) {
    OpenStage();
    for (const char* text : {"次数不足", "碎片不足", "<color=#FF5A4A>灵石不足</color>", "突破成功，晋入筑基四层"}) {
        UIBoxManager::Instance().CreatePopMessage(text);
    }
    UIBoxManager::Instance().ShowTips("世界：青岚谷秘境已开，可有道友同行？");
    Step(30);
    const auto file = Picture("toasts");
    UIBoxManager::Instance().CreatMaskPanel(1, 0.2F);
    Step(10);
    const auto dark = Picture("fade-mask");
    // The same point must change once the mask is drawn over it. Unreadable pictures both give 0,
    // and equal values fail here.
    EXPECT_NE(PixelAt(file, 360, 100), PixelAt(dark, 360, 100));
}

TEST_F(UITemplatesTest, BoldMirroredAndOutlinedGraphicsLookRight) {
    // The canvas is 640 units wide. The plain arrow spans x 180 to 300, and the mirrored one,
    // placed 180 from the right edge, spans 340 to 460. The sampling below relies on these
    // numbers.
    const auto prototype = templates->Parse(R"(
<Canvas name="Effects" stretch="true" overrideSorting="true" order="50">
  <Image name="ground" stretch="true" color="#2B373C"/>
  <Text name="plain" style="heading" top="160" size="640 60">突破成功</Text>
  <Text name="bold" class="Bold" style="heading" top="240" size="640 60">突破成功</Text>
  <Image name="arrow" sprite="UIKit/icon_back" left="180" top="360" size="120 120"/>
  <Image name="mirrored" class="Flip" flipMode="Horizontal" sprite="UIKit/icon_back" right="180" top="360"
         size="120 120"/>
  <Text name="damage" style="heading" top="560" size="640 80" fontSize="38" color="#FF5A4A">-2486</Text>
  <Text name="outlined" class="UITextOutline" effectColor="#0E1316" effectDistance="2 2" style="heading" top="660"
        size="640 80" fontSize="38" color="#FF5A4A">-2486</Text>
</Canvas>)",
                                            "effects.xml");
    engine::GameObject& effects = app->GetScene().Copy(*prototype);
    Step();
    const auto file = Picture("mesh-effects");
    const auto mirrored = effects.Find("mirrored")->Get<engine::SpriteImage>();
    ASSERT_TRUE(mirrored);
    // The arrow points the other way: a column of the plain one matches the mirrored column of the flipped one.
    const auto image = engine::ReadImageFile(file);
    ASSERT_TRUE(image);
    // Turns template units into picture pixels: x = 180 becomes 202.5, which lround takes to 203.
    const float scale = 720.0F / 640.0F;
    const auto at = [&](float x, float y) {
        return image->pixels[static_cast<std::size_t>(std::lround(y * scale)) * image->width +
                             static_cast<std::size_t>(std::lround(x * scale))];
    };
    // Compares the three low bytes one by one and ignores the top byte. A difference of 48 still
    // counts as near, so 0x40 and 0x70 match while 0x40 and 0x71 do not.
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 48)
                return false;
        }
        return true;
    };
    int same = 0;
    int unlike = 0;
    // Ten rows by ten columns give 100 samples, all kept 10 units or more inside the left, top and
    // bottom edges of the arrows.
    for (int y = 370; y < 470; y += 10) {
        for (int d = 10; d < 110; d += 10) {
            // At d = 10 the plain arrow is read at 190 and the flipped one at 450, each 10 units
            // in from its outer edge.
            same += near(at(180.0F + d, y), at(460.0F - d, y)) ? 1 : 0;
            // Here both arrows are read at the same offset, 190 against 350, which would match if
            // the second were an unflipped copy.
            unlike += near(at(180.0F + d, y), at(340.0F + d, y)) ? 0 : 1;
        }
    }
    // Up to nine of the 100 samples may miss, which leaves room for blended pixels along the
    // outline.
    EXPECT_GT(same, 90) << "the flipped arrow is the mirror image of the plain one";
    // Plain ground looks the same either way, so only a few samples can tell a flip from a copy;
    // six are enough.
    EXPECT_GT(unlike, 5) << "and not a copy of it";
}

}  // namespace
