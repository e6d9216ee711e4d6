/*
 * Holds a fixture that opens the main page for a player on the real server, and a suite that
 * pictures the cave and sect pages in three screen shapes. Record edits all go through Change,
 * which sends a request and feeds the server's reply into the model, so pages opened later read
 * what the server returned. The picture test walks through the pages with one player, so each step
 * depends on the records and open pages left by the steps before it.
 */
#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/widgets/Text.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowDongfu.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTip.h"
#include "model/UpdateData.h"
#include "screens/ScreenSeams.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/DongFuProduceItem.h"
#include "screens/main/cave/DongJingJieLevelPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/sect/MenPaiDiweiPage.h"
#include "screens/main/sect/MenPaiJiYuanPage.h"
#include "screens/main/sect/MenPaiPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/sect/MenPaiStoryPage.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// The cave and the sect on the home screen of a new player, against the real server.
class CaveAndSectTest : public test::ScreenFixture {
protected:
    // Resets and seams come before the main page opens, so that the page starts without state left
    // by an earlier test in the same process. The steps then let it settle before a test begins.
    explicit CaveAndSectTest(int width = 0, int height = 0) : ScreenFixture(width, height) {
        MainDongFuSubPage::ResetForNewLogin();
        MenPaiShiwuPage::ResetForNewLogin();
        PlugScreenSeams();
        Pages().CloseAllPage();
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        Step(12);
    }
    // Undoes the PlugScreenSeams of the constructor. A derived destructor runs before its base, so
    // ScreenFixture is still whole here.
    ~CaveAndSectTest() override { UnplugScreenSeams(); }

    // Calls the click handler directly, so no input event is made and the button's place on the
    // screen plays no part.
    static void Press(const engine::Ref<engine::GameObject>& button) {
        WispEventListener::Get(*button).onClick(*button);
    }
    // Takes a component and presses the object that owns it. A plain GameObject reference goes to
    // the overload above, because a non-template wins an equal match.
    template <class T>
    static void Press(const engine::Ref<T>& button) {
        WispEventListener::Get(button->Owner()).onClick(button->Owner());
    }
    // Null when the current page is of another type, so callers can check what is on top.
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(Pages().CurPage());
    }
    /// Applies a change of the player's records on the server and in the model, as a feature would.
    void Change(const std::function<void(pb::CSSyncInstData&)>& change) {
        pb::CSSyncInstData request;
        change(request);
        // Set after the callback, because a callback may replace the whole request, as AddGood
        // does, and would wipe an earlier version.
        request.set_dictversion(GrowFun::Ins().dictVersion());
        // The model takes the server's reply and not the request, so tests see the outcome on the
        // server.
        GrowFun::Ins().SyncInstData(client->Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request));
    }
    void SetProp(std::string_view key, std::int64_t value) {
        Change([&](pb::CSSyncInstData& request) { GrowNet::SetPlayerLongPropVal(request, key, value); });
    }
    void SetTextProp(std::string_view key, std::string_view value) {
        Change([&](pb::CSSyncInstData& request) { GrowNet::SetPlayerStringPropVal(request, key, value); });
    }
    // Starts from a copy of the present player record, so fields that the callback leaves alone
    // are sent with their current values.
    void SetPlayer(const std::function<void(pb::PBInstPlayer&)>& change) {
        Change([&](pb::CSSyncInstData& request) {
            *request.mutable_updateinstplayer() = Player().instPlayer();
            change(*request.mutable_updateinstplayer());
        });
    }
    void AddGood(const std::string& id, int count) {
        Change([&](pb::CSSyncInstData& request) {
            UpdateData goods;
            goods.AddGood(id, count);
            // Overwrites the request as a whole; fields set before this line would be lost.
            request = *goods.ToNetData();
        });
    }
    // Needs the main page from the constructor to be open still, as it goes through home.
    MainDongFuSubPage& Cave() {
        home->ShowDongFuSub();
        Step(12);
        return *home->GetSubPageByKay<MainDongFuSubPage>();
    }
    // Shows the cave as a side effect and finds the log even when its object is inactive.
    std::vector<std::string> CaveLog() {
        return Cave().Owner().GetInChildren<NormalLogComponent>(engine::Inactive::Include)->LineTexts();
    }
    /// Answers the top yes/no box.
    void Answer(bool yes) {
        auto* box = Top<YesAndNoBox>();
        // Leaves this helper only; the calling test runs on after the failure.
        ASSERT_NE(box, nullptr) << "a question is asked";
        Press(yes ? box->m_LeftBtn : box->m_RightBtn);
        Step(3);
    }
    // Reads the toasts now on screen, in the order of the grid's children. The result is empty
    // when there is no toast list.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        MulityPopMessage* list = UIBoxManager::Instance().ToastList();
        if (!list) return texts;
        for (engine::GameObject* item : list->grid->Owner().Children()) {
            // Inactive items are skipped, so text left in a hidden item does not pass for a toast.
            if (item->ActiveSelf()) texts.push_back(item->GetInChildren<engine::Text>()->GetText());
        }
        return texts;
    }

    MainPage* home = nullptr;
};

