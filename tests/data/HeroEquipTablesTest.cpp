/*
 * Loads hero, skill, equipment and goods tables from generated text and checks their lookups, then
 * adds and subtracts rows in an attribute total. TextOf and With let a test name just the cells it
 * cares about and fill the rest of the columns with samples. Across the tables the checks settle
 * three things: whether a group is sorted or keeps file order, whether a miss gives an empty list
 * or no result, and whether a second call gives the same stored object. Ids are chosen so that the
 * possible orders give different results.
 */
#include <gmock/gmock.h>

#include "data/AbilityTable.h"
#include "data/BuffTables.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/NormalAttributeData.h"
#include "data/SkillTables.h"
#include "tests/data/LoadedTable.h"
#include "tests/data/TableFixtures.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using test::Fields;
using test::Loaded;
using testing::ElementsAre;
using testing::IsEmpty;

// A file of `table`'s columns whose rows set only the named columns; the others hold sample cells.
std::string TextOf(const TableBase& table, const std::vector<std::map<std::string, std::string>>& rows) {
    // Columns come from the table's own description, so a file always fits the table it is made
    // for. A name in the rows that matches no column is never looked up: a misspelt one leaves the
    // sample cell in place without any error.
    std::string text;
    for (const ColumnInfo& column : table.Columns()) text += (text.empty() ? "" : "\t") + std::string(column.name);
    text += "\n";
    for (const auto& cells : rows) {
        // The empty line marks the first cell, which gets no tab. The first column therefore needs
        // a nonempty cell; an empty one would swallow the next tab and shift the row to the left.
        std::string line;
        for (const ColumnInfo& column : table.Columns()) {
            const auto given = cells.find(std::string(column.name));
            line +=
                (line.empty() ? "" : "\t") + (given != cells.end() ? given->second : test::SampleCell(column.type, 0));
        }
        text += line + "\n";
    }
    return text;
}

// Loads a table of type T from such rows. The temporary T() serves just to supply the column list.
template <class T>
std::unique_ptr<T> With(const std::vector<std::map<std::string, std::string>>& rows) {
    return Loaded<T>(TextOf(T(), rows));
}

TEST(HeroTables, PlayerListsFollowOwnershipClassAndFirstChoice) {
    const auto heroes = With<DictHeroHero>({
        {{"id", "h1"}, {"can_has", "1"}, {"hero_class", "2"}, {"init_select", "3"}},
        {{"id", "g1"}, {"can_has", "1"}, {"hero_class", "1"}, {"init_select", "0"}},
        {{"id", "m1"}, {"can_has", "1"}, {"hero_class", "0"}, {"init_select", "1"}},
        {{"id", "x1"}, {"can_has", "0"}, {"hero_class", "2"}, {"init_select", "5"}},
    });
    // Owning comes first: x1 has hero class 2 like h1, but its can_has is 0. It is missing from
    // the first-choice list for the same reason, although its init_select is 5.
    EXPECT_THAT(Fields(heroes->PlayerHeros(), &DictHeroHeroModel::id), ElementsAre("h1"));
    EXPECT_THAT(Fields(heroes->PlayerGirls(), &DictHeroHeroModel::id), ElementsAre("g1"));
    // The class plays no part here: m1 with class 0 is listed, and g1 is left out for its
    // init_select of 0.
    EXPECT_THAT(Fields(heroes->GetInistSelectHeros(), &DictHeroHeroModel::id), ElementsAre("h1", "m1"));
}

