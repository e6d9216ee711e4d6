/*
 * Feeds short hand-written texts to the task, guide, player, shop, quest, reward and system tables
 * and checks what their lookups return. Loaded packs a text and loads it into a fresh table;
 * Fields then reduces a returned row list to one column, so an expectation pins both which rows
 * came back and their order. Much of this is about which order a table promises, file order or a
 * sort column, and how a miss shows: an empty list, a false result or a log line. Where log lines
 * are checked, the LogCapture is made before the load, so lines written while loading count too.
 */
#include <gmock/gmock.h>

#include "data/CaveTables.h"
#include "data/GuideTables.h"
#include "data/PlayerTables.h"
#include "data/QuestTables.h"
#include "data/RecruitTables.h"
#include "data/RewardTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SystemTables.h"
#include "data/TaskTable.h"
#include "tests/data/LoadedTable.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using test::Fields;
using test::Loaded;
using testing::ElementsAre;
using testing::IsEmpty;

// Sixteen columns, in the order TaskRow writes its cells; a column added or moved here has to be
// matched in the format string there.
constexpr std::string_view kTaskHeader =
    "id\tactivity\ttrigger_enum\ttask_type\ttarget_class\tclass_id\tprop_id\tobj_id\tobj_num\torder\ttitle\tdetail\t"
    "rewards\tgroup\taction_type\taction_params\n";

// Fills the five cells the chain logic depends on and leaves the rest empty, apart from activity 0
// and obj_num 1, since an integer cell left empty would log an error.
std::string TaskRow(std::string_view id, int trigger, std::string_view type, int order, std::string_view group) {
    return fmt::format("{}\t0\t{}\t{}\t\t\t\t\t1\t{}\t\t\t\t{}\t\t\n", id, trigger, type, order, group);
}

// Groups are listed by first appearance in the file, while the tasks inside a group are sorted by
// order: m3, m1, m2 come back as m1, m2, m3. A chain's tab follows the type of its first task
// after sorting, so gm stays a main chain although m2 is of type day.
TEST(TaskTable, ChainsComeByOrderAndTheirFirstTaskDecidesTheTab) {
    ::test::LogCapture log;
    const auto tasks = Loaded<DictRewardTask>(
        std::string(kTaskHeader) + TaskRow("m3", 1, "main", 3, "gm") + TaskRow("d1", 1, "day", 1, "gd") +
        TaskRow("m1", 1, "main", 1, "gm") + TaskRow("m2", 1, "day", 2, "gm") + TaskRow("c1", 2, "main", 1, "gc") +
        TaskRow("x1", 1, "weekly", 1, "gx") + TaskRow("s1", 1, "menpai", 1, "gs"));
    std::vector<std::string> groups;
    for (const auto& [group, chain] : tasks->TaskDict()) groups.push_back(group);
    EXPECT_THAT(groups, ElementsAre("gm", "gd", "gc", "gx", "gs"));
    EXPECT_THAT(Fields(*tasks->TaskDict().Find("gm"), &DictRewardTaskModel::id), ElementsAre("m1", "m2", "m3"));

    // Group gc also starts with a main task, but its trigger is 2, so it reaches neither the main
    // nor the day tab and logs nothing. Group gx has trigger 1 and an unknown type, which is
    // logged; it still stays in TaskDict.
    EXPECT_EQ(tasks->mainTaskDict().size(), 1u);
    // The tab map holds a pointer to the chain inside TaskDict, not a copy, so it is valid only as
    // long as that chain stays in place.
    EXPECT_EQ(*tasks->mainTaskDict().Find("gm"), &*tasks->TaskDict().Find("gm"));
    EXPECT_TRUE(tasks->dayTaskDict().Contains("gd"));
    EXPECT_TRUE(tasks->menpaiTaskDict().Contains("gs"));
    EXPECT_FALSE(tasks->dayTaskDict().Contains("gc"));
    EXPECT_THAT(log.Errors(), ElementsAre("error type:weekly id:x1"));
    EXPECT_EQ(DictRewardTaskTriggerEnumString::vlas[0], "reward_check");
}

TEST(TaskTable, AnEmptyTableGivesFourEmptyMaps) {
    const auto tasks = Loaded<DictRewardTask>(kTaskHeader);
    EXPECT_TRUE(tasks->TaskDict().empty());
    EXPECT_TRUE(tasks->mainTaskDict().empty());
}

