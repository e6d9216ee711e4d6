/*
 * Checks recruitment on two levels: the draw rule over hand-made table rows, and the page that
 * pays for a draw, sends it and shows the reward. Both use a second generator on the same seed,
 * which repeats the numbers a draw should take; comparing the next value of each shows whether the
 * counts agree. The page tests set the player's ruby through a sync message first and reseed after
 * that, just before the draw. They then read the reward box, the player's values and the channel,
 * including refused, delayed and failed requests.
 */
#include <gmock/gmock.h>

#include "base/RandomUtil.h"
#include "data/RecruitTables.h"
#include "engine/widgets/Text.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/RecruitmentSwitch.h"
#include "model/UpdateData.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/heroes/recruit/ZhaoMuPage.h"
#include "screens/heroes/recruit/ZhaoMuTypeCtrl.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/YesAndNoBox.h"

namespace PELQ {
namespace {

using ::testing::ElementsAreArray;

// --- The draw rule -------------------------------------------------------------------------------------------------

DictZhaomuZhaomuDropItemModel Item(const std::string& heroId, double rate, int tenMust = 0) {
    DictZhaomuZhaomuDropItemModel row;
    row.classId = "hero";
    row.obj_id = heroId;
    row.drop_radiu = rate;
    // A row marked 1 belongs to the guaranteed pool for the first of ten draws, whatever its rate.
    // A row with rate 0 can therefore still come up there.
    row.ten_must = tenMust;
    return row;
}

// `num` becomes the amount of the drop when this row is chosen; a hero from an item row comes as
// one.
DictZhaomuZhaomuDropGoodModel Good(const std::string& goodId, double rate, int num) {
    DictZhaomuZhaomuDropGoodModel row;
    row.good_id = goodId;
    row.drop_radiu = rate;
    row.drop_num = num;
    return row;
}

/// A kind over the rows given, and two generators on one seed: the one the draw takes from, and a twin that the
/// test steps by hand to tell which numbers the draw must have taken.
class DrawRuleTest : public ::testing::Test {
protected:
    DrawRuleTest() {
        source.SetSeed(20260305);
        twin.SetSeed(20260305);
    }
    ZhaoMuTypeCtrl Kind() {
        ZhaoMuTypeCtrl::ItemRows itemRows;
        // The kind is given pointers into the fixture's vectors, so it has to be used before
        // `items` or `goods` is assigned again. Tests call Kind() anew after each change.
        for (const auto& row : items) itemRows.push_back(&row);
        ZhaoMuTypeCtrl::GoodRows goodRows;
        for (const auto& row : goods) goodRows.push_back(&row);
        return ZhaoMuTypeCtrl(kind, itemRows, goodRows);
    }
    /// The draw took exactly the numbers the twin took.
    void ExpectInStep() { EXPECT_EQ(source.value(), twin.value()) << "the draw took a different count of numbers"; }
    // Counts single numbers. A pick by Range takes one as well, so an ordinary draw over three
    // item rows that gives a hero costs 3 + 1.
    void Skip(int numbers) {
        for (int i = 0; i < numbers; ++i) twin.value();
    }