TEST(HeroTables, AHerosSkillsAreItsOwnRowsElseItsDefaultSkills) {
    // The lookup in the hero table needs rows of the skill table, so both are loaded into one
    // registry. It is a local object, separate from the shared instance, and LoadBytes fills the
    // two tables without a source or the other files.
    DictDataManager registry;
    const auto& heroes = *registry.dictHeroHero;
    registry.dictHeroSkill->LoadBytes(DictFileWriter::Pack(TextOf(DictHeroSkill(),
                                                                  {
                                                                      {{"id", "s2"}, {"hero_id", "h1"}},
                                                                      {{"id", "s1"}, {"hero_id", "h1"}},
                                                                      {{"id", "d1"}, {"hero_id", "nobody"}},
                                                                      {{"id", "d2"}, {"hero_id", "nobody"}},
                                                                  })),
                                      nullptr);
    registry.dictHeroHero->LoadBytes(
        DictFileWriter::Pack(TextOf(DictHeroHero(),
                                    {
                                        {{"id", "h1"}, {"default_skill", "d1"}},
                                        {{"id", "h2"}, {"default_skill", "d2&&&&gone&&d1"}},
                                    })),
        nullptr);
    ::test::LogCapture log;
    // A hero with skill rows of its own gets those in file order; its default d1 isn't added.
    EXPECT_THAT(Fields(heroes.GerHeroSKillModels("h1"), &DictHeroSkillModel::id), ElementsAre("s2", "s1"));
    // No skill row names h2, so its default_skill cell is split into d2, gone and d1, with the
    // empty part dropped. The unknown id is logged and skipped, and the order of the cell is kept.
    EXPECT_THAT(Fields(heroes.GerHeroSKillModels("h2"), &DictHeroSkillModel::id), ElementsAre("d2", "d1"));
    EXPECT_EQ(&heroes.GerHeroSKillModels("h2"), &heroes.GerHeroSKillModels("h2"));
    EXPECT_THAT(heroes.GerHeroSKillModels("h9"), IsEmpty());
    // The list for h2 was asked for three times but gone is logged once: the first result is
    // stored, and later calls don't search again. The unknown hero h9 adds its own line.
    EXPECT_THAT(log.Errors(), ElementsAre("error id:gone", "error id:h9"));
}

TEST(HeroTables, TheMainHerosRowIsWrittenThroughItsOneAccessor) {
    auto heroes = With<DictHeroHero>({{{"id", "main"}, {"name", "无名"}}});
    // The write goes to the stored row itself, so an ordinary GetModel sees the new name
    // afterwards.
    heroes->GetMainHeroModelToWrite("main")->name = "李逍遥";
    EXPECT_EQ(heroes->GetModel("main")->name, "李逍遥");
}

TEST(HeroTables, LevelAndStarRowsAreFoundByQualityAndLevel) {
    ::test::LogCapture log;
    const auto levels = Loaded<DictHeroHeroLev>("id\tlevel\tquality\texp\n1\t12\t3\t500\n2\t5\t-1\t7\n");
    EXPECT_EQ(levels->GetModelByHeroQulityAndLevel(3, 12)->exp, 500);
    // Quality comes first and level second. Swapping them asks for quality 12 at level 3, which
    // has no row.
    EXPECT_FALSE(levels->GetModelByHeroQulityAndLevel(12, 3));
    EXPECT_EQ(levels->GetModelByHeroQulityAndLevel(-1, 5)->exp, 7);
    // Two of the three lookups hit and one missed, yet nothing is logged: a missing level row is
    // silent, while a missing star row below logs its quality and star.
    EXPECT_THAT(log.Errors(), IsEmpty());

    const auto stars = Loaded<DictHeroHeroStar>("id\tstar\tquality\tsuipian\tcost_coin\n1\t2\t3\t10\t100\n");
    EXPECT_EQ(stars->GetModelByHeroQulityAndStar(3, 2)->suipian, 10);
    EXPECT_FALSE(stars->GetModelByHeroQulityAndStar(3, 7));
    EXPECT_THAT(log.Errors(), ElementsAre("q:3s:7 not exist"));
}

TEST(HeroTables, StarBonusesAreFoundByOwnerAndByReceiver) {
    const auto bonuses = With<DictHeroStarAbility>({
        {{"id", "a"}, {"hero_id", "h1"}, {"advance_heros", "h2&&h3&&h2"}},
        {{"id", "b"}, {"hero_id", "h1"}, {"advance_heros", ""}},
        {{"id", "c"}, {"hero_id", "h2"}, {"advance_heros", "h3"}},
    });
    EXPECT_THAT(Fields(bonuses->GetModelByAdvanceHeroId("h3"), &DictHeroStarAbilityModel::id), ElementsAre("a", "c"));
    // Row a names h2 twice among its receivers and is listed twice for it; repeated receivers
    // aren't merged.
    EXPECT_THAT(Fields(bonuses->GetModelByAdvanceHeroId("h2"), &DictHeroStarAbilityModel::id), ElementsAre("a", "a"));
    EXPECT_THAT(Fields(bonuses->GetModelByHero("h1"), &DictHeroStarAbilityModel::id), ElementsAre("a", "b"));
    // The row owner h1 receives nothing, so both calls miss, and both lookups return the same
    // empty list.
    EXPECT_EQ(&bonuses->GetModelByHero("nobody"), &bonuses->GetModelByAdvanceHeroId("h1"));
}