// Dict() iterates in file order, 30 before 10, so it must not be replaced by a map sorted on the
// key.
TEST(GuideTables, UnitsKeepFileOrderWhateverTheirIds) {
    const auto units = Loaded<DictGuideUnit>(
        "guide_unit_id\tguide_steps\tkey_steps\tequip_unit_ids\tcanJump\tdesc\n30\t1&&2\t\t\t0\t\n10\t3\t3\t30\t0\t\n");
    std::vector<int> ids;
    for (const auto& [id, row] : *units->Dict()) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(30, 10));
    EXPECT_THAT(units->GetModel(10)->equip_unit_ids, ElementsAre(30));
}

// Two rows share the key coin under the numbers 1 and 2. The text lookup gives the later one, 铜钱,
// while number 1 still reaches 金币, so the two indexes have to be kept apart.
TEST(PlayerTables, PropsAreFoundByNumberOrByKeyTheLaterRowWinningAKey) {
    ::test::LogCapture log;
    const auto props = Loaded<DictPlayerProp>(
        "classId\tid\tpropName\ticon\tdrop\tdetail\tqulity\tfromIds\n"
        "1\tcoin\t金币\t\t\t\t10\t\n1310\tmenpai_boss_coin\t\t\t\t\t10\t\n2\tcoin\t铜钱\t\t\t\t10\t\n");
    EXPECT_EQ(props->GetModel("coin")->propName, "铜钱");
    EXPECT_EQ(props->GetModel("coin").Get(), props->GetModel("coin").Get());
    EXPECT_EQ(props->GetModel(1)->propName, "金币");
    // The row's number is 1310 but its name stands at index 13 of vlas, so the enum lookup has to
    // go through the name, not the number.
    EXPECT_EQ(props->GetModel(DictPlayerPropEnum::menpai_boss_coin)->id, "menpai_boss_coin");
    EXPECT_FALSE(props->GetModel("gold"));
    EXPECT_THAT(log.Errors(), ElementsAre("error id:gold"));

    EXPECT_EQ(DictPlayerPropEnumString::vlas.size(), 89u);
    EXPECT_EQ(DictPlayerPropEnumString::vlas[13], "menpai_boss_coin");
    EXPECT_EQ(DictPlayerPropEnumString::vlas[32], "player_share_count");
    // The last name has index 88 and MAX_COUNT is 89, the size of vlas, so the enum values and the
    // name list must grow together.
    EXPECT_EQ(static_cast<int>(DictPlayerPropEnum::app_version_id), 88);
    EXPECT_EQ(static_cast<int>(DictPlayerPropEnum::MAX_COUNT), 89);
    EXPECT_EQ(DictClassEnumString::vlas.size(), 74u);
    EXPECT_EQ(DictMenpaiMenpaiDataEnumString::vlas.size(), 41u);
}

// A lookup before any load gives a false result and logs the table's name instead of the id that
// was asked for.
TEST(PlayerTables, ThePropTableLogsItsNameBeforeLoading) {
    const ::test::LogCapture log;
    const DictPlayerProp props;
    EXPECT_FALSE(props.GetModel("coin"));
    EXPECT_THAT(log.Errors(), ElementsAre("DictPlayerProp m_dict Is Null"));
}

