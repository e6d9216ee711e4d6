/*
 * Checks how server answers become the player's model and what that model then reports:
 * attributes, sorted lists, formation, VIP level, calendar, equipment values and red dots. A test
 * adjusts the begin-game answer, starts the player from it, and reads the wrappers; some then feed
 * in a sync answer and read again. Extra table rows have to be loaded before the start, because
 * the records are matched to their rows while they are filed. Nothing here goes through the fake
 * channel.
 */
#include <gmock/gmock.h>

#include "data/RechargeTables.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowSkill.h"
#include "model/GrowTask.h"
#include "model/UpdateData.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

// A skill-1 record owned by a hero. Pass 0 as heroUid when the skill sits on a piece of equipment,
// and set the equip uid afterwards.
pb::PBInstSkill Passive(std::int64_t id, std::int64_t heroUid, int level) {
    pb::PBInstSkill skill;
    skill.set_id(id);
    skill.set_skillid("skill-1");
    skill.set_herouid(heroUid);
    skill.set_level(level);
    return skill;
}

// Keeps the list's order, since the tests check the sorting as well as the content.
std::vector<std::string> HeroIds(const std::vector<std::shared_ptr<GrowHero>>& heroes) {
    std::vector<std::string> ids;
    for (const auto& hero : heroes) ids.push_back(hero->instHero.heroid());
    return ids;
}

class PlayerModelTest : public ModelFixture {};

// The answer holds a skill on a hero, the same skill on a sword, and a good with no table row, so
// one start shows that an unknown record is logged and dropped while the rest is still filed.
TEST_F(PlayerModelTest, BeginGameFilesRecordsWearsPiecesAndCountsPassiveSkillsAtOnce) {
    pb::SCBeginGame answer = BeginGame();
    *answer.add_instskills() = Passive(41, 12, 4);
    pb::PBInstSkill onSword = Passive(42, 0, 1);
    onSword.set_equipuid(21);
    *answer.add_instskills() = onSword;
    *answer.add_instgoods() = Good(32, "no-such-good", 3);
    GrowFullPlayer& player = Start(answer);

    EXPECT_TRUE(player.isSelf);
    EXPECT_EQ(player.coin(), 1000);
    // A prop the player never had reads as 0 or an empty string, so callers need no check for its
    // presence.
    EXPECT_EQ(player.GetLongPropValByPropEnum("never-had"), 0);
    EXPECT_EQ(player.GetStringPropValByPropEnum("never-had"), "");
    EXPECT_FALSE(player.GetGrowGood("no-such-good"));
    EXPECT_THAT(log.Errors(), ::testing::Contains("good id is not in dictdata:no-such-good"));

    const auto main = player.GetGrowHero("hero-1");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->modelData->name, "云游子") << "the main hero's row is its own copy with the player's name";
    EXPECT_EQ(main->equipGEs[0], player.GetGrowEquipByUid(21));
    // hero-1 is at level 1, so its growth of 2.5 per level adds nothing yet.
    EXPECT_DOUBLE_EQ(main->normalAttribute.phy_attack, 110) << "row 100 plus the worn sword's 10";
    EXPECT_TRUE(player.GetGrowEquipByUid(21)->skillGSs.Contains("skill-1")) << "a piece's skill adds nothing";
    EXPECT_THAT(log.Errors(), ::testing::Contains("load equip skill:归元"));

    const auto second = player.GetGrowHero("hero-2");
    ASSERT_TRUE(second->skillGSs.Contains("skill-1"));
    // The result is 73. The skill is at level 4, and the first level is already covered by its
    // base, which leaves three bonuses of 1.
    EXPECT_DOUBLE_EQ(second->normalAttribute.phy_attack, 50 + 20 + 3) << "base once, level bonus three times";
    EXPECT_THAT(HeroIds(player.sortedHeros), ElementsAre("hero-1", "hero-2")) << "the main hero leads";
    // The map has an entry for a type even when the player owns no such piece: the answer holds
    // just a weapon and a hat.
    EXPECT_EQ(player.classTypeEquips.size(), 10U);
    EXPECT_EQ(player.classTypeEquips.At("hat").size(), 1U);
    EXPECT_EQ(player.GetGrowNum("equip", "", "sword"), 1) << "worn pieces count";
    EXPECT_EQ(player.GetGrowNum("hero", "", "hero-2"), 1);
    // Skills are not counted by this lookup, although the player has skill-1 twice.
    EXPECT_EQ(player.GetGrowNum("skill", "", "skill-1"), 0);
}