TEST(HeroTables, SpeechLinesKeepFileOrderAndHeroesWithoutLinesShareOneEmptyList) {
    const auto says = Loaded<DictHeroHeroSay>("id\thero_id\tsay_some\tsay_audio\n2\th1\tb\t\n1\th1\ta\tv\n");
    // Row 2 stands before row 1 in the file, and its line b comes first.
    EXPECT_THAT(Fields(says->GetModels("h1"), &DictHeroHeroSayModel::say_some), ElementsAre("b", "a"));
    EXPECT_EQ(&says->GetModels("h8"), &says->GetModels("h9"));
    EXPECT_EQ(DictHeroHeroTypeEnumString::vlas.size(), 5u);
    EXPECT_EQ(DictHeroHeroTypeEnumString::vlas[0], "jingu");
    EXPECT_EQ(DictHeroHeroClassEnumString::vlas[2], "hero");
}

TEST(SkillTables, FormulaStepsComeByOrderAndSkillsByOwnerInFileOrder) {
    const auto steps = With<DictHeroSkillCalculate>({
        {{"id", "x3"}, {"gongshi", "f"}, {"order", "3"}},
        {{"id", "x1"}, {"gongshi", "f"}, {"order", "1"}},
        {{"id", "y1"}, {"gongshi", "g"}, {"order", "1"}},
        {{"id", "x2"}, {"gongshi", "f"}, {"order", "2"}},
    });
    // The file gives 3, 1, 2 for formula f, and the order column sorts them. The step of formula g
    // stays out of the group.
    EXPECT_THAT(Fields(steps->GetModels("f"), &DictHeroSkillCalculateModel::id), ElementsAre("x1", "x2", "x3"));
    EXPECT_EQ(&steps->GetModels("none"), &steps->GetModels("other"));

    const auto skills = With<DictHeroSkill>({{{"id", "b"}, {"hero_id", "h"}, {"dmg_factor_lev", "0.25"}},
                                             {{"id", "a"}, {"hero_id", "h"}},
                                             {{"id", "e"}, {"hero_id", ""}}});
    EXPECT_THAT(Fields(skills->GetModels("h"), &DictHeroSkillModel::id), ElementsAre("b", "a"));
    // A skill without an owner isn't dropped: it is grouped under the empty id like under any
    // other.
    EXPECT_THAT(Fields(skills->GetModels(""), &DictHeroSkillModel::id), ElementsAre("e"));
    // Reads a numeric field by its column name in place of the C++ member.
    EXPECT_EQ(ReadNumberColumn(*skills->GetModel("b"), "dmg_factor_lev"), 0.25);
    EXPECT_EQ(DictHeroSkillReleaseSelectEnumString::vlas.size(), 22u);
    EXPECT_EQ(DictHeroSkillReleaseSelectEnumString::vlas[13], "SAME");
    EXPECT_EQ(DictHeroExportPropEnumString::vlas.size(), 32u);
    // This enum counts from 1, so the name of a value stands one place lower in the array.
    EXPECT_EQ(DictHeroExportPropEnumString::vlas[static_cast<int>(DictHeroExportPropEnum::MISS) - 1], "MISS");
}

TEST(EquipTables, GroupsKeepFileOrderAndMissesShareTheEmptyList) {
    // The third row repeats the id e1 with other values. The first row with an id wins, and the
    // repeat must not show up in the groups either. The fourth row spells its origin as a name
    // where the others use a number.
    const auto equips = With<DictEquipEquip>({
        {{"id", "e1"}, {"qulity", "12"}, {"from", "4"}, {"suit_equip_type", "s1"}},
        {{"id", "e2"}, {"qulity", "13"}, {"from", "4"}, {"suit_equip_type", ""}},
        {{"id", "e1"}, {"qulity", "15"}, {"from", "0"}, {"suit_equip_type", "s1"}},
        {{"id", "e3"}, {"qulity", "12"}, {"from", "equip_val"}, {"suit_equip_type", "s1"}},
    });
    // The number 4 stands for equip_val here. Row e3, whose cell holds the name itself, isn't
    // found under it.
    EXPECT_THAT(Fields(equips->GetModelsByFrom(DictEquipEquipFromEnum::equip_val), &DictEquipEquipModel::id),
                ElementsAre("e1", "e2"));
    EXPECT_THAT(Fields(equips->GetModelsByQulity(12), &DictEquipEquipModel::id), ElementsAre("e1", "e3"));
    EXPECT_THAT(Fields(equips->GetSuitEquips("s1"), &DictEquipEquipModel::id), ElementsAre("e1", "e3"));
    // Equipment without a suit type isn't grouped, so e2 can't be reached through an empty one.
    EXPECT_THAT(equips->GetSuitEquips(""), IsEmpty());
    // Both calls miss: quality 15 stood just in the dropped repeat of e1, and S1 differs from s1
    // by case. The equal addresses show the one empty list they share.
    EXPECT_EQ(&equips->GetModelsByQulity(15), &equips->GetSuitEquips("S1"));
    EXPECT_EQ(DictEquipEquipTypeEnumString::vlas.size(), 11u);
    EXPECT_EQ(EnumFromName<DictEquipWeaponTypeEnum>("wand"), DictEquipWeaponTypeEnum::wand);
}