// --- Pictures -------------------------------------------------------------------------------------------------------

struct Shape {
    // Ends up in the picture names, and its first character selects the test name at the end of
    // the file.
    const char* name;
    int width;
    int height;
};

class CaveAndSectPictureTest : public CaveAndSectTest, public ::testing::WithParamInterface<Shape> {
protected:
    CaveAndSectPictureTest() : CaveAndSectTest(GetParam().width, GetParam().height) {}
    // Waits first, so that a page just opened can settle before it is pictured.
    void Shot(const std::string& name) {
        Wait(1);
        Picture(name + "-" + GetParam().name);
    }
    // Acts on the current page, whatever it is, and waits so that the next page opens after the
    // closing.
    void CloseTop() {
        Pages().ClosePage(Pages().CurPage());
        Wait(1);
    }
};

TEST_P(CaveAndSectPictureTest, EveryScreenIsPictured) {
    // These edits come first because the cave and the level pages below are pictured with them.
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(12); });
    SetProp("xiuwei_val", 1100);
    SetProp("yueli_val", 200);
    AddGood("27", 1);
    Cave();
    Shot("cave");
    for (const char* key : {"DongJingJieLevelPage", "PlayerYueliLevelPage", "PlayerChenghaoPage"}) {
        Pages().OpenPage(key, "");
        Shot(key);
        CloseTop();
    }
    Pages().OpenPage("DongFuCanWuPage", "openType=canwu");
    Shot("DongFuCanWuPage");
    CloseTop();
    // Three ids, each ended by "#", give the page entries to show.
    SetTextProp("menpai_jiyuan_id_list", "1#2#3#");
    Pages().OpenPage("MenPaiJiYuanPage", "");
    Shot("MenPaiJiYuanPage");
    Pages().OpenPage("MenPaiPage", "menpaiId=1");
    Shot("MenPaiPage");
    Pages().OpenPage("MenPaiStoryPage", "filePath=menpai_log/qingyun&titleName=青云剑宗");
    Shot("MenPaiStoryPage");
    // Clears the sect pages stacked above. The main page goes with them and is opened again after
    // the membership is set.
    Pages().CloseAllPage();
    // Until here the sect pages were pictured without these two values; the last two pages are
    // shown for a member.
    SetProp("menpai_id", 1);
    SetProp("menpai_diwei", 1);
    Pages().OpenPage("MainPage", "");
    Pages().OpenPage("MenPaiDiweiPage", "");
    Shot("MenPaiDiweiPage");
    CloseTop();
    Pages().OpenPage("MenPaiShiwuPage", "");
    Shot("MenPaiShiwuPage");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CaveAndSectPictureTest,
    ::testing::Values(Shape{"9x16", 540, 960}, Shape{"tall", 540, 1170}, Shape{"3x4", 720, 960}), [](const auto& info) {
        // Chooses by first character: "9x16" gives Phone, "tall" gives Tall and anything else
        // Tablet. GoogleTest needs unique names within a suite, so a fourth shape needs a branch
        // of its own here.
        return std::string(info.param.name[0] == '9' ? "Phone" : info.param.name[0] == 't' ? "Tall" : "Tablet");
    });

}  // namespace
}  // namespace PELQ
