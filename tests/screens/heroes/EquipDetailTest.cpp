/*
 * Drives the equipment detail page, together with the gem page and the forge page that open from
 * it, through real page openings and button presses. Each test grants what it needs through the
 * server, opens a page by an option string, presses a control, steps the app until the answer is
 * in, and then compares the player's model with what the widgets show. The model is the shared
 * state: coin, goods and pieces persist through a test, so later numbers follow from earlier
 * steps. The forge additionally needs the stage's timeline, which the fixture starts before a test
 * body and releases after it.
 */
#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowGood.h"
#include "screens/heroes/equipment/EquipCBAPage.h"
#include "screens/heroes/equipment/EquipDetailPage.h"
#include "screens/heroes/equipment/EquipInsertGoodPage.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "tests/screens/heroes/ItemScreensFixture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;

/// The detail page over the home page, with the main stage's timeline running for the forge's wait.
class EquipDetailTest : public test::ItemScreensFixture {
protected:
    // The base fixture is constructed first, so app and its scene already exist when the stage
    // asks for them.
    EquipDetailTest() { StageMainManager::Instance(app->GetScene()).timeEventManager().Start(); }
    // This body runs before the base destructor, so the stage is released while the app it was
    // given is still there, and the singleton does not carry over into the next test.
    ~EquipDetailTest() override { StageMainManager::Release(); }

    /// The uids of the player's pieces of one table id, in the model's order.
    std::vector<std::int64_t> Pieces(const std::string& equipId) {
        // A table id with no list gives an empty vector, which the recipe test uses to see that
        // the last piece is spent. Callers that take front() have granted a piece first.
        std::vector<std::int64_t> uids;
        if (const auto* list = Player().GetGrowEquips(equipId)) {
            for (const auto& piece : *list) uids.push_back(piece->instEquip.id());
        }
        return uids;
    }
    EquipDetailPage& Open(std::int64_t uid) {
        // The piece is named by its uid and its owner by pid, here the player's own. The steps
        // after the opening let the page fill itself before a test reads it.
        auto* page = dynamic_cast<EquipDetailPage*>(Pages().OpenPage(
            "EquipDetailPage", "equipUid=" + std::to_string(uid) + "&pid=" + std::to_string(GrowFun::Ins().selfPid())));
        EXPECT_NE(page, nullptr);
        Step(3);
        return *page;
    }
    // Reads the dot on the resonance tab's toggle, so it works whichever tab is open.
    bool ResonanceDot(EquipDetailPage& page) {
        return page.toggleGroup->GetRedTipByIndex(EquipDetailPage::kResonanceTab)->redTip->ActiveSelf();
    }
    // Each text reads owned/needed, in the order the cells are shown, so comparing the whole
    // vector also checks how many costs there are.
    std::vector<std::string> CostCounts(EquipDetailPage& page) {
        std::vector<std::string> counts;
        for (int i = 0; i < page.pool.Count(); ++i) {
            counts.push_back(page.pool.items[static_cast<std::size_t>(i)]->numText->GetText());
        }
        return counts;
    }
    // One entry per socket of the piece, with an empty string for an empty socket. The size of the
    // result is therefore the number of sockets.
    std::vector<std::string> Sockets(EquipDetailPage& page) {
        std::vector<std::string> gems;
        for (int i = 0; i < page.insertPool.Count(); ++i) {
            gems.push_back(page.insertPool.items[static_cast<std::size_t>(i)]->goodId);
        }
        return gems;
    }
    /// Sets the gem of the list's entry `entry` into socket `pos` of the page's piece.
    void SetGem(EquipDetailPage& page, int pos, int entry) {
        // The click hands over what the socket holds now, an empty id when it is free, so the same
        // helper both fills a socket and replaces its gem.
        page.OnClickEquipGood(page.insertPool.items[static_cast<std::size_t>(pos)]->goodId, pos);
        Step(3);
        auto* gems = Top<EquipInsertGoodPage>();
        ASSERT_NE(gems, nullptr);
        // The entry counts from 0 in the list as it stands at this moment. A gem whose stack is
        // used up shifts the ones after it, so callers work out the index anew for each call.
        ASSERT_GT(gems->pool.Count(), entry);
        Press(gems->pool.items[static_cast<std::size_t>(entry)]->useBtn);
        Step(3);
        EXPECT_EQ(Pages().CurPage(), &page) << "the gem page closes on the answer";
    }
};