TEST(EquipTables, StarRowsAreFoundByPositionAmongTheQualitysLevels) {
    const auto stars = Loaded<DictEquipEquipStar>(
        "id\tlevel\tqulity\tcost\tcost_self_num\n1\t2\t3\t\t0\n2\t1\t3\t\t0\n3\t5\t3\tr1\t1\n4\t1\t4\t\t0\n");
    // The second argument is a position counted from 1 among the quality's levels in ascending
    // order, not a level. Quality 3 has levels 2, 1 and 5, so position 1 is level 1 (id 2),
    // position 2 is level 2 (id 1) and position 3 is level 5.
    EXPECT_EQ(stars->GetModelByQulityStar(3, 1)->id, 2);
    EXPECT_EQ(stars->GetModelByQulityStar(3, 2)->id, 1);
    EXPECT_EQ(stars->GetModelByQulityStar(3, 3)->level, 5);
    // Three levels make 1 to 3 the valid positions; 4 and 0 give no row, as does a quality without
    // rows.
    EXPECT_FALSE(stars->GetModelByQulityStar(3, 4));
    EXPECT_FALSE(stars->GetModelByQulityStar(3, 0));
    EXPECT_FALSE(stars->GetModelByQulityStar(9, 1));
}

TEST(EquipTables, SkillAndSuitLookupsGiveNothingForAnUnknownKey) {
    const auto skills = Loaded<DictEquipEquipSkill>("id\tmain_equip\tequips\tskills\n1\te1\t\ts1\n2\te1\te2\ts1&&s2\n");
    // These lookups return something to test before use, not a shared empty list: dereference the
    // result just after a hit.
    EXPECT_THAT(Fields(*skills->GetModels("e1"), &DictEquipEquipSkillModel::id), ElementsAre(1, 2));
    EXPECT_FALSE(skills->GetModels("e9"));
    const auto suits =
        Loaded<DictEquipSuitEquipAblity>("id\tsuit_equip_id\tcount\tabilityId\nb\ts1\t4\ta2\na\ts1\t2\ta1\n");
    // File order again: the suit's count of 4 comes before 2, so a caller can't take the list as
    // ascending.
    EXPECT_THAT(Fields(*suits->GetModels("s1"), &DictEquipSuitEquipAblityModel::count), ElementsAre(4, 2));
    EXPECT_FALSE(suits->GetModels("s2"));
}

TEST(EquipTables, ExchangeCostsAreFoundByTargetAndByExactCostClass) {
    const auto costs = Loaded<DictEquipEquipCbaCost>(
        "id\tequip_id\tcost_classId\tcost_propId\tcost_objId\tcost_num\n"
        "1\tT\tgood\t\tg1\t5\n2\tT\tplayer\tcoin\t\t1000\n3\tU\tgood\t\tg1\t1\n4\tU\tGood\t\tg2\t1\n5\tV\tequip\t\tT\t1"
        "\n");
    // Searches by what is gained; the kind of cost doesn't matter, so the goods row and the coin
    // row for T both come back.
    EXPECT_THAT(Fields(costs->GetModelsByTargetEquipId("T"), &DictEquipEquipCbaCostModel::id), ElementsAre(1, 2));
    EXPECT_THAT(Fields(costs->GetTargetEquipsFormGoodId("g1"), &DictEquipEquipCbaCostModel::id), ElementsAre(1, 3));
    // The class must read good exactly. Row 4 says Good, and its g2 is therefore not found as a
    // goods cost.
    EXPECT_THAT(costs->GetTargetEquipsFormGoodId("g2"), IsEmpty());
    // The reverse search by spent equipment: T itself is the cost in row 5, whose target is V.
    EXPECT_THAT(Fields(costs->GetTargetEquipsFormEquipId("T"), &DictEquipEquipCbaCostModel::equip_id),
                ElementsAre("V"));
    EXPECT_EQ(&costs->GetModelsByTargetEquipId("none"), &costs->GetTargetEquipsFormEquipId("none"));
}

