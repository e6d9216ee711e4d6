#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "battle/view/ViewManager.h"
#include "engine/widgets/Text.h"
#include "model/GrowChapter.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "protocol/PBConvert.h"
#include "screens/ScreenSeams.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/chapter/ChapterBossCopyPage.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::Not;

/// The copy pages over the main page, with the battle areas working, drawn to a recording renderer.
class CopyPagesTest : public test::ScreenFixture {
protected:
    explicit CopyPagesTest(int width = 0, int height = 0) : ScreenFixture(width, height) {
        PlugScreenSeams();
        Pages().CloseAllPage();
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        StageMainManager::Instance(app->GetScene()).StartWork();
        Step(12);
    }
    ~CopyPagesTest() override {
        StageMainManager::Release();
        UnplugScreenSeams();
    }

    static void Press(const engine::Ref<engine::GameObject>& button) {
        WispEventListener::Get(*button).onClick(*button);
    }
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(Pages().CurPage());
    }
    /// Answers the yes/no box on top, which must ask `question`.
    void Answer(const std::string& question, bool yes) {
        auto* box = Top<YesAndNoBox>();
        ASSERT_NE(box, nullptr) << question;
        EXPECT_EQ(box->m_Content->GetText(), question);
        Press(yes ? box->m_LeftBtn : box->m_RightBtn);
        Step(3);
    }
    /// Applies a change of the player's records on the server and in the model, as a feature would.
    void Change(const std::function<void(pb::CSSyncInstData&)>& change) {
        pb::CSSyncInstData request;
        change(request);
        request.set_dictversion(GrowFun::Ins().dictVersion());
        GrowFun::Ins().SyncInstData(client->Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request));
    }
    void SetRuby(std::int64_t ruby) {
        Change([ruby](pb::CSSyncInstData& request) { GrowNet::SetPlayerLongPropVal(request, "ruby", ruby); });
    }
    void SetPlayer(const std::function<void(pb::PBInstPlayer&)>& edit) {
        Change([&edit](pb::CSSyncInstData& request) {
            *request.mutable_updateinstplayer() = GrowFun::Ins().growFullPlayer().instPlayer();
            edit(*request.mutable_updateinstplayer());
        });
    }
    void SetRecord(const std::string& chapterId, const std::function<void(pb::PBInstChapter&)>& edit) {
        Change([&](pb::CSSyncInstData& request) {
            pb::PBInstChapter record = PBConvert::DeepCopy(Record(chapterId));
            edit(record);
            *request.add_updateinstchapters() = std::move(record);
        });
    }
    const pb::PBInstChapter& Record(const std::string& chapterId) {
        return Player().GetGrowChapter(chapterId)->instChapter;
    }
    /// The toasts on screen now.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
            if (!object.ActiveInHierarchy()) return;
            if (auto text = object.Get<engine::Text>()) texts.push_back(text->GetText());
            for (const engine::GameObject* child : object.Children()) walk(*child);
        };
        if (auto toasts = app->GetScene().Find("/UIRoot/AttentionRoot/MulityPopMessage")) walk(*toasts);
        return texts;
    }
    ViewManager& SecretRealm() { return StageMainManager::Current()->mijingManager(); }

    MainPage* home = nullptr;
};

// --- Scene boss copies ---------------------------------------------------------------------------------------------

TEST_F(CopyPagesTest, TheBossesOfPassedChaptersAreSweptForSpiritStonesAndRefusedInTheirOrder) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_unlockedchapterid(2); });
    SetRuby(20);
    Pages().OpenPage("ChapterBossCopyPage", "sceneId=scene-1");
    Step(4);
    auto* page = Top<ChapterBossCopyPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pool.Count(), 2) << "the passed chapter and the highest unlocked one";
    ChapterBossCopyItem& first = *page->pool.items[0];
    ChapterBossCopyItem& second = *page->pool.items[1];
    EXPECT_EQ(first.Owner().Name(), "0") << "rows are named by their place";
    EXPECT_EQ(first.copyName->GetText(), "初入青岚·首领");
    EXPECT_EQ(first.num->GetText(), "剩余次数:99");
    EXPECT_EQ(first.cost->GetText(), "扫荡消耗灵石:20");
    EXPECT_EQ(first.resetNum->GetText(), "剩余重置次数:1");
    EXPECT_GT(first.rewardSubComponent->ShownCount(), 0);

    second.Sweep();
    Step(2);
    EXPECT_THAT(Toasts(), Contains("还未通关，请先通关"));
    EXPECT_EQ(Player().ruby(), 20);

    first.Sweep();
    Step(3);
    EXPECT_EQ(first.num->GetText(), "剩余次数:98");
    EXPECT_EQ(Player().ruby(), 0) << "an equal amount passes, and is spent";
    EXPECT_EQ(Record("1").battlepassnum(), 1);
    EXPECT_EQ(Player().GetGrowPropByPropEnum("boss_copy_count")->dayliCount(), 1);
    EXPECT_NE(Top<RewardPage>(), nullptr);
    Top<RewardPage>()->Close();
    Step();

    first.Sweep();
    Step(2);
    EXPECT_THAT(Toasts(), Contains("灵石不足"));
    EXPECT_EQ(Record("1").battlenum(), 1);
}