// Walks one star step up and back down again. Three equal rings are needed for it: one is opened
// and the other two are candidates for the material piece.
TEST_F(EquipDetailTest, ResonanceSpendsItsCostsAndOneMaterialAndTakesTheRedDotAway) {
    UpdateData gift;
    gift.AddEquip("equip-24", 3);
    gift.AddGood("12", 2);
    // Coin is granted as a difference, so the player ends on exactly 5000 whatever the starting
    // amount was, and the texts and remainders below can be fixed numbers.
    gift.AddPlayerPropVal("coin", 5000 - Player().coin());
    GrantThroughServer(gift);
    const std::vector<std::int64_t> rings = Pieces("equip-24");
    ASSERT_EQ(rings.size(), 3U);
    EquipDetailPage& page = Open(rings[0]);
    EXPECT_TRUE(ResonanceDot(page));
    EXPECT_EQ(page.suit_equip_info->GetText(), "无");
    page.toggleGroup->OpenWithToggleIndex(EquipDetailPage::kResonanceTab);
    // Coin first, 5000 held of 4000 asked; then good 12, two of two; then pieces of the same ring.
    // The opened ring does not count as its own material, so three rings read as 2.
    EXPECT_THAT(CostCounts(page), ElementsAre("5000/4000", "2/2", "2/1"));
    EXPECT_EQ(page.tips->GetText(), "共鸣需要的装备必须是原始装备");
    Picture("equip-detail-resonance");

    Press(page.startupBtn);
    Step(3);
    // The star rises on the piece that was opened, which keeps its uid, while one of the other two
    // disappears.
    EXPECT_EQ(Player().GetGrowEquipByUid(rings[0])->instEquip.starlev(), 2);
    EXPECT_EQ(Pieces("equip-24").size(), 2U) << "exactly the one material piece is spent";
    // 5000 - 4000 leaves 1000, and both of good 12 are used, so the next step cannot be paid and
    // the dot has to go out without the page being opened again.
    EXPECT_EQ(Player().coin(), 1000);
    EXPECT_EQ(Count("12"), 0);
    EXPECT_FALSE(ResonanceDot(page)) << "the next star costs more than is left";
    const std::vector<std::string> toasts = Toasts();
    // Checked before front() is read, which needs at least one toast.
    ASSERT_FALSE(toasts.empty());
    EXPECT_THAT(toasts.front(), ::testing::HasSubstr("增加"));

    // Restoring gives back the star step's refining value and coin, never the star's own costs.
    const std::int64_t refining = GrowFun::Ins().GetLongPropValByPropEnum("equip_val");
    // Unlike an untouched piece, this one has something to give back, so the press brings up a
    // question, and nothing is restored until it is answered.
    Press(page.costBtn);
    Step(2);
    Answer("还原会返还镶嵌宝石与消耗的练气、金币，但不会返还材料,是否继续？", true);
    EXPECT_EQ(Player().GetGrowEquipByUid(rings[0])->instEquip.starlev(), 1);
    // The 4000 coin of the star step stay spent: 1000 left plus 547 returned makes 1547.
    EXPECT_EQ(Player().coin(), 1000 + 547);
    EXPECT_EQ(GrowFun::Ins().GetLongPropValByPropEnum("equip_val"), refining + 36);
    auto* refund = Top<RewardPage>();
    ASSERT_NE(refund, nullptr);
    // Two entries for the two amounts returned, the coin and the refining value.
    EXPECT_EQ(refund->rewardSubComponent->ShownCount(), 2);
}

TEST_F(EquipDetailTest, AnUntouchedPieceWithEmptySocketsIsRefusedARestoreAndAnEmptyTakeOffSendsNothing) {
    UpdateData gift;
    gift.AddEquip("equip-5", 1);
    GrantThroughServer(gift);
    EquipDetailPage& page = Open(Pieces("equip-5").front());
    // Fixes the starting point: this piece has two sockets and both are empty, so neither button
    // has anything to work on.
    EXPECT_THAT(Sockets(page), ElementsAre("", ""));
    Press(page.costBtn);
    Step();
    // The whole list is compared, so the refusal has to be the one and only toast.
    EXPECT_THAT(Toasts(), ElementsAre("已经是初始状态，无法还原"));
    EXPECT_EQ(Top<YesAndNoBox>(), nullptr) << "nothing to give back, so nothing to ask";
    // The counter is read after the restore attempt, so the comparison below measures the take-off
    // press alone.
    const int sent = channel->sent;
    Press(page.levelupBtn);
    EXPECT_EQ(channel->sent, sent);
}