// A single answer moves a sword, empties a stack, changes one prop, brings a new prop and a new
// hero, and deletes a skill. The checks then follow each change into the lists and attributes that
// depend on it.
TEST_F(PlayerModelTest, SyncAnswerUpdatesAddsAndDeletesAndRebuildsWhatChanged) {
    pb::SCBeginGame begin = BeginGame();
    *begin.add_instskills() = Passive(41, 12, 4);
    GrowFullPlayer& player = Start(begin);

    pb::SCSyncInstData answer;
    // The record keeps uid 21 but names hero 12 as wearer, so both the old and the new wearer have
    // to be rebuilt.
    pb::PBInstEquip moved = Equip(21, "sword", 12, 0);
    *answer.add_updateinstequips() = moved;
    *answer.add_updateinstgoods() = Good(31, "shard-2", 0);
    *answer.add_updateinstplayerprops() = Prop("ruby", 80);
    *answer.add_updateinstplayerprops() = Prop("brand_new", 5);
    *answer.add_updateinstheros() = Hero(13, "girl-1");
    answer.add_deleteskills(41);
    GrowFun::Ins().SyncInstData(answer);

    EXPECT_EQ(player.ruby(), 80);
    EXPECT_EQ(player.GetLongPropValByPropEnum("brand_new"), 5) << "an update of a missing prop is filed";
    ASSERT_TRUE(player.GetGrowHero("girl-1")) << "an update of a missing hero is filed";
    EXPECT_THAT(HeroIds(player.sortedGirls), ElementsAre("girl-1"));
    EXPECT_FALSE(player.GetGrowHero("hero-1")->equipGEs[0]) << "the sword left its old wearer";
    const auto second = player.GetGrowHero("hero-2");
    EXPECT_EQ(second->equipGEs[0], player.GetGrowEquipByUid(21));
    EXPECT_FALSE(second->skillGSs.Contains("skill-1")) << "a deleted skill leaves its owner";
    // The skill's 23 is gone and the sword's 10 has come in, so 73 becomes 60.
    EXPECT_DOUBLE_EQ(second->normalAttribute.phy_attack, 50 + 10);
    EXPECT_TRUE(player.GetGrowGood("shard-2")) << "an empty stack stays in the map";
    EXPECT_TRUE(player.suipianList.empty()) << "but leaves the goods lists";

    pb::SCSyncInstData removal;
    // Unlike a count of zero, a deletion takes the good out of the map. The unknown id 999 must
    // pass without effect.
    removal.add_deletegoods(31);
    removal.add_deletegoods(999);
    GrowFun::Ins().SyncInstData(removal);
    EXPECT_FALSE(player.GetGrowGood("shard-2"));
}

pb::PBInstTask Task(std::string group, int order, int state = 0) {
    pb::PBInstTask task;
    task.set_taskgroup(std::move(group));
    task.set_taskorder(order);
    task.set_state(state);
    return task;
}

