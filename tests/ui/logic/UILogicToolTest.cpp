/*
 * Runs the named actions of UILogicTool, its offers of newly opened modules and its debug switch
 * against probe pages and a queue that writes down its calls. The fixture puts the templates on
 * the shelf, opens MainPage and plugs the queue in; its destructor unplugs the queue and releases
 * the managers. Tests that need table data pack tab-separated text and load it straight into the
 * tables of DictDataManager. Results are read from the page stack, the queue's calls or the box on
 * top.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/DictFileWriter.h"
#include "data/SystemTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/FrameRateCounter.h"
#include "tests/ui/support/BoxTemplates.h"
#include "tests/ui/support/ProbePages.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/logic/UILogicTool.h"

namespace {

using PELQ::UILogicTool;
using ::testing::ElementsAre;

/// A main page whose sub-page switches are named operations.
class JumpMainPage : public test::ProbePage {
public:
    // Adds to the base description an operation that open_main_sub_ui can find by its name. Each
    // call leaves one entry in shown.
    void Describe(engine::Fields& fields) override {
        ProbePage::Describe(fields);
        fields.Operation("ShowBagSub", [this] { shown.push_back("bag"); });
    }
    std::vector<std::string> shown;
};

class RecordingQueue : public PELQ::JumpBattleQueue {
public:
    // The question is written down before it is answered, so a refused copy still shows up in
    // calls.
    bool CouldForceBattleCopyID(const std::string& copyId) override {
        calls.push_back("could " + copyId);
        return accept;
    }
    void ForceBattleCopyID(const std::string& copyId) override { calls.push_back("force " + copyId); }
    void ShowBattlePage() override { calls.push_back("show"); }
    bool accept = true;
    std::vector<std::string> calls;
};

class UILogicToolTest : public test::UIFixture {
protected:
    // The templates have to be on the shelf before OpenPage, which loads MainPage from there.
    UILogicToolTest() : boxes(shelf) {
        boxes.All();
        shelf.Make("UI/Pages/MainPage", "MainPage").Add<JumpMainPage>();
        test::MakeProbePage(shelf, "BagPage", PELQ::UIPage::PageTypeEnum::COVER_SCREEN);
        test::MakeProbePage(shelf, "ShopPage", PELQ::UIPage::PageTypeEnum::COVER_SCREEN);
        Pages().OpenPage("MainPage", "");
        UILogicTool::PlugBattleQueue(&queue);
    }
    ~UILogicToolTest() override {
        // The tool holds a plain pointer to a member of this fixture, so it is cleared before that
        // member is destroyed. Releasing the managers keeps pages and table rows from reaching the
        // next test.
        UILogicTool::PlugBattleQueue(nullptr);
        PELQ::UIBoxManager::Release();
        PELQ::DictDataManager::Release();
    }
    template <class Table>
    static void Fill(Table& table, std::string_view text) {
        // Pack turns the text into the bytes that LoadBytes reads, so no table file is needed.
        table.LoadBytes(PELQ::DictFileWriter::Pack(text), nullptr);
    }
    /// A table file's lines: the header and one line a row, cells not given empty (0 for numbers).
    static std::string TableText(const std::vector<PELQ::ColumnInfo>& columns,
                                 const std::vector<std::map<std::string, std::string>>& rows) {
        std::string text;
        for (const auto& column : columns) text += std::string(text.empty() ? "" : "\t") + std::string(column.name);
        for (const auto& row : rows) {
            text += "\n";
            bool first = true;
            for (const auto& column : columns) {
                const auto cell = row.find(std::string(column.name));
                // A cell the row leaves out becomes 0 in int, double and float columns and stays
                // empty in others. With the columns id (string) and order (int), a row holding
                // only id = c1 gives "c1", a tab and "0".
                const bool number = column.type == "int" || column.type == "double" || column.type == "float";
                text += std::string(first ? "" : "\t") + (cell != row.end() ? cell->second : number ? "0" : "");
                first = false;
            }
        }
        return text + "\n";
    }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        // The names run from the bottom of the stack to its top.
        for (const auto& record : Pages().Stack()) keys.push_back(record.pageName);
        return keys;
    }

    test::BoxTemplates boxes;
    RecordingQueue queue;
};

TEST_F(UILogicToolTest, OpenActionsJoinTheirOptionWithTheCallersOption) {
    // The action's own option brings the "&" with it, so the sign stays even when the caller adds
    // nothing. With neither option the result is empty.
    EXPECT_EQ(UILogicTool::OpenOption({"ShopPage", "k=2"}, "f=1"), "k=2&f=1");
    EXPECT_EQ(UILogicTool::OpenOption({"ShopPage", "k=2"}, ""), "k=2&");
    EXPECT_EQ(UILogicTool::OpenOption({"ShopPage"}, ""), "");
    UILogicTool::DoAction("open_ui_witharg", {"ShopPage", "shopType=8"}, "f=1");
    EXPECT_EQ(Pages().CurPage()->Name(), "ShopPage");
    EXPECT_EQ(Pages().CurPage()->GetIntOptionValue("shopType"), 8);
    EXPECT_EQ(Pages().Stack().back().pageOption, "shopType=8&f=1");
    // None of these three calls opens a page: the action name is matched with its case, a null
    // name is accepted and ignored, and open_ui without parameters does nothing.
    UILogicTool::DoAction("open_UI", {"BagPage"}, "");
    UILogicTool::DoAction(nullptr, {"BagPage"}, "");
    UILogicTool::DoAction("open_ui", {}, "");
    EXPECT_THAT(Keys(), ElementsAre("MainPage", "ShopPage"));
}

TEST_F(UILogicToolTest, MainSubPageActionClosesDownToTheMainPageAndCallsItsOperation) {
    Pages().OpenPage("BagPage", "");
    Pages().OpenPage("ShopPage", "");
    // The two pages above MainPage are closed by this action. The second call names an operation
    // that MainPage does not have, and it leaves no trace in shown.
    UILogicTool::DoAction("open_main_sub_ui", {"ShowBagSub"}, "");
    UILogicTool::DoAction("open_main_sub_ui", {"ShowNothing"}, "");
    EXPECT_THAT(Keys(), ElementsAre("MainPage"));
    EXPECT_THAT(Pages().GetPage<JumpMainPage>()->shown, ElementsAre("bag"));
}

TEST_F(UILogicToolTest, BattleActionsAskTheQueueFirstAndChaptersSendTheirFirstCopy) {
    // A refusal ends the action after the question, so neither force nor show follows.
    queue.accept = false;
    UILogicTool::DoAction("battle_copy", {"c9"}, "");
    EXPECT_THAT(queue.calls, ElementsAre("could c9"));
    queue.accept = true;
    queue.calls.clear();
    PELQ::DictDataManager& tables = PELQ::DictDataManager::Instance();
    Fill(*tables.dictChapterChapter, TableText(tables.dictChapterChapter->Columns(), {{{"id", "ch1"}}}));
    // c2 stands first in the table but has order 2. The chapter must send c1, so the order column
    // decides and not the place of the row.
    Fill(*tables.dictChapterCopy,
         TableText(tables.dictChapterCopy->Columns(), {{{"id", "c2"}, {"chapter_id", "ch1"}, {"order", "2"}},
                                                       {{"id", "c1"}, {"chapter_id", "ch1"}, {"order", "1"}}}));
    UILogicTool::DoAction("battle_chapter", {"ch1"}, "");
    EXPECT_THAT(queue.calls, ElementsAre("could c1", "force c1", "show"));
    log.Clear();
}

TEST_F(UILogicToolTest, LevelChangeOffersTheLastModuleInTableOrderThatItOpens) {
    // Going from level 9 to 12 passes the levels of a (12) and b (10) but not of c (15). Of those
    // two b comes later in the table and is offered, although a needs the higher level.
    Fill(*PELQ::DictDataManager::Instance().dictSystemModule,
         "id\tname\tdesc\topen_lev\topen_vip_lev\topen_tasks\taction_type\taction_params\n"
         "a\t甲\t开启甲\t12\t0\t\topen_ui\tBagPage\n"
         "b\t乙\t开启乙\t10\t0\t\topen_ui\tShopPage\n"
         "c\t丙\t开启丙\t15\t0\t\topen_ui\tBagPage\n");
    // A level that stays the same or drops opens no module, even though 12 is enough for a and b.
    UILogicTool::CheckModuleOpen(12, 12);
    UILogicTool::CheckModuleOpen(12, 9);
    EXPECT_THAT(Keys(), ElementsAre("MainPage"));
    UILogicTool::CheckModuleOpen(9, 12);
    auto* box = dynamic_cast<PELQ::YesAndNoBox*>(Pages().CurPage());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "开启乙");
    Step();
    // Accepting runs the module's own action, open_ui with ShopPage, and the box leaves the stack.
    test::Tap(App(), *box->m_LeftBtn);
    EXPECT_THAT(Keys(), ElementsAre("MainPage", "ShopPage"));
}

TEST_F(UILogicToolTest, AModuleThatMayNotBeOfferedGivesWayToTheOneBeforeIt) {
    Fill(*PELQ::DictDataManager::Instance().dictSystemModule,
         "id\tname\tdesc\topen_lev\topen_vip_lev\topen_tasks\taction_type\taction_params\n"
         "a\t甲\t开启甲\t12\t0\t\topen_ui\tBagPage\n"
         "b\t乙\t开启乙\t10\t0\t\topen_ui\tShopPage\n");
    const auto notTheShop = [](const PELQ::DictSystemModuleModel& module) { return module.id != "b"; };
    // Both modules open between 9 and 12. The filter turns down b, the last one, so the choice
    // moves back to a instead of giving up.
    UILogicTool::CheckModuleOpen(9, 12, notTheShop);
    auto* box = dynamic_cast<PELQ::YesAndNoBox*>(Pages().CurPage());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "开启甲");
    box->Close();
    Step(12);
    // From 11 to 12 only a opens, since b's level 10 is already passed. With a refused there is
    // nothing to fall back on.
    UILogicTool::CheckModuleOpen(11, 12, [](const PELQ::DictSystemModuleModel&) { return false; });
    EXPECT_THAT(Keys(), ElementsAre("MainPage")) << "nothing is offered when every module waits";
}

TEST_F(UILogicToolTest, FrameRateCounterIsMadeOnceAndSwitched) {
    UILogicTool::ShowDebugInfo(true);
    UILogicTool::ShowDebugInfo(true);
    // Inactive objects are counted too, so a second counter could not hide by being switched off.
    EXPECT_EQ(Scene().FindComponents<engine::FrameRateCounter>(engine::Inactive::Include).size(), 1U);
    UILogicTool::ShowDebugInfo(false);
    // Switching off deactivates the counter's object and keeps it. The search has to include
    // inactive objects, or it would find nothing to ask.
    EXPECT_FALSE(Scene().FindComponent<engine::FrameRateCounter>(engine::Inactive::Include)->Owner().ActiveSelf());
}

}  // namespace