TEST_F(CopyPagesTest, AUsedUpBossIsBoughtBackOnceADayAndItsCountsMayGoNegative) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_unlockedchapterid(2); });
    SetRecord("1", [](pb::PBInstChapter& record) { record.set_battlenum(100); });
    SetRuby(49);
    Pages().OpenPage("ChapterBossCopyPage", "sceneId=scene-1");
    Step(4);
    ChapterBossCopyItem& row = *Top<ChapterBossCopyPage>()->pool.items[0];
    EXPECT_EQ(row.num->GetText(), "剩余次数:-1");

    row.Sweep();
    Step();
    Answer("次数不足,是否花费灵石50重置？", true);
    EXPECT_THAT(Toasts(), Contains("灵石不足！"));
    EXPECT_EQ(Record("1").battlenum(), 100);

    SetRuby(50);
    row.Sweep();
    Step();
    Answer("次数不足,是否花费灵石50重置？", true);
    EXPECT_EQ(Record("1").battlenum(), 0);
    EXPECT_EQ(Record("1").battleresetcount(), 1);
    EXPECT_EQ(Player().ruby(), 0);
    EXPECT_EQ(row.num->GetText(), "剩余次数:99");
    EXPECT_EQ(row.resetNum->GetText(), "剩余重置次数:0");

    SetRecord("1", [](pb::PBInstChapter& record) { record.set_battlenum(99); });
    SetRuby(50);
    row.Sweep();
    Step();
    Answer("次数不足,是否花费灵石50重置？", true);
    EXPECT_THAT(Toasts(), Contains("重置次数不足！"));
    EXPECT_EQ(Player().ruby(), 50);
}

TEST_F(CopyPagesTest, TheBossRowsCountAgainWhenAPageOverThemCloses) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_unlockedchapterid(3); });
    Pages().OpenPage("ChapterBossCopyPage", "sceneId=scene-1");
    Step(5);
    auto* page = Top<ChapterBossCopyPage>();
    ASSERT_EQ(page->pool.Count(), 3);
    SetRecord("2", [](pb::PBInstChapter& record) { record.set_battlenum(5); });
    Pages().OpenPage("RewardPage@@", "");
    Step();
    Top<RewardPage>()->Close();
    Step();
    EXPECT_EQ(page->pool.items[1]->num->GetText(), "剩余次数:94");
}

// --- Pictures ------------------------------------------------------------------------------------------------------

struct Shape {
    const char* name;
    int width;
    int height;
};

/// Every copy page on the three shapes of screen, for the eye; none of them may log an error.
class CopyPagesPictureTest : public CopyPagesTest, public ::testing::WithParamInterface<Shape> {
protected:
    CopyPagesPictureTest() : CopyPagesTest(GetParam().width, GetParam().height) {}

    void Picture(const std::string& page, const std::string& options) {
        Pages().OpenPage(page, options);
        Step(8);
        ScreenFixture::Picture(page + "-" + GetParam().name);
        Pages().CurPage()->Close();
        Step();
    }
};

TEST_P(CopyPagesPictureTest, EveryCopyPageIsPictured) {
    SetPlayer([](pb::PBInstPlayer& player) {
        player.set_unlockedchapterid(3);
        player.set_level(20);
    });
    Picture("ChapterBossCopyPage", "sceneId=scene-1");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CopyPagesPictureTest,
    ::testing::Values(Shape{"9x16", 540, 960}, Shape{"tall", 540, 1170}, Shape{"3x4", 720, 960}), [](const auto& info) {
        return std::string(info.param.name[0] == '9' ? "Phone" : info.param.name[0] == 't' ? "Tall" : "Tablet");
    });

}  // namespace
}  // namespace PELQ
