/*
 * Opens the item detail page, the where-to-get pages and stand-alone attribute panels on a test
 * screen, and compares the texts and rows they show with expected ones. A page is chosen by name
 * and filled from an option string of classId, propId and objId; the fixture is then stepped so
 * that opening or closing has run before anything is read. Pages are kept and refilled, so several
 * tests hold one page across openings and check that nothing of the former item remains. The
 * attribute tests build a small panel by hand and read its pooled lines, where spare rows stay in
 * the pool but do not count.
 */
#include <gmock/gmock.h>

#include "base/Numbers.h"
#include "data/LanguageUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "model/RecruitmentSwitch.h"
#include "model/UpdateData.h"
#include "screens/common/PooledList.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/equipment/EquipItemDetailComponent.h"
#include "screens/heroes/equipment/GrowEquipItemDetailComponent.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/heroes/items/ItemDetailComponent.h"
#include "screens/heroes/items/ItemDetailPage.h"
#include "screens/heroes/sources/GetFromBossCopyPage.h"
#include "screens/heroes/sources/GetFromChannelPage.h"
#include "screens/main/chapter/ChapterBossCopyItem.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/pool/ListItems.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/UITools.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

/// Active, and neither it nor a parent shrunk to nothing, as pooled rows are hidden.
bool Visible(const engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // The walk starts at the object itself and ends at the root, so a row scaled to zero also
    // hides the labels nested in it. Only x is compared, and exactly with 0: a row shrunk on y
    // alone would still count as visible.
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        if (at->LocalScale().x == 0) return false;
    }
    return true;
}

/// The texts a player reads in a part of the screen: every visible label that says something.
std::vector<std::string> Shown(const engine::GameObject& root) {
    std::vector<std::string> texts;
    for (engine::Text* text : root.GetAllInChildren<engine::Text>()) {
        const std::string plain = text->PlainText();
        if (!plain.empty() && Visible(text->Owner())) texts.push_back(plain);
    }
    return texts;
}

class ItemDetailTest : public test::ScreenFixture {
protected:
    ItemDetailPage& Open(const std::string& options) {
        auto* page = dynamic_cast<ItemDetailPage*>(Pages().OpenPage("ItemDetailPage", options));
        EXPECT_NE(page, nullptr);
        // Twelve steps give the opening time to run before the caller reads the page. Tests step
        // just as long after Close, so that the next opening starts from a settled screen.
        Step(12);
        return *page;
    }
    // Sends the delta as a sync message, the way a change reaches the model in play, instead of
    // writing to the player directly. It returns void because the ASSERT macros need that; a
    // failed one leaves this function, not the calling test.
    void Grant(UpdateData delta) {
        bool done = false;
        // The callback writes to a local variable, so the answer has to come during the two steps
        // below, while this function is still running.
        ASSERT_TRUE(GrowNet::PushSyncInstData(
            delta.ToNetData(), CSMessageType::Normal, [&done](bool success) { done = success; }, true));
        Step(2);
        ASSERT_TRUE(done);
    }
};

TEST_F(ItemDetailTest, EachClassFillsItsOwnPanelAndLeavesNothingOfTheItemBefore) {
    struct Case {
        const char* options;
        std::vector<std::string> texts;
    };
    // Each list names texts that must appear, not the full content of the panel. Texts must also
    // tell the classes apart, since the second loop uses the other lists as the ones that must be
    // absent.
    const Case cases[] = {
        {"classId=player&propId=ruby&objId=", {"灵石", "消耗品"}},
        {"classId=equip&propId=&objId=equip-1", {"青锋剑", "良品剑", "外功攻击:40.00", "兵器系数:11.00"}},
        {"classId=good&propId=&objId=1", {"小还丹", "丹药"}},
        {"classId=skill&propId=&objId=hero-1-b", {"流云剑诀"}},
        {"classId=hero&propId=&objId=hero-5", {"燕无归", "预览"}},
    };
    // Remembers the page of the first round; comparing addresses in later rounds proves that one
    // page served every class, which is what makes leftovers possible at all.
    ItemDetailPage* first = nullptr;
    for (const Case& c : cases) {
        ItemDetailPage& page = Open(c.options);
        if (!first) first = &page;
        EXPECT_EQ(&page, first) << "the page is kept and reused";
        const std::vector<std::string> shown = Shown(page.detailComponent->Owner());
        for (const std::string& text : c.texts) EXPECT_THAT(shown, ::testing::Contains(text)) << c.options;
        // Every other text of the composite belongs to the item of this class: no text of the item before.
        for (const std::string& text : Shown(first->detailComponent->Owner())) {
            // Looks at later cases as well as earlier ones. In the equip round, for example, 灵石
            // and 小还丹 must both be absent. The find below exempts a text that the current case
            // lists itself, so two classes could share a word without failing.
            for (const Case& other : cases) {
                if (&other == &c) continue;
                for (const std::string& stale : other.texts) {
                    if (std::ranges::find(c.texts, stale) == c.texts.end()) {
                        EXPECT_NE(text, stale) << c.options << " still shows " << stale;
                    }
                }
            }
        }
        Picture(std::string("item-detail-") + c.texts.front());
        page.Close();
        Step(12);
    }
    log.Clear();
}