    DictZhaomuZhaomuDropTypeModel kind;
    std::vector<DictZhaomuZhaomuDropItemModel> items;
    // Tests that leave this row alone have an item row with rate 1, so their draws do not get as
    // far as the goods.
    std::vector<DictZhaomuZhaomuDropGoodModel> goods{Good("12", 0.6, 5)};
    RandomUtil source;
    RandomUtil twin;
};

TEST_F(DrawRuleTest, EveryItemRowTakesOneNumberAndOnePickChoosesAmongThoseThatPassedInTableOrder) {
    items = {Item("hero-2", 1), Item("hero-3", 1), Item("hero-4", 0), Item("hero-5", 1)};
    const Drop drop = Kind().GetOneDrop(source);
    // Four rows take four numbers, although hero-4 with rate 0 cannot pass. Stopping at the first
    // hit, or skipping such a row, would shift the pick that follows.
    Skip(4);
    // The upper bound is exclusive, so the pick is 0, 1 or 2 and indexes the rows that passed, not
    // the table: 2 means hero-5, because hero-4 dropped out.
    const int pick = twin.Range(0, 3);
    const char* passed[] = {"hero-2", "hero-3", "hero-5"};
    EXPECT_EQ(drop, Drop("hero", "", passed[pick], 1));
    ExpectInStep();
}

TEST_F(DrawRuleTest, WithNoItemPassingTheGoodsAreTriedEachRoundWithNewNumbersUntilOnePasses) {
    items = {Item("hero-2", 0), Item("hero-3", 0)};
    goods = {Good("1", 0, 5), Good("2", 0.5, 2), Good("18", 0.2, 1)};
    const Drop drop = Kind().GetOneDrop(source);
    // The two item rows are tried once; the rounds that follow repeat the goods alone.
    Skip(2);
    // Rounds until one goods row beats its number: a rate never passes when equal, and 0 never passes.
    std::vector<int> passed;
    while (passed.empty()) {
        // The whole round is drawn before the choice, so several rows may pass. With 0.4, 0.3 and
        // 0.1, goods 2 (0.5 > 0.3) and 18 (0.2 > 0.1) pass, and one more number picks between
        // them.
        for (int row = 0; row < 3; ++row) {
            const auto drawn = static_cast<float>(twin.value());
            if (goods[static_cast<std::size_t>(row)].drop_radiu > drawn) passed.push_back(row);
        }
    }
    const auto& chosen = goods[static_cast<std::size_t>(
        passed[static_cast<std::size_t>(twin.Range(0, static_cast<int>(passed.size())))])];
    EXPECT_EQ(drop, Drop("good", "", chosen.good_id, chosen.drop_num));
    ExpectInStep();
}

TEST_F(DrawRuleTest, GoodsThatCanNeverPassGiveTenOfTheFirstGoodAtOnce) {
    items = {Item("hero-2", 0)};
    goods = {Good("12", 0, 5)};
    // With every rate at 0 the rounds would go on for ever, so the draw falls back to ten of good
    // 1, which is neither the listed good 12 nor its amount 5.
    EXPECT_EQ(Kind().GetOneDrop(source), Drop("good", "", "1", 10));
    // One number for the item row and none for the goods: the fallback is found without drawing a
    // round.
    Skip(1);
    ExpectInStep();
    goods.clear();
    EXPECT_EQ(Kind().GetOneDrop(source), Drop("good", "", "1", 10)) << "an empty goods list likewise";
}

TEST_F(DrawRuleTest, TenDrawsStartWithTheGuaranteedPoolAndAKindWithoutOneDrawsAnOrdinaryFirst) {
    // The two guaranteed rows have rate 0 and hero-2 has rate 1, so the origin of each result can
    // be told from its name.
    items = {Item("hero-2", 1), Item("hero-3", 0, 1), Item("hero-4", 0, 1)};
    const std::vector<Drop> ten = Kind().GetDrops(ZhaoMuType::CostTen, source);
    ASSERT_EQ(ten.size(), 10U);
    const char* pool[] = {"hero-3", "hero-4"};
    EXPECT_EQ(ten[0], Drop("hero", "", pool[twin.Range(0, 2)], 1)) << "one number for the guaranteed pick";
    for (int i = 1; i < 10; ++i) EXPECT_EQ(ten[static_cast<std::size_t>(i)].objName, "hero-2") << i;
    // Nine ordinary draws take 36 numbers: three for the rows and one for the pick, which is drawn
    // even though hero-2 alone passes.
    Skip(9 * (3 + 1));
    ExpectInStep();

    // Without a guaranteed row the first draw is an ordinary one, and takes its numbers from the source.
    items = {Item("hero-2", 1), Item("hero-3", 1)};
    const std::vector<Drop> plain = Kind().GetDrops(ZhaoMuType::CostTen, source);
    ASSERT_EQ(plain.size(), 10U);
    // Ten ordinary draws over two rows take 30 numbers. No new seed is needed, since the check
    // above took one number from each generator and left them level.
    Skip(10 * (2 + 1));
    ExpectInStep();
}

// --- The page ------------------------------------------------------------------------------------------------------

class RecruitPageTest : public test::ScreenFixture {
protected:
    ZhaoMuPage& Open(const std::string& options = "") {
        auto* page = dynamic_cast<ZhaoMuPage*>(Pages().OpenPage("ZhaoMuPage", options));
        EXPECT_NE(page, nullptr);
        Step(12);
        return *page;
    }
    void SetRuby(std::int64_t amount) {
        UpdateData delta;
        // The message adds to the value instead of setting it, so the difference is sent: going
        // from 250 to 99 sends -151. This is a request of its own, which matters where sent
        // messages are counted.
        delta.AddPlayerPropVal("ruby", amount - Player().ruby());
        bool done = false;
        ASSERT_TRUE(GrowNet::PushSyncInstData(
            delta.ToNetData(), CSMessageType::Normal, [&done](bool success) { done = success; }, true));
        Step(2);
        ASSERT_TRUE(done);
        ASSERT_EQ(Player().ruby(), amount);
    }
    std::int64_t Draws() const {
        const GrowPlayerProp* counter = GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum("player_zhaomu_count");
        // A player who has not drawn yet may have no counter; that reads as zero, so before and
        // after can still be compared.
        return counter ? counter->totalCount() : 0;
    }
    /// The recruitment source is seeded anew, and `twin` with it.
    void Reseed() {
        // This is the generator the page draws from. Seeding right before a draw keeps whatever
        // ran earlier from shifting the numbers.
        GrowFun::Ins().choukaDropUtil.SetSeed(77);
        twin.SetSeed(77);
    }
    RandomUtil twin;
};

TEST_F(RecruitPageTest, OpenTypeOpensThatTabAndAnythingButATabIndexTheFirst) {
    struct Case {
        const char* options;
        const char* oneCost;
    };
    // The price of one draw tells which tab is open: 100 for the first, 300 for the one opened by
    // 1. A negative, fractional, non-numeric or too large value ends on the first.
    for (const Case c :
         {Case{"", "100灵石"}, Case{"openType=1", "300灵石"}, Case{"openType=2", "100灵石"},
          Case{"openType=-1", "100灵石"}, Case{"openType=x", "100灵石"}, Case{"openType=0.5", "100灵石"}}) {
        ZhaoMuPage& page = Open(c.options);
        EXPECT_EQ(page.oneCost->GetText(), c.oneCost) << c.options;
        page.Close();
        Step(12);
    }
    ZhaoMuPage& page = Open("openType=1");
    EXPECT_EQ(page.tenCost->GetText(), "2700灵石");
    EXPECT_EQ(page.zhaomuDetail->GetText(), page.Current().model->detail);
    Picture("recruit-xianmen");
}

TEST_F(RecruitPageTest, ARefusedDrawTakesNothingFromTheSourceAndSendsNothing) {
    ZhaoMuPage& page = Open();
    // One ruby short of the single price, the closest amount that must be refused.
    SetRuby(99);
    Reseed();
    const int sent = channel->sent;
    test::Tap(*app, *page.oneBtn);
    Step(12);
    auto* box = dynamic_cast<YesAndNoBox*>(Pages().CurPage());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), ZhaoMuPage::kNotEnoughRuby);
    box->Close();
    Step(12);