// A chain's position counts from 0 while the rows' order column starts at 1, so position 1 is
// already past the end of the one-row chain main-b, and position 5 past that of main-a.
TEST_F(PlayerModelTest, TasksAreFiledUnderTheirChainAlsoWhenTheirPositionIsPastItsEnd) {
    Load(*DictDataManager::Instance().dictRewardTask, {{{"id", "a1"}, {"group", "main-a"}, {"order", "1"}},
                                                       {{"id", "a2"}, {"group", "main-a"}, {"order", "2"}},
                                                       {{"id", "b1"}, {"group", "main-b"}, {"order", "1"}}});
    pb::SCBeginGame begin = BeginGame();
    *begin.add_insttasks() = Task("main-a", 5);
    *begin.add_insttasks() = Task("main-b", 1, -1);
    *begin.add_insttasks() = Task("gone", 0);
    GrowFullPlayer& player = Start(begin);

    // Neither task has a current row, so tasks have to be keyed by their group; keyed by row id,
    // the two would fall together.
    EXPECT_EQ(player.tasks.size(), 2U) << "the two chains past their end stay apart";
    ASSERT_TRUE(player.GetGrowTask("main-a"));
    // Callers have to expect null here, as a finished chain has no current row.
    EXPECT_EQ(player.GetGrowTask("main-a")->modelData(), nullptr);
    EXPECT_EQ(player.GetGrowTask("main-b")->instTask.state(), -1);
    EXPECT_FALSE(player.tasks.Contains(""));
    EXPECT_THAT(log.Errors(), ::testing::Contains("不包含任务Group:gone"));

    pb::SCSyncInstData answer;
    *answer.add_updateinsttasks() = Task("main-a", 1);
    GrowFun::Ins().SyncInstData(answer);
    EXPECT_EQ(player.tasks.size(), 2U);
    ASSERT_NE(player.GetGrowTask("main-a")->modelData(), nullptr);
    // Position 1 lies within main-a again and selects its second row, the one with order 2.
    EXPECT_EQ(player.GetGrowTask("main-a")->modelData()->id, "a2");
}

// The stored text may be short and may hold bare numbers. Reading splits it at "&", puts "hero-"
// before a bare number and fills up to six slots, so "hero-1&&12&" gives hero-1, an empty slot,
// hero-12 and three more empty slots.
TEST_F(PlayerModelTest, FormationReadsBareNumbersAndKeepsTheMainHero) {
    GrowSimplePlayer& record = *Start().growSimplePlayer;
    record.instPlayer.set_heroarray("hero-1&&12&");
    EXPECT_THAT(record.GetPlayerHeroArrays(), ElementsAre("hero-1", "", "hero-12", "", "", ""));
    EXPECT_EQ(record.ArrayHasHeroCount(), 2);
    // The new hero takes the first empty slot, number 1, and the whole formation is written back
    // in full form, which also turns the stored 12 into hero-12.
    EXPECT_TRUE(record.AddPlayerHeroArray("hero-2"));
    EXPECT_EQ(record.instPlayer.heroarray(), "hero-1&hero-2&hero-12&&&&");
    // A hero already placed is refused, and so is removing the main hero; neither attempt changes
    // the text.
    EXPECT_FALSE(record.AddPlayerHeroArray("hero-2"));
    EXPECT_FALSE(record.DeletePlayerHeroArray("hero-1"));
    EXPECT_TRUE(record.DeletePlayerHeroArray("hero-12"));
    EXPECT_EQ(record.instPlayer.heroarray(), "hero-1&hero-2&&&&&");
}