TEST_F(ItemDetailTest, AnEquipmentRowShowsItsBaseValuesWithTwoDecimalsAndNoStars) {
    ItemDetailPage& page = Open("classId=equip&propId=&objId=equip-1");
    const EquipItemDetailComponent& equip = *page.detailComponent->equip;
    EXPECT_EQ(equip.starComponent->pool.Count(), 0);
    EXPECT_EQ(equip.equipDetailInfo->PlainText(), "青锋剑");
    EXPECT_EQ(equip.equiptypeName->PlainText(), "良品剑") << "quality words, then the weapon type";
    std::vector<std::string> lines;
    // Bounded by the count of lines in use, not by the size of the pool's item list, because the
    // list may still hold hidden rows from a longer filling.
    for (int i = 0; i < equip.lines.Count(); ++i) {
        lines.push_back(equip.lines.pool.items[static_cast<std::size_t>(i)]->item->GetText());
    }
    EXPECT_THAT(lines, ElementsAre("外功攻击:40.00", "兵器系数:11.00"));
}

TEST_F(ItemDetailTest, AnUnknownClassHidesThePanelForThatItemOnly) {
    ItemDetailPage& page = Open("classId=recharge&propId=&objId=7");
    EXPECT_FALSE(page.detailComponent->Owner().ActiveSelf());
    page.Close();
    Step(12);
    // The returned reference is dropped because the page is reused: `page` from the first opening
    // now shows the good. The panel was switched off for the unknown class, so this opening has to
    // switch it on again.
    Open("classId=good&propId=&objId=2");
    ASSERT_TRUE(page.detailComponent->Owner().ActiveSelf()) << "the next item shows again";
    EXPECT_THAT(Shown(page.detailComponent->Owner()), ::testing::Contains("大还丹"));
}

TEST_F(ItemDetailTest, WhereToGetGetsTheThreeValuesAsTheyCameAndListsTheIdleDropsLast) {
    ItemDetailPage& page = Open("classId=equip&propId=&objId=equip-1");
    // Goes through the button, so the test covers the way the detail page hands on its options as
    // well as the list. The empty propId must survive, hence the comparison of the whole string
    // below.
    test::Tap(*app, *page.getBtn);
    Step(12);
    auto* from = dynamic_cast<GetFromChannelPage*>(Pages().CurPage());
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->OptionString(), "classId=equip&propId=&objId=equip-1");
    ASSERT_EQ(from->pool.Count(), 2);
    EXPECT_EQ(from->pool.items[0]->text->GetText(), "主线首领扫荡") << "its own source first";
    EXPECT_EQ(from->pool.items[1]->text->GetText(), "主线关卡挂机掉落") << "the idle drops always last";
    // Places count from zero, so the second row is "1".
    EXPECT_EQ(from->pool.items[1]->Owner().Name(), "1") << "rows are named by their place";
    Picture("where-to-get-equip");
    from->Close();
    Step(12);

    // A hero lists its own sources first; an unknown class only the idle drops.
    Pages().OpenPage("GetFromChannelPage", "classId=hero&propId=&objId=hero-5");
    Step(12);
    ASSERT_EQ(from->pool.Count(), 2);
    EXPECT_EQ(from->pool.items[0]->text->GetText(), "招贤馆招募");
    EXPECT_EQ(from->pool.items[1]->text->GetText(), "主线关卡挂机掉落");
    // Opened while the same page still shows the hero, without a Close between. The list therefore
    // has to shrink from two rows to one on refilling, leaving the idle drops alone.
    Pages().OpenPage("GetFromChannelPage", "classId=recharge&propId=&objId=7");
    Step(12);
    EXPECT_EQ(from->pool.Count(), 1);
}