    // Enough for ten draws at 900, so the second refusal can come from the closed zone and not
    // from the price.
    SetRuby(1000);
    const int sentBefore = channel->sent;
    GrowFun::Ins().zoneConfigs.At("open_zhaomu").instConfig.set_info("close");
    page.Draw(ZhaoMuType::CostTen);
    Step(12);
    EXPECT_EQ(Pages().CurPage(), &page) << "a closed zone only says so";
    EXPECT_EQ(channel->sent, sentBefore);
    EXPECT_EQ(Player().ruby(), 1000);
    // Taking the next number from both generators covers the two refusals at once, as there was no
    // reseeding between them.
    EXPECT_EQ(GrowFun::Ins().choukaDropUtil.value(), twin.value()) << "neither refusal drew a number";
    EXPECT_EQ(sent + 1, sentBefore) << "only the grant went out";
}

TEST_F(RecruitPageTest, TenDrawsSpendThePriceGiveTheCoinsCountTenAndShowTheItemsInOrder) {
    ZhaoMuPage& page = Open();
    SetRuby(900);
    const std::int64_t coin = Player().coin();
    const std::int64_t draws = Draws();
    Reseed();
    // Worked out before the tap, with a separate control over the same table model and the twin,
    // so the expected drops owe nothing to the page's own draw.
    const std::vector<Drop> expected = ZhaoMuTypeCtrl(*page.Current().model).GetDrops(ZhaoMuType::CostTen, twin);
    test::Tap(*app, *page.tenBtn);
    Step(12);
    EXPECT_EQ(Player().ruby(), 0) << "an amount equal to the price is enough";
    EXPECT_EQ(Player().coin(), coin + 20000) << "the setting's coins";
    EXPECT_EQ(Draws(), draws + 10);
    auto* box = dynamic_cast<RewardPage*>(Pages().CurPage());
    ASSERT_NE(box, nullptr);
    std::vector<Drop> shown;
    for (int i = 0; i < box->rewardSubComponent->ShownCount(); ++i) {
        const auto& cell = *box->rewardSubComponent->poolCtrl.items[static_cast<std::size_t>(i)];
        shown.emplace_back(cell.classId, cell.propId, cell.objId, cell.objNum);
    }
    // Compared in order, so the cells must follow the draws, with the guaranteed pick in front.
    EXPECT_THAT(shown, ElementsAreArray(expected));
    Picture("recruit-ten");
}