TEST(GroupedLookups, KeepFileOrderOrSortWhereTheirTableSaysSo) {
    const auto ladder = Loaded<DictShopTypeFreshCost>(
        "id\tshopType\tnum\tcost\thuobi\n1\t1\t3\t30\truby\n"
        "2\t1\t1\t10\truby\n3\t1\t2\t20\truby\n");
    // The rows stand in the file with num 3, 1, 2; sorting by num puts their costs in the order
    // 10, 20, 30.
    EXPECT_THAT(Fields(ladder->GetModels(1), &DictShopTypeFreshCostModel::cost), ElementsAre(10, 20, 30));
    // Shop type 2 has no rows, yet both calls return the same object: a miss gives a lasting list
    // by reference, not a temporary.
    EXPECT_EQ(&ladder->GetModels(2), &ladder->GetModels(2));

    const auto wares = Loaded<DictShopNormal>(
        "id\tclass_id\tprop_id\tobj_id\tnum\thuobi\tcost\tshop_type\tshop_limiteds\n"
        "9\tgood\t\tg\t1\tcoin\t5\t1\t\n-1\tgood\t\tg\t1\tcoin\t5\t1\t\n3\tgood\t\tg\t1\tcoin\t5\t2\t\n");
    // File order holds here, with 9 before -1, and a negative id is an ordinary key. Row 3 belongs
    // to shop type 2 and is left out.
    EXPECT_THAT(Fields(wares->GetModels(1), &DictShopNormalModel::id), ElementsAre(9, -1));

    const auto shops = Loaded<DictShopType>(
        "classId\theroId\tname\thuobi\ticon\tautoFreshTime\tdefault_show\n"
        "1\th\ta\tcoin\t\t8\t1\n2\th\tb\tcoin\t\t8\t0\n3\th\tc\tcoin\t\t8\t2\n");
    // Any default_show other than 0 counts as shown: the values 1, 0, 2 keep shops 1 and 3.
    EXPECT_THAT(Fields(shops->getDefaultShowList(), &DictShopTypeModel::classId), ElementsAre(1, 3));

    const auto signs = Loaded<DictRewardSign>(
        "id\tmonth\tday\tclass_id\tprop_id\tobj_id\tobj_num\n"
        "1\t2\t3\tplayer\tcoin\t\t1\n2\t2\t1\tplayer\tcoin\t\t2\n");
    // The days stay as the file has them, 3 before 1, so a caller that needs calendar order must
    // sort for itself.
    EXPECT_THAT(Fields(signs->GetModels(2), &DictRewardSignModel::day), ElementsAre(3, 1));
    EXPECT_THAT(signs->GetModels(13), IsEmpty());

    // The column name zhaomu_type is split across the two literals, which the compiler joins.
    const auto items = Loaded<DictZhaomuZhaomuDropItem>(
        "id\tclassId\tpropId\tobj_id\tdrop_radiu\tten_must\tzhaomu_"
        "type\n5\thero\t\th1\t1\t0\t2\n4\thero\t\th2\t1\t1\t2\n");
    EXPECT_THAT(Fields(items->GetModelsByType(2), &DictZhaomuZhaomuDropItemModel::id), ElementsAre(5, 4));
    // Two different missing types share one empty list, so its address says nothing about which
    // type was asked for.
    EXPECT_EQ(&items->GetModelsByType(7), &items->GetModelsByType(8));

    const auto caves = Loaded<DictPlayerDongfuCanwu>(
        "id\tdongfu_type\tname\torder\tqulity\tcanwu_detail\tproduce_detail\tworkpiece_ratio\tclassId\tporpId\tobjId\t"
        "num\tcost_xiuwei_val\tcanwu_cost_days\tcanwu_custom_tasks\tcanwu_need_goodId\tword\n"
        "b\tfuqin\tn\t2\t0\t\t\t2\tplayer\tcoin\t\t73\t0\t0\t\t\t\na\tfuqin\tn\t1\t0\t\t\t2\tplayer\tcoin\t\t73\t0\t0\t"
        "\t\t\n");
    // The order column is 2 for b and 1 for a, and this lookup ignores it.
    EXPECT_THAT(Fields(caves->getListByCanwuType(DongfuType::fuqin), &DictPlayerDongfuCanwuModel::id),
                ElementsAre("b", "a"));
    // The enum and its text reach the same group, and repeated calls return the same storage
    // rather than a newly built list.
    EXPECT_EQ(caves->getListByCanwuType("fuqin").data(), caves->getListByCanwuType("fuqin").data());
    EXPECT_THAT(caves->getListByCanwuType("fuqing"), IsEmpty());
}

