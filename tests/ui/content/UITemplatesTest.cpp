#include <filesystem>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/ImageCodec.h"
#include "engine/draw/Painter.h"
#include "engine/scene/ComponentTypes.h"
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
    /// A page under the boxes: the game's backdrop picture over the whole screen.
    void OpenStage() {
        UIPageManager::Instance().OpenPage("LoadingPage", "");
        Step();
    }
    /// Whether the class of the template's root element, if it names one, is registered here.
    static bool RootClassIsKnown(const std::filesystem::path& file) {
        const std::string xml = base::ReadFile(file).value_or("");
        const std::size_t root = xml.find_first_of('<', xml.find("-->") == std::string::npos ? 0 : xml.find("-->"));
        const std::size_t end = xml.find('>', root);
        const std::string element = xml.substr(root, end - root);
        const std::size_t at = element.find(" class=\"");
        if (at == std::string::npos) return true;
        const std::size_t from = at + 8;
        const std::string classes = element.substr(from, element.find('"', from) - from);
        return engine::ComponentTypes::Known(classes.substr(0, classes.find(' ')));
    }
    std::uint32_t PixelAt(const std::filesystem::path& file, int x, int y) {
        const auto image = engine::ReadImageFile(file);
        return image ? image->pixels[static_cast<std::size_t>(y * image->width + x)] : 0;
    }
};

TEST_F(UITemplatesTest, EveryInterfaceTemplateLoadsWithoutFaults) {
    const std::filesystem::path folder = base::AssetFolder() / "ui";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() == "styles") continue;
        std::string path = std::filesystem::relative(entry.path(), base::AssetFolder()).replace_extension().string();
        // The screens' templates name classes of the layers above the interface; their own tests check them.
        if (!RootClassIsKnown(entry.path())) continue;
        EXPECT_THAT(templates->Check(path), IsEmpty()) << path;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

TEST_F(UITemplatesTest, BoxesDrawAboveThePageAndAnswerRealTaps) {
    OpenStage();
    bool answered = false;
    auto* box = UIBoxManager::Instance().CreatYesAndNoBox(
        "招募", "取消", "是否消耗<color=#3fe0c0>280灵石</color>招募一名弟子？", [&](bool yes) { answered = yes; },
        false);
    ASSERT_NE(box, nullptr);
    Picture("box-confirm");
    test::Tap(*app, *box->m_LeftBtn);
    EXPECT_TRUE(answered);
    EXPECT_EQ(UIPageManager::Instance().CurPage()->Name(), "LoadingPage");
}

TEST_F(UITemplatesTest, LongColouredTextWrapsAndEnlargesTheOneButtonBox) {
    OpenStage();
    std::string content;
    for (int i = 0; i < 12; ++i) {
        content += "第" + std::to_string(i + 1) + "重：<color=#F4BE48>紫金葫芦</color>吸纳天地灵气，<b>修为</b>大进，";
    }
    auto* box = UIBoxManager::Instance().CreatOneButtonBox("知道了", content, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->m_Content->PreferredHeight(), PELQ::OneButtonBox::kTallContent);
    EXPECT_GT(box->bk->Size().y, 320);
    EXPECT_EQ(box->bk->Size().y, box->m_Content->PreferredHeight() + 100);
    Picture("box-one-button-long");
}

TEST_F(UITemplatesTest, QuantityThreeChoiceAndNetworkBoxesLookRight) {
    OpenStage();
    auto* cost =
        UIBoxManager::Instance().CreatCostNumPage("购买", "取消", "购买<color=#5FC872>凝露草</color>", nullptr, false);
    ASSERT_NE(cost, nullptr);
    cost->SetCostNum("单价 25 铜钱", 25);
    cost->inputField->SetText("12");
    Step();
    EXPECT_EQ(cost->costVal->GetText(), "300");
    Picture("box-quantity");
    cost->Close();
    UIBoxManager::Instance().CreatThreeBox("宗门", "洞府", "秘境", "此去何方？", nullptr);
    Picture("box-three");
    UIPageManager::Instance().ClosePagesRetainBottom();
    UIBoxManager::Instance().CreateNetMask();
    Picture("net-mask");
    UIBoxManager::Instance().ClearNetMask();
    UIBoxManager::Instance().CreatNetError("重试", "网络连接已断开，请检查网络后重试。", nullptr);
    Picture("box-network");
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
    EXPECT_NE(PixelAt(file, 360, 100), PixelAt(dark, 360, 100));
}

}  // namespace