TEST_F(RecruitPageTest, ADrawWaitsForTheRequestOnItsWayAndDrawsNothingMeanwhile) {
    ZhaoMuPage& page = Open();
    SetRuby(100);
    UpdateData other;
    other.AddPlayerPropVal("coin", 1);
    // Left unanswered on purpose: without a step in between, this request is still on its way when
    // the draw is asked for.
    ASSERT_TRUE(GrowNet::PushSyncInstData(
        other.ToNetData(), CSMessageType::Normal, [](bool) {}, false));
    Reseed();
    const Drop expected = ZhaoMuTypeCtrl(*page.Current().model).GetOneDrop(twin);
    page.Draw(ZhaoMuType::CostOne);
    // Read before any step, to show that the draw neither spends nor sends ahead of the pending
    // request.
    EXPECT_EQ(Player().ruby(), 100);
    Step(12);
    EXPECT_EQ(Player().ruby(), 0) << "drawn once the other request was answered";
    auto* box = dynamic_cast<RewardPage*>(Pages().CurPage());
    ASSERT_NE(box, nullptr);
    const auto& cell = *box->rewardSubComponent->poolCtrl.items[0];
    EXPECT_EQ(Drop(cell.classId, cell.propId, cell.objId, cell.objNum), expected) << "no number went meanwhile";
    // The message after the check is built only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RecruitPageTest, AFailedDrawShowsNothingAndALostAnswerIsSpentOnTheServerOnce) {
    ZhaoMuPage& page = Open();
    SetRuby(1000);
    // Here the request does not get through, so neither side spends anything. Further down the
    // server handles the draw and the answer is lost, which leaves the model at 1000 while the
    // server holds 1000 - 900 = 100.
    channel->down = true;
    page.Draw(ZhaoMuType::CostTen);
    Step(12);
    channel->down = false;
    EXPECT_EQ(Pages().CurPage(), &page) << "no reward box";
    EXPECT_EQ(Player().ruby(), 1000);

    channel->loseReply = true;
    page.Draw(ZhaoMuType::CostTen);
    Step(12);
    EXPECT_EQ(Pages().CurPage(), &page);
    EXPECT_EQ(Player().ruby(), 1000) << "the model waits for an answer";
    // Throws the model away and builds it from a new login, so the values below are the server's.
    // The player is read through GrowFun::Ins() again, because the former model is gone.
    GrowFun::Release();
    GrowFun::Ins().InitInstData(client->Enter());
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().ruby(), 100) << "the next login holds the draw, once";
    log.Clear();
}

TEST_F(RecruitPageTest, ASingleDrawGivesItsOwnCoinsAndOneCell) {
    ZhaoMuPage& page = Open();
    SetRuby(100);
    const std::int64_t coin = Player().coin();
    page.Draw(ZhaoMuType::CostOne);
    Step(12);
    EXPECT_EQ(Player().ruby(), 0);
    // A tenth of the coins for ten draws, which give 20000.
    EXPECT_EQ(Player().coin(), coin + 2000);
    auto* box = dynamic_cast<RewardPage*>(Pages().CurPage());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rewardSubComponent->ShownCount(), 1);
}

}  // namespace
}  // namespace PELQ