TEST_F(EquipDetailTest, GemsGoIntoSocketsAndComeBackWhenReplacedOrAllTakenOff) {
    UpdateData gift;
    gift.AddEquip("equip-5", 1);
    gift.AddGood("31", 2);
    gift.AddGood("35", 1);
    GrantThroughServer(gift);
    const std::int64_t uid = Pieces("equip-5").front();
    EquipDetailPage& page = Open(uid);
    // Opens the gem page for socket 0 as a click on a free socket does, this time only to look at
    // the list and close it again.
    page.OnClickEquipGood("", 0);
    Step(3);
    auto* gems = Top<EquipInsertGoodPage>();
    ASSERT_NE(gems, nullptr);
    // The list holds one entry per kind of gem, not per gem: three gems are owned, but the two of
    // good 31 share an entry that reads 数量:2.
    ASSERT_EQ(gems->pool.Count(), 2);
    EXPECT_EQ(gems->pool.items[0]->goodId, "31");
    EXPECT_EQ(gems->pool.items[0]->goodNum->GetText(), "数量:2");
    EXPECT_EQ(gems->pool.items[1]->goodId, "35");
    EXPECT_EQ(gems->pool.items[0]->Owner().Name(), "0");
    gems->Close();
    Step(3);

    SetGem(page, 0, 0);
    EXPECT_THAT(Sockets(page), ElementsAre("31", ""));
    EXPECT_EQ(Count("31"), 1);
    // One gem 31 is still in the bag, so entry 0 is 31 and entry 1 is 35. Replacing returns the
    // old gem in the same step: 31 goes from 1 back to 2 while 35 drops from 1 to 0.
    SetGem(page, 0, 1);
    EXPECT_THAT(Sockets(page), ElementsAre("35", "")) << "the blue gem replaces the red one";
    EXPECT_EQ(Count("31"), 2);
    EXPECT_EQ(Count("35"), 0);
    // Gem 35 now sits in socket 0 and its stack is empty, so entry 0 is 31.
    SetGem(page, 1, 0);
    EXPECT_THAT(Sockets(page), ElementsAre("35", "31"));
    // One press empties both sockets. The bag gets back one of each gem, 31 from 1 to 2 and 35
    // from 0 to 1, which is exactly what was granted at the start.
    Press(page.levelupBtn);
    Step(3);
    EXPECT_THAT(Sockets(page), ElementsAre("", ""));
    EXPECT_EQ(Count("31"), 2);
    EXPECT_EQ(Count("35"), 1);
}

TEST_F(EquipDetailTest, OpenedAgainOnTopItShowsTheNewPiecesStory) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    gift.AddEquip("equip-5", 1);
    GrantThroughServer(gift);
    EquipDetailPage& page = Open(Pieces("equip-1").front());
    // Copied as a string, because the second opening rewrites the text of this same page object.
    const std::string first = page.equipOtherCtrl->story->GetText();
    EquipDetailPage& again = Open(Pieces("equip-5").front());
    // Compares addresses: both references must name one object, otherwise the checks below on page
    // would be looking at a page that was left behind.
    ASSERT_EQ(&again, &page) << "the page is kept and reopened";
    EXPECT_NE(page.equipOtherCtrl->story->GetText(), first);
    EXPECT_EQ(page.detailItemPrefab->equipUid, Pieces("equip-5").front());
}