TEST_F(ItemDetailTest, TheBossCopySourceListsTheReachedChaptersWhoseDropsNameTheItem) {
    struct Case {
        const char* options;
        std::vector<std::string> copies;
    };
    // An empty list is a real expectation: equip-1 has drops, but none in a reached chapter. The
    // unknown class expects the same copy as good 10, so it does not empty the list.
    const Case cases[] = {
        {"classId=good&propId=&objId=10", {"1100"}},
        {"classId=equip&propId=&objId=equip-1", {}},
        {"classId=recharge&propId=&objId=7", {"1100"}},
    };
    // The expected lists hold for a player who has reached chapter 1 and no further; this stops
    // the test early if the fixture's player changes.
    ASSERT_EQ(Player().instPlayer().unlockedchapterid(), 1);
    for (const Case& c : cases) {
        auto* page = dynamic_cast<GetFromBossCopyPage*>(Pages().OpenPage("GetFromBossCopyPage", c.options));
        ASSERT_NE(page, nullptr);
        Step(12);
        std::vector<std::string> shown;
        // Visits the rows in use and skips spare ones. The first case fills a row and the second
        // expects none, so reading the raw pool could pick up the row of the case before.
        PooledList::EachShown(page->pool, [&shown](ChapterBossCopyItem& row) { shown.push_back(row.copyModel->id); });
        EXPECT_EQ(shown, c.copies) << c.options << ": equip-1 drops from chapter 7 on, which is not reached";
        if (!shown.empty()) {
            EXPECT_EQ(page->pool.items[0]->Owner().Name(), "0");
        }
        page->Close();
        Step(12);
    }

    // The good's own sources lead there.
    auto* from = dynamic_cast<GetFromChannelPage*>(Pages().OpenPage("GetFromChannelPage", "classId=good&objId=10"));
    ASSERT_NE(from, nullptr);
    Step(12);
    ASSERT_EQ(from->pool.Count(), 2);
    EXPECT_EQ(from->pool.items[0]->text->GetText(), "主线首领扫荡");
    from->pool.items[0]->OnGotoClick();
    Step(12);
    EXPECT_NE(dynamic_cast<GetFromBossCopyPage*>(Pages().CurPage()), nullptr);
    Picture("where-to-get-boss");
}

TEST_F(ItemDetailTest, TheRecruitingSourceSaysSoWhileTheZoneKeepsRecruitmentClosed) {
    auto* from = dynamic_cast<GetFromChannelPage*>(Pages().OpenPage("GetFromChannelPage", "classId=hero&objId=hero-5"));
    ASSERT_NE(from, nullptr);
    Step(12);
    // Closed after the page has already listed its sources, so the click itself has to consult the
    // zone's setting; a value remembered from opening would let the recruiting page through.
    GrowFun::Ins().zoneConfigs.At("open_zhaomu").instConfig.set_info("close");
    from->pool.items[0]->OnGotoClick();
    Step(12);
    EXPECT_EQ(Pages().CurPage(), from) << "nothing opens";
    EXPECT_THAT(Shown(UIBoxManager::Instance().ToastList()->Owner()),
                ::testing::Contains(std::string(kRecruitmentClosedText)));
}

/// Lines of an attribute panel, in order.
template <class Panel>
std::vector<std::string> Lines(const Panel& panel) {
    std::vector<std::string> lines;
    // Works for any panel with `lines` and a pool beneath, which lets the hero panels and the
    // owned-piece panel share it. Rows past Count() are spare and are left out.
    for (int i = 0; i < panel.lines.Count(); ++i) {
        lines.push_back(panel.lines.pool.items[static_cast<std::size_t>(i)]->item->GetText());
    }
    return lines;
}