TEST(GoodTables, GoodsOfAKindComeByQualityThenStarThenIdAsText) {
    const auto goods = With<DictGood>({
        {{"id", "9"}, {"good_type", "baoshi"}, {"qulity", "3"}, {"start", "1"}},
        {{"id", "10"}, {"good_type", "baoshi"}, {"qulity", "3"}, {"start", "1"}},
        {{"id", "7"}, {"good_type", "baoshi"}, {"qulity", "4"}, {"start", "0"}},
        {{"id", "8"}, {"good_type", "baoshi"}, {"qulity", "3"}, {"start", "2"}},
    });
    // Quality sorts downwards, so 7 leads with 4. Among the rows of quality 3 the higher start
    // value comes first, which puts 8 next. The remaining two are equal in both, and their ids
    // compare as text: 10 precedes 9 because the character 1 is smaller than 9.
    EXPECT_THAT(Fields(goods->GetGoodsByType("baoshi"), &DictGoodModel::id), ElementsAre("7", "8", "10", "9"));
    EXPECT_THAT(goods->GetGoodsByType("Baoshi"), IsEmpty());

    const auto chests = Loaded<DictGoodBaoxiang>(
        "id\tgood_id\tclass_id\tprop_id\tobj_id\tobj_num\nb\tc1\tplayer\tcoin\t\t5\na\tc1\tgood\t\tg1\t1\n");
    // Chest contents aren't sorted: b stands before a as in the file.
    EXPECT_THAT(Fields(chests->GetModels("c1"), &DictGoodBaoxiangModel::id), ElementsAre("b", "a"));
    EXPECT_EQ(&chests->GetModels("c2"), &chests->GetModels("c3"));
    EXPECT_EQ(DictGoodTypeEnumString::vlas.size(), 14u);
}

TEST(NormalAttributeData, AbilityAndEquipmentRowsAddTheirOwnFields) {
    // Fields not named here hold sample cells and may add amounts of their own, so the checks
    // below compare with a saved total wherever the value isn't set here. The fractions 0.5 and
    // 0.25 are exact in binary, which lets sums of them be compared with ==.
    const auto abilities = With<DictAbility>({{{"id", "a"}, {"phy_attack", "10"}, {"unxuruo", "0.5"}}});
    const auto equips = With<DictEquipEquip>(
        {{{"id", "e"}, {"phy_attack", "7"}, {"weapon_facor", "3"}, {"crit_radio", "0.25"}, {"attack_lev", "100"}}});
    NormalAttributeData total(abilities->GetModel("a").Get());
    EXPECT_EQ(total.phy_attack, 10);
    EXPECT_EQ(total.weaponFactor, 0);
    // Ability rows carry no weapon factor. Setting 2 by hand shows that adding one leaves the
    // field alone and doesn't reset it to 0.
    total.weaponFactor = 2;
    total.Add(abilities->GetModel("a").Get());
    EXPECT_EQ(total.weaponFactor, 2);
    // The same ability has now been counted twice, 0.5 + 0.5.
    EXPECT_EQ(total.unxuruo, 1.0);

    // A copy to compare with, since total goes on changing below.
    const NormalAttributeData before = total;
    total.Add(equips->GetModel("e").Get());
    // Two abilities of 10 and the equipment's 7.
    EXPECT_EQ(total.phy_attack, 27);
    // The 2 set by hand plus 3 from the row's weapon_facor column, which feeds this differently
    // spelt field.
    EXPECT_EQ(total.weaponFactor, 5);
    EXPECT_EQ(total.crit_radio, before.crit_radio + 0.25);
    // Equipment rows don't contribute to this field, so it keeps the value the abilities gave it.
    EXPECT_EQ(total.sward_weapon_facor, before.sward_weapon_facor);

    NormalAttributeData equipOnly;
    equipOnly.Add(equips->GetModel("e").Get());
    // Des takes another total away field by field. Collecting the equipment in an object that
    // starts from zero gives exactly the amounts added above, so the subtraction leads back to the
    // saved state.
    total.Des(equipOnly);
    EXPECT_EQ(total, before);

    // The cast chooses the overload for ability rows, as a bare nullptr would fit the equipment
    // one equally well. A null row adds nothing.
    total.Add(static_cast<const DictAbilityModel*>(nullptr));
    EXPECT_EQ(total, before);
    total.Reset();
    EXPECT_EQ(total, NormalAttributeData());
    EXPECT_EQ(NormalAttributeData::kColumnCount, 30);
}

}  // namespace
}  // namespace PELQ