TEST(QuestTables, StoryLinesComeByOrderAndAnUnknownStoryIsLogged) {
    ::test::LogCapture log;
    const auto lines = Loaded<DictRenwuStory>(
        "id\tstoryId\torderId\tname\theroId\tcontent\tisRight\n"
        "a\ts1\t2\t\tplayer\t二\t0\nb\ts2\t1\t\th1\t甲\t0\n"
        "c\ts1\t1\t\th1\t一\t0\nd\ts1\t3\t\th1\t三\t0\n");
    // Sorted by orderId: c has 1, a has 2 and d has 3, which reads 一, 二, 三.
    EXPECT_THAT(Fields(lines->GetModels("s1"), &DictRenwuStoryModel::content), ElementsAre("一", "二", "三"));
    EXPECT_THAT(Fields(lines->GetModels("s2"), &DictRenwuStoryModel::id), ElementsAre("b"));
    EXPECT_THAT(lines->GetModels("s9"), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("DictRenwuStory indexId:s9"));

    // Cleared so that the last check sees the detail table's lines alone. That table also sorts by
    // order, but a missing sub_id gives an empty list without a log line, unlike a missing story.
    log.Clear();
    const auto details = Loaded<DictRenwuSubDetail>("id\tname\tsub_id\torder\tcontent\nx\t\tq\t2\tb\ny\t\tq\t1\ta\n");
    EXPECT_THAT(Fields(details->GetModels("q"), &DictRenwuSubDetailModel::id), ElementsAre("y", "x"));
    EXPECT_THAT(details->GetModels("none"), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(RewardTables, UnknownRewardAndSourceIdsAreLoggedAndSkipped) {
    ::test::LogCapture log;
    const auto rewards = Loaded<DictReward>(
        "id\tclass_id\tprop_id\tobj_id\tobj_num\nr1\tplayer\tcoin\t\t100\n"
        "r2\tgood\t\tg1\t2\n");
    // The result follows the order of the ids asked for, not the file's, and an id asked for twice
    // comes back twice.
    EXPECT_THAT(Fields(rewards->GetModels({"r2", "gone", "r1", "r2"}), &DictRewardModel::id),
                ElementsAre("r2", "r1", "r2"));
    EXPECT_THAT(rewards->GetModels({}), IsEmpty());

    const auto sources = Loaded<DictSystemGetItemFrom>(
        "id\tname\tdesc\taction_type\taction_params\n"
        "normal_copy_get\t\t副本\topen_ui\tx\n");
    // The single row is found through kEveryItem, so that constant has to equal the row's id,
    // normal_copy_get.
    EXPECT_THAT(Fields(sources->GetModels({"lost", std::string(DictSystemGetItemFrom::kEveryItem)}),
                       &DictSystemGetItemFromModel::desc),
                ElementsAre("副本"));
    EXPECT_THAT(log.Errors(), ElementsAre("error id:gone", "error id:lost"));
}

// A missing id and a text that is no number both read as nullopt, and the log line tells them
// apart. ReadText does no conversion, so "five" is returned without a further line.
TEST(SystemTables, AConfigurationValueIsReadOnlyWhenItIsANumber) {
    ::test::LogCapture log;
    const auto config = Loaded<DictSystemConfig>(
        "id\tval\tvals\nmaxHeroLevel\t120\t\nmaxEquipStar\tfive\t\n"
        "battle_shuxin2hp\t1.25\t\ninit_jiyuan_val\t5000000000\t\n");
    EXPECT_EQ(config->ReadInt("maxHeroLevel"), 120);
    EXPECT_EQ(config->ReadInt("maxEquipStar"), std::nullopt);
    EXPECT_EQ(config->ReadInt("maxHeroStar"), std::nullopt);
    // 1.25 has an exact float value, so plain equality holds here.
    EXPECT_EQ(config->ReadFloat("battle_shuxin2hp"), 1.25f);
    // 5000000000 is above 2147483647, the largest 32-bit int, so this value needs ReadLong.
    EXPECT_EQ(config->ReadLong("init_jiyuan_val"), 5000000000LL);
    EXPECT_EQ(config->ReadText("maxEquipStar"), "five");
    EXPECT_THAT(log.Errors(), ElementsAre("DictSystemConfig: the value \"five\" of \"maxEquipStar\" is not a number",
                                          "error id:maxHeroStar"));
}

// The index is built on lower-cased names, so MainPage and mainpage fall into one group in file
// order. The argument is not lower-cased: callers must do that, or "MainPage" misses. A miss is a
// false result here, not an empty list, so it must be tested before it is dereferenced.
TEST(SystemTables, TemplateImagesAreFoundByTheLowerCasedTemplateName) {
    const auto images = Loaded<DictSystemUiAutoLoad>(
        "id\tprefabName\tatlasOrRawName\ttype\tpath\tspriteNameOrTexPath\n"
        "1\tMainPage\tui\tatlas\tbg\tx\n2\tmainpage\tui\ttexture\ticon\ty\n3\tOther\tui\tatlas\tbg\tz\n");
    EXPECT_THAT(Fields(*images->GetModels("mainpage"), &DictSystemUiAutoLoadModel::id), ElementsAre(1, 2));
    EXPECT_FALSE(images->GetModels("MainPage"));
    EXPECT_FALSE(images->GetModels("nothing"));
}

}  // namespace
}  // namespace PELQ