// Takes over the page fixture for its player and stepping, but the panels made here stand alone,
// so their layout is known exactly.
class AttributePanelTest : public ItemDetailTest {
protected:
    /// A panel in a grid of `columns` columns of 100 x 30 with 4 between rows, its first line the template.
    template <class Panel>
    Panel& Make(int columns) {
        engine::GameObject& holder = UITools::Scene().Create("panel");
        // Kept inactive until the grid is assigned below, so the panel already has its grid and
        // first line when it becomes active. Activating earlier would start it without them.
        holder.SetActive(false);
        engine::GameObject& gridObject = UITools::Scene().Create("atributeGrid");
        gridObject.SetParent(&holder);
        auto& grid = gridObject.Add<engine::Grid>();
        // A cell of 30 and a gap of 4 make 34 per row, the unit of the height checks. The expected
        // height counts the gap after the last row too: five rows are 170, not 166.
        grid.SetCellSize({100, 30});
        grid.SetSpacing({0, 4});
        grid.SetConstraint(engine::Grid::Constraint::FixedColumns, columns);
        engine::GameObject& line = UITools::Scene().Create("line");
        line.SetParent(&gridObject);
        line.Add<engine::Text>();
        auto& panel = holder.Add<Panel>();
        panel.atributeGrid = grid;
        holder.SetActive(true);
        return panel;
    }
    float Height(const HeroAttributePanel& panel) const { return panel.atributeGrid->Owner().Size().y; }
};

TEST_F(AttributePanelTest, AnOwnedHeroShowsItsDerivedValuesAndAnyOtherTheTableWithItsGrowth) {
    auto& panel = Make<HeroAttributeCtrl>(2);
    EXPECT_FALSE(panel.attributeItem->Owner().ActiveSelf()) << "the first line became the hidden template";
    panel.ShowHero(GrowFun::Ins().selfPid(), "hero-2");
    const GrowHero& owned = *Player().GetGrowHero("hero-2");
    // Rules out a zero attack, so that the line compared below carries a real value.
    ASSERT_GT(owned.attack(), 0);
    const std::vector<std::string> derived = Lines(panel);
    ASSERT_FALSE(derived.empty());
    EXPECT_EQ(derived.front(), "攻击:" + base::ToFixed(owned.attack(), 2));
    // Names ending in _lev are the growth values of the table row; an owned hero has its level
    // worked into the numbers, so none may appear.
    for (const std::string& line : derived) EXPECT_EQ(line.find("_lev"), std::string::npos) << line;

    // Fills the same panel again, now for a hero the player does not own, so the values come from
    // the table and the former lines have to give way.
    panel.ShowHero(GrowFun::Ins().selfPid(), "hero-5");
    const auto& row = *DictDataManager::Instance().dictHeroHero->GetModel("hero-5");
    const std::vector<std::string> table = Lines(panel);
    ASSERT_GE(table.size(), 2U);
    EXPECT_EQ(table[0], "攻击:" + base::ToFixed(row.attack, 2));
    EXPECT_EQ(table[1], LanguageUtil::Get("attack_lev") + ":" + base::ToFixed(row.attack_lev, 2));
    // Two columns: every row of lines counts, the last one too.
    const int rows = (static_cast<int>(table.size()) - 1) / 2 + 1;
    // The row count is the number of lines halved and rounded up: 7 lines give (7 - 1) / 2 + 1 = 4
    // rows and a height of 136, and 8 lines give 4 as well.
    EXPECT_FLOAT_EQ(Height(panel), 34.0F * static_cast<float>(rows));
    int shown = 0;
    for (const auto& item : panel.lines.pool.items) shown += item->Showing() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(table.size())) << "no line of the hero before stays";

    // The hero is one that showed lines for the own player, so the empty result comes from the
    // player id alone.
    panel.ShowHero(424242, "hero-2");
    EXPECT_TRUE(Lines(panel).empty()) << "a player who is not loaded shows nothing";
}

TEST_F(AttributePanelTest, TheResistancePanelAlwaysHasTenLinesForAnOwnedHeroAndNoneOtherwise) {
    auto& panel = Make<HeroAttributeKangxingCtrl>(2);
    panel.ShowHero(GrowFun::Ins().selfPid(), "hero-1");
    const NormalAttributeData& a = Player().GetGrowHero("hero-1")->normalAttribute;
    const std::vector<std::string> lines = Lines(panel);
    ASSERT_EQ(lines.size(), 10U);
    // Fractions are multiplied by 100 before rounding to two decimals, so 0.05 would read 5.00%.
    // The line at index 4 prints its value as it is, without a percent sign.
    EXPECT_EQ(lines[2], LanguageUtil::Get("crit_radio") + ":" + base::ToFixed(a.crit_radio * 100, 2) + "%");
    EXPECT_EQ(lines[4], LanguageUtil::Get("unxuanyun") + ":" + base::ToFixed(a.unxuanyun, 2));
    EXPECT_FLOAT_EQ(Height(panel), 34.0F * 5) << "ten lines in two columns are five rows";
    panel.ShowHero(GrowFun::Ins().selfPid(), "hero-5");
    EXPECT_TRUE(Lines(panel).empty());
}