TEST_F(EquipDetailTest, APieceThatNoLongerResolvesClosesThePage) {
    // A number that belongs to no piece, no number at all, and digits followed by letters. All
    // three must end the same way, with the page closed and no error logged.
    for (const std::string uid : {"424242", "", "12ab"}) {
        Pages().OpenPage("EquipDetailPage", "equipUid=" + uid + "&pid=" + std::to_string(GrowFun::Ins().selfPid()));
        Step(3);
        EXPECT_EQ(Top<EquipDetailPage>(), nullptr) << uid;
    }
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Covers three presses of the build button: one abandoned by closing the forge, one cut short by a
// second press, and that second press running to its end. Neither good 12 nor coin may be taken
// before the end.
TEST_F(EquipDetailTest, AnAdvanceGoesOutAfterTheWaitKeepsThePieceAndOpensItsDetail) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    gift.AddGood("12", 20);
    gift.AddGood("31", 1);
    gift.AddPlayerPropVal("coin", 20000 - Player().coin());
    GrantThroughServer(gift);
    const std::int64_t uid = Pieces("equip-1").front();
    EquipDetailPage& page = Open(uid);
    // A gem is set beforehand so that the advance can be seen to carry it over to the new form.
    SetGem(page, 0, 0);
    ASSERT_TRUE(page.advanceBtn->ActiveSelf());
    Press(page.advanceBtn);
    Step(3);
    auto* forge = Top<EquipCBAPage>();
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->title->GetText(), "强化装备");
    EXPECT_EQ(forge->buildType->GetText(), "强化");
    EXPECT_TRUE(forge->couldBuild);
    for (const auto& slot : forge->poss) EXPECT_TRUE(slot->ActiveSelf());
    Picture("equip-forge");

    // Closed within the wait: nothing goes out.
    Press(forge->buildBtn);
    // Closing after 2 falls inside the forge's wait. Waiting 2 more passes the point at which the
    // build would have gone out, so a piece that is still equip-1 shows that closing dropped it.
    Wait(2);
    forge->Close();
    Wait(2);
    EXPECT_EQ(Player().GetGrowEquipByUid(uid)->instEquip.equipid(), "equip-1");

    Press(page.advanceBtn);
    Step(3);
    // Looked up again after the second opening instead of reusing the pointer from before Close().
    forge = Top<EquipCBAPage>();
    ASSERT_NE(forge, nullptr);
    Press(forge->buildBtn);
    Wait(1);
    // Taken one second into the first wait. The next press starts over, so 2.5 later, 3.5 after
    // the first press, nothing may have been sent yet; one more second reaches 3.5 after the
    // second press, when the answer must be in.
    const int sent = channel->sent;
    Press(forge->buildBtn);
    Wait(2.5);
    EXPECT_EQ(channel->sent, sent) << "a second press restarts the wait";
    Wait(1);
    // Found by the old uid: an advance changes the table id of the piece in place, so whatever
    // refers to it by uid stays valid.
    const auto made = Player().GetGrowEquipByUid(uid);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->instEquip.equipid(), "equip-2");
    EXPECT_EQ(made->baoshiGoods.front(), "31") << "the gem stays";
    // The grant was exactly the price, 20 of good 12 and 20000 coin, so both come down to 0 and a
    // double charge could not have been paid.
    EXPECT_EQ(Count("12"), 0);
    EXPECT_EQ(Player().coin(), 0);
    // The forge has given way to the detail page that was opened at the beginning, and that same
    // object must now show the new name and story.
    ASSERT_EQ(Top<EquipDetailPage>(), &page);
    EXPECT_EQ(page.detailItemPrefab->equipDetailInfo->PlainText(), "流光剑");
    EXPECT_THAT(page.equipOtherCtrl->story->GetText(), ::testing::HasSubstr("一柄流光剑。"));
    EXPECT_NE(UIBoxManager::Instance().CreatePopUIParticle(EquipCBAPage::kMadeEffect), nullptr);
}

// Here the forge is opened by its target alone. In contrast to an advance, the equip-1 piece is a
// cost that disappears, and the result is looked up by its table id.
TEST_F(EquipDetailTest, ARecipeWithoutASourceTakesAFreePieceOfItsEquipmentCost) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    gift.AddGood("12", 20);
    gift.AddPlayerPropVal("coin", 20000 - Player().coin());
    GrantThroughServer(gift);
    auto* forge = dynamic_cast<EquipCBAPage*>(Pages().OpenPage("EquipCBAPage", "targetId=equip-2"));
    ASSERT_NE(forge, nullptr);
    Step(3);
    // -1 stands for no source piece when the option is left out.
    EXPECT_EQ(forge->sourceEquipUid, -1);
    ASSERT_TRUE(forge->couldBuild);
    Press(forge->buildBtn);
    // A single uninterrupted wait of 3.5 covers both the forge's delay and the server's answer.
    Wait(3.5);
    EXPECT_TRUE(Pieces("equip-1").empty()) << "the cost piece is spent";
    EXPECT_EQ(Pieces("equip-2").size(), 1U);
    EXPECT_EQ(Top<EquipDetailPage>()->detailItemPrefab->equipUid, Pieces("equip-2").front());

    // Now without a free piece of the cost, the recipe cannot be paid.
    auto* again = dynamic_cast<EquipCBAPage*>(Pages().OpenPage("EquipCBAPage", "targetId=equip-2&sourceEquipUid="));
    ASSERT_NE(again, nullptr);
    Step(3);
    EXPECT_FALSE(again->couldBuild);
    // The press is still accepted, but it ends in a toast after a single step instead of starting
    // the wait.
    Press(again->buildBtn);
    Step();
    EXPECT_THAT(Toasts(), ::testing::Contains("材料不足"));
}

}  // namespace
}  // namespace PELQ