// The level counts the running sums 100, 300 and 600 that the points have reached; the total is
// the first sum not below the points, or the last one. So 150 points give level 1 and total 300,
// while exactly 100 give level 1 but still total 100.
TEST_F(PlayerModelTest, VipLevelWalksTheRowsAndStaysOnTheLastPastTheEnd) {
    struct Case {
        std::int64_t points;
        int level;
        int total;
    };
    for (const Case& c : {Case{0, 0, 100}, Case{150, 1, 300}, Case{100, 1, 100}, Case{5000, 3, 600}}) {
        pb::SCBeginGame answer = BeginGame();
        *answer.add_instplayerprops() = Prop("huiyuan_val", c.points);
        GrowSimplePlayer& record = *Start(answer).growSimplePlayer;
        EXPECT_EQ(record.vipLev(), c.level) << c.points;
        EXPECT_EQ(record.totalVipVal(), c.total) << c.points;
        ASSERT_NE(record.currentVipModel(), nullptr) << c.points;
        // Level 3 has no row of its own, so the row with id 2 stays current.
        EXPECT_EQ(record.currentVipModel()->id, std::min(c.level, 2)) << c.points;
        // Drops this case's player, and `record` with it, before the next case starts.
        GrowFun::Release();
    }
}

// Both expected values come to 8082 game days for one real day: 10 × 8082 = 80820, and 36 hours
// give 1.5 × 8082 = 12123. Parts of a real day therefore count.
TEST_F(PlayerModelTest, CultivatedDaysFollowTheGameCalendar) {
    GrowFullPlayer& player = Start();
    EXPECT_EQ(player.xiuzhenDays(), 80820) << "ten real days";
    player.growSimplePlayer->instPlayer.set_createtime((clock.now - std::chrono::hours(36)).UnixMillis());
    EXPECT_EQ(player.xiuzhenDays(), 12123);
    // Made after this clock's now, as by a server whose clock is a little ahead: not a day yet, never fewer.
    for (const auto ahead : {std::chrono::seconds(1), std::chrono::seconds(86400 * 400)}) {
        player.growSimplePlayer->instPlayer.set_createtime((clock.now + ahead).UnixMillis());
        EXPECT_EQ(player.xiuzhenDays(), 0) << ahead.count() << " s ahead";
    }
}

// The sword takes two gems, so slots 0 and 1 exist. The entry for slot 5 is ignored on reading,
// and writing lists both slots, the empty one as "1=".
TEST_F(PlayerModelTest, EquipmentGemsStarsAndRestoreValues) {
    pb::SCBeginGame answer = BeginGame();
    pb::PBInstEquip starred = Equip(23, "sword");
    starred.set_starlev(3);
    starred.set_baoshigoods("5=gem,0=gem,");
    *answer.add_instequips() = starred;
    GrowFullPlayer& player = Start(answer);
    const auto piece = player.GetGrowEquipByUid(23);
    EXPECT_THAT(piece->baoshiGoods, ElementsAre("gem", ""));
    EXPECT_EQ(piece->GetBaoshiString(), "0=gem,1=,");
    // Row attack 10, two star steps of 5 above star 1, and 3 from the gem make 23.
    EXPECT_DOUBLE_EQ(piece->normalAttribute.phy_attack, 10 + 5 * 2 + 3);
    EXPECT_TRUE(piece->CanRertun());
    // Returning the piece gives back its gem and 7 points for each of the five swords spent on its
    // stars, 35 in all. Cost also counts the piece itself: six swords at 100 coins are 600.
    const UpdateData restored = piece->Return();
    EXPECT_EQ(restored.dropAddGoods.ValueOr("gem"), 1);
    EXPECT_EQ(restored.playerPropVals.ValueOr("equip_val"), 7 * (2 + 3));
    EXPECT_EQ(piece->Cost().playerPropVals.ValueOr("coin"), 100 + 100 * 5);
    EXPECT_TRUE(player.GetOtherNotUsedGrowEquips(*piece).empty()) << "the other sword is worn";
}