TEST_F(AttributePanelTest, LinesPrintTwoDecimalsAndFractionsAsPercent) {
    using Form = AttributeLines::Form;
    // The form passed in decides, not the size of the value: 0.1234 becomes 12.34%, while 0.05
    // stays 0.05 when plain.
    EXPECT_EQ(AttributeLines::Line("crit_radio", 0.1234, Form::Percent), LanguageUtil::Get("crit_radio") + ":12.34%");
    EXPECT_EQ(AttributeLines::Line("unjinfa", 0.05, Form::Plain), LanguageUtil::Get("unjinfa") + ":0.05");
    EXPECT_EQ(AttributeLines::Line("hp", 120, Form::Plain), LanguageUtil::Get("hp") + ":120.00");
}

TEST_F(ItemDetailTest, AnOwnedPieceIsLookedUpOnEveryUseAndShowsNothingOnceGone) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    Grant(std::move(gift));
    const auto pieces = Player().GetGrowEquips("equip-1");
    ASSERT_TRUE(pieces && !pieces->empty());
    // Copied out now, because the id is still needed to remove the piece and to compare with what
    // the widget remembers.
    const std::int64_t uid = pieces->front()->instEquip.id();

    engine::GameObject& holder = UITools::Scene().Create("piece");
    // The loaded template stays under an inactive holder until every field of the added widget is
    // set. The holder is activated last, after the panel, so the widget does not start half wired.
    holder.SetActive(false);
    engine::GameObject* made = UITools::LoadUIObject(ItemDetailComponent::kTemplate, &holder);
    ASSERT_NE(made, nullptr);
    // The table panel's layout serves the owned-piece panel too: its fields have the same names.
    engine::GameObject& equipPanel = *made->Find("equip");
    equipPanel.SetActive(false);
    auto& widget = equipPanel.Add<GrowEquipItemDetailComponent>();
    // The icon parts come from the item icon beside the panel; the other fields come from inside
    // the equip panel.
    widget.frame = made->Find("itemIcon")->Get<CommonModelComponent>()->frame;
    widget.back = made->Find("itemIcon")->Get<CommonModelComponent>()->back;
    widget.icon = made->Find("itemIcon")->Get<CommonModelComponent>()->icon;
    widget.equiptypeName = equipPanel.Find("equiptypeName")->Get<engine::Text>();
    widget.equipDetailInfo = equipPanel.Find("equipDetailInfo")->Get<engine::Text>();
    widget.atributeGrid = equipPanel.Find("atributeGrid")->Get<engine::Grid>();
    widget.starComponent = equipPanel.Find("starComponent")->Get<StarComponent>();
    widget.drop = equipPanel.Find("drop")->Get<engine::Text>();
    widget.attributeItem = equipPanel.Find("atributeGrid/attributeItem")->Get<HeroAttributeItem>();
    equipPanel.SetActive(true);
    holder.SetActive(true);

    widget.FreshUI(*pieces->front());
    EXPECT_EQ(widget.equipUid, uid);
    ASSERT_FALSE(Lines(widget).empty());
    // An owned piece shows its own attack under 攻击, where the table panel for the same equipment
    // shows a base value under 外功攻击.
    EXPECT_EQ(Lines(widget).front(), "攻击:" + base::ToFixed(pieces->front()->attack(), 2));
    EXPECT_EQ(widget.equipDetailInfo->PlainText(), "青锋剑");

    // The piece leaves the model (an answer replaced the player's records).
    Player().equips.Remove(uid);
    widget.FreshAttribute();
    EXPECT_TRUE(Lines(widget).empty()) << "a piece that is gone has no attributes";
    widget.CLearUI();
    EXPECT_EQ(widget.equipDetailInfo->GetText(), "");
}

}  // namespace
}  // namespace PELQ