// Slot 0 takes weapons, slot 3 hats and slot 5 rings. Each piece below is there to rule something
// out: the blade has the wrong sub type, sword 28 is the strongest but worn, and ring 30 is of a
// higher level than the worn ring 27 yet not suggested.
TEST_F(PlayerModelTest, SlotRedDotsSuggestTheBestUnwornPieceThatFitsUnlessTheWornOneIsBetterOrFine) {
    DictDataManager& dict = DictDataManager::Instance();
    // Loading replaces the fixture's rows, so the sword and the hat are listed again without their
    // attack and defence.
    Load(*dict.dictEquipEquip,
         {{{"id", "sword"}, {"equip_type", "weapon"}, {"equip_sub_type", "sward"}, {"qulity", "11"}},
          {{"id", "blade"}, {"equip_type", "weapon"}, {"equip_sub_type", "saber"}, {"qulity", "13"}},
          {{"id", "hat"}, {"equip_type", "hat"}, {"qulity", "13"}},
          {{"id", "cap"}, {"equip_type", "hat"}, {"qulity", "10"}},
          {{"id", "ring"}, {"equip_type", "ring"}, {"qulity", "12"}}});
    pb::SCBeginGame answer = BeginGame();
    answer.clear_instequips();
    // Worn pieces name a hero uid and a slot; unworn ones pass -1, and their slot is ignored.
    auto add = [&answer](std::int64_t id, const char* equipId, std::int64_t heroUid, int pos, int level) {
        pb::PBInstEquip piece = Equip(id, equipId, heroUid, pos);
        piece.set_level(level);
        *answer.add_instequips() = piece;
    };
    add(21, "sword", 11, 0, 1);
    add(26, "sword", -1, 0, 5);
    add(28, "sword", 12, 0, 9);
    add(25, "blade", -1, 0, 1);
    add(22, "hat", 12, 3, 1);
    add(24, "cap", 11, 3, 5);
    add(29, "cap", -1, 0, 1);
    add(27, "ring", 12, 5, 1);
    add(30, "ring", -1, 0, 5);
    GrowFullPlayer& player = Start(answer);
    const auto first = player.GetGrowHero("hero-1");
    const auto second = player.GetGrowHero("hero-2");
    // Reads "no suggestion" as 0, a uid that no piece here has.
    auto uid = [](const std::shared_ptr<GrowEquip>& piece) { return piece ? piece->instEquip.id() : 0; };

    EXPECT_EQ(uid(first->equipsTips[0]), 26) << "the blade is no sword, the better sword is worn by another";
    EXPECT_EQ(uid(first->equipsTips[3]), 0) << "the worn cap comes before the unworn one";
    EXPECT_EQ(uid(first->equipsTips[5]), 30);
    EXPECT_EQ(uid(second->equipsTips[0]), 0) << "no weapon fits a hero without weapon types";
    EXPECT_EQ(uid(second->equipsTips[3]), 0);
    EXPECT_EQ(uid(second->equipsTips[5]), 0) << "a worn piece of quality 12 is kept";
    EXPECT_TRUE(first->heroEquipTip());
    EXPECT_FALSE(second->heroEquipTip());
    // The type list and the hero's slots run in the same order, so one index serves both. The loop
    // checks that the stored tips equal a fresh calculation for every slot.
    const auto& types = DictEquipEquipTypeEnumString::vlas;
    for (const auto& hero : {first, second}) {
        for (std::size_t slot = 0; slot < hero->equipGEs.size(); ++slot) {
            EXPECT_EQ(hero->equipsTips[slot], GrowFun::Ins().CanTipEquip(*hero, hero->equipGEs[slot], types[slot]))
                << hero->instHero.heroid() << " slot " << slot;
        }
    }
}

// The shared pointer keeps the hero wrapper alive but not the player it belongs to. After the
// release the wrapper knows that its owner is gone, and a method that needs the owner throws
// MissingError.
TEST_F(PlayerModelTest, AWrapperKeptAfterItsPlayerWasReplacedThrowsInsteadOfReadingFreedMemory) {
    const std::shared_ptr<GrowHero> kept = Start().GetGrowHero("hero-2");
    GrowFun::Release();
    EXPECT_FALSE(kept->HasOwner());
    EXPECT_THROW((void)kept->heroStarTip(), base::MissingError);
}

}  // namespace
}  // namespace PELQ::test
