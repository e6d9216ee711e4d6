/*
 * Proves the lint from both sides: unbroken content must give no fault, and content with a planted
 * break must give the fault that its case expects. The fixture copies tables and templates into a
 * temporary folder, Plant edits a copy in place, Run lints the folder, and ExpectFault searches
 * the joined report. Most cases are rows of data that a parameterized test walks through, so a new
 * case is usually one new row. The last test stands apart and loads the packed tables of the build
 * through the process-wide registry.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "data/DictDataManager.h"
#include "tools/lint/Lint.h"

namespace PELQ {
namespace {

namespace fs = std::filesystem;

// Joins the report into one string, a line per fault, which serves both as the text that
// ExpectFault searches and as the message of a failed check. A report without faults gives an
// empty string. The line break after each fault keeps an expected text from matching across two of
// them.
std::string AllFaults(const LintReport& report) {
    std::string text;
    for (const auto& fault : report.Faults()) text += fault.Text() + "\n";
    return text;
}

/// A copy of the shipped table and template sources that a test may break.
class LintTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test and calls this before the test's body, so a planted
    // break stays in that test's folder and the shipped sources are only read. The price is a full
    // copy for each case.
    void SetUp() override {
        base::SetLogEcho(false);
        // Both folders land flat in one, so Plant finds the generated tables beside the others.
        // copy_file without options throws when the target exists, so a table name may stand in
        // only one of the two folders.
        for (const fs::path& folder : {fs::path(CLOUDSTAIR_TABLE_SOURCES), fs::path(CLOUDSTAIR_CURVE_TABLES)}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                // The loop does not descend into subfolders, and files with another extension stay
                // behind.
                if (entry.path().extension() == ".tsv")
                    fs::copy_file(entry.path(), folder_.Path() / entry.path().filename());
            }
        }
        // The recursive option brings the subfolders along; without it only the files directly
        // below the templates would be copied, and a case such as ui:pages/uibox/NetMask.xml would
        // find nothing to edit.
        fs::copy(CLOUDSTAIR_TEMPLATE_SOURCES, Templates(), fs::copy_options::recursive);
    }

    // Plant writes below this path and Run hands the same path to the lint, so an edited template
    // is the one that gets checked. The folder need not exist beforehand, because the copy in
    // SetUp creates it.
    fs::path Templates() const { return folder_.Path() / "ui"; }

    /// Replaces the first `from` in a source, or every one, with `to`: a table by its name (a generated one after
    /// "curves:"), or a template by its path below the templates after "ui:".
    void Plant(std::string source, const std::string& from, const std::string& to, bool everywhere = false) {
        // The prefix only tells the reader where a table comes from. Its 7 characters are cut, so
        // curves:dict_player_level becomes dict_player_level.tsv in the folder, while
        // ui:pages/uibox/NetMask.xml loses 3 characters and becomes ui/pages/uibox/NetMask.xml.
        if (source.starts_with("curves:")) source = source.substr(7);
        const fs::path path =
            source.starts_with("ui:") ? Templates() / source.substr(3) : folder_.Path() / (source + ".tsv");
        std::string text = base::ReadFile(path).value();
        // The first match in the file wins, so `from` must carry enough of its row to be met there
        // first. A leading line break ties it to the first column: "\n18\t" matches the row with
        // the id 18, but neither 118 nor an 18 in a later cell. Find and size both count bytes, so
        // Chinese text is matched and replaced whole.
        std::size_t at = text.find(from);
        // An ASSERT leaves only this function, so the calling test still goes on to its own
        // checks. When the content changes and a case's `from` no longer occurs, this message
        // comes first and explains the missing fault reported after it.
        ASSERT_NE(at, std::string::npos) << from << " is not in " << source;
        do {
            text.replace(at, from.size(), to);
            // The search resumes behind the inserted text, so a replacement that contains `from`
            // is not replaced again. Turning every "a" of "aba" into "aa" gives "aabaa" and stops;
            // resuming at the old position would find the inserted text without end.
            at = text.find(from, at + to.size());
        } while (everywhere && at != std::string::npos);
        // Binary mode writes the line ends just as they stand in the text, on Windows too. The
        // stream is a temporary that closes at the end of the statement, so the file is complete
        // before the lint opens it.
        std::ofstream(path, std::ios::binary) << text;
    }

    /// Runs the lint and expects a fault with `expected` in its text, and every fault to name its file and line.
    void ExpectFault(const std::string& expected) {
        // One edit can break several rules at once, since a renamed id also leaves its old
        // references dangling. The joined text lets the expected fault stand anywhere among the
        // others, and further faults do not fail the test.
        const std::string faults = AllFaults(Run());
        EXPECT_NE(faults.find(expected), std::string::npos) << "expected \"" << expected << "\" in\n" << faults;
        // Looks for a table or template name followed by a colon, the start of a place such as
        // dict_good.tsv:2. It is satisfied by one such place in the whole text, so a case that
        // cares about the exact line has to put it into its expected text.
        EXPECT_TRUE(faults.find(".tsv:") != std::string::npos || faults.find(".xml:") != std::string::npos)
            << "no fault names a line:\n"
            << faults;
    }

    // Tables and templates come from the temporary copy, the assets from the real asset folder. A
    // test can therefore break a reference, as MissingSprite does by naming good-999, but not the
    // atlas that it points to. Each call reads the folder's present state, so edits have to be
    // planted before it.
    LintReport Run() { return RunLint({{folder_.Path()}, base::AssetFolder(), Templates()}); }

    base::TemporaryFolder folder_;
};

// The baseline for the planted cases: as the untouched copy gives no fault, a fault found after an
// edit comes from that edit. When this test fails, look here first, because the planted cases then
// start from content that is already at fault.
TEST_F(LintTest, ShippedContentIsClean) {
    const LintReport report = Run();
    EXPECT_TRUE(report.Clean()) << AllFaults(report);
}

// One edit and the fault it must cause. The members are plain pointers to string literals, which
// live as long as the program, so gtest may copy the rows freely into its parameters.
struct PlantedFault {
    // Becomes the last part of the test's name, so it has to be unique among the rows and made of
    // letters and digits only, as gtest demands.
    const char* name;
    // The source in the form that Plant takes, with its "curves:" or "ui:" prefix where one
    // applies.
    const char* table;
    // Has to match the source byte for byte, tabs included. An edit may reach over several cells
    // to single out one row, as AttackWithCooldown does to change only the last number it quotes
    // from 0 to 3.
    const char* from;
    // A replacement within a table row keeps the number of tabs, or the later cells would slip
    // into other columns. EmptyNumberCell turns "\t10\t" into "\t\t", which empties the cell but
    // leaves the column in place. A line break in the text adds a row instead, as in
    // RecipeLongerThanTheForge.
    const char* to;
    // Any part of a fault's text. Where it starts with a place, the line counts from 1 and
    // includes the header, so dict_good.tsv:2 is the first row of data. SkillLevelGap shows how
    // edit and text belong together: the id 5 becomes 500, so the ladder jumps from 4 and the lint
    // reports a gap at 5.
    const char* expected;
    // Needed where a single untouched row would still satisfy the rule. NothingBuildable must
    // lower all matching rows from 4 to 1, because one piece left at 4 is enough for some
    // equipment to be buildable. It stands last with a default so that the other rows can leave it
    // out.
    bool everywhere = false;
};

// Each case breaks one thing that the game relies on; the lint must name the file, the line and the fault.
const PlantedFault kPlantedFaults[] = {
    {"EmptyNumberCell", "dict_good", "\tyaoshui\tgood-18\t10\t", "\tyaoshui\tgood-18\t\t",
     "dict_good.tsv:2: the number cell qulity is empty"},
    {"IdWithSeparator", "dict_reward", "r1\t", "r#1\t", "holds one of"},
    {"MissingSkillRow", "dict_hero_hero", "hero-1-a\t1001", "hero-1-x\t1001", "default_skill names hero-1-x"},
    {"MissingSprite", "dict_good", "good-18", "good-999", "the atlas GoodIcon has no sprite good-999"},
    {"MissingTexture", "dict_zhaomu_zhaomu_drop_type", "hero-5", "hero-77", "no texture HeroPic/hero-77"},
    {"MissingFrameSet", "dict_hero_buff", "bind-3", "bind-99", "no frame set buff/bind/bind-99"},
    {"TemplateNotShipped", "dict_hero_buff", "\tframe-effect\tbind-3\t", "\tfog\tbind-3\t",
     "no template ui/model/buff/fog"},
    {"PageTemplateWithoutPage", "dict_reward_task", "\topen_ui\tShopPage", "\topen_ui\tuibox/NetMask",
     "carries no page"},
    {"TemplateUnknownAttribute", "ui:pages/uibox/OneButtonBox.xml",
     "m_alwaysInMemerys=", "m_alwaysInMemery=", "OneButtonBox.xml:3: unknown attribute \"m_alwaysInMemery\""},
    {"TemplateUnknownClass", "ui:pages/uibox/OneButtonBox.xml", "class=\"OneButtonBox\"", "class=\"OneButonBox\"",
     "OneButtonBox.xml:3: unknown class \"OneButonBox\""},
    {"TemplateNotWellFormed", "ui:pages/uibox/OneButtonBox.xml", "</Canvas>", "</Canvs>", "not well-formed"},
    {"TemplateMissingSprite", "ui:pages/uibox/NetMask.xml", "UIKit/spinner", "UIKit/spiner", "NetMask.xml:4: "},
    {"GoodThatOpensAsEveryPiece", "dict_good", "\n18\t青铜宝箱\t", "\n112\t青铜宝箱\t",
     "the good 112 would open as every piece of equipment"},
    {"ChestWithoutContents", "dict_good_baoxiang", "\t21\tequip\t", "\t99\tequip\t", "the chest has no contents in",
     true},
    {"GemThatComposesDownwards", "dict_good", "\t0\t33\tab-gem-32\t", "\t0\t31\tab-gem-32\t",
     "a gem composes into a gem of higher quality, not 31"},
    {"ShardThatNoRecipeTakes", "dict_equip_equip_cba_cost", "equip-26\tgood\t\t26\t", "equip-26\tgood\t\t12\t",
     "no recipe takes this good"},
    {"RecipeLongerThanTheForge", "dict_equip_equip_cba_cost", "3\tequip-2\tplayer\tcoin\t\t20000",
     "3\tequip-2\tplayer\tcoin\t\t20000\n11\tequip-2\tplayer\truby\t\t1",
     "the recipe has 4 rows, the forge page 3 cost slots"},
    {"FormulaReadsUnknownFighterValue", "dict_hero_skill_calculate", "attack\tattackVal", "attack\tatackVal",
     "reads atackVal of the caster, which no fighter has"},
    {"FormulaReadsUnknownSkillValue", "dict_hero_skill_calculate", "skill\tdmgFactor", "skill\tdmgfactor",
     "reads dmgfactor of the cast skill, which no skill has"},
    {"FormulaReadsUnknownColumn", "dict_hero_skill_calculate", "skill_model_data\tbuff_radio",
     "skill_model_data\tbuff_ratio", "reads the column buff_ratio, which the skill table lacks"},
    {"FragmentLooksLikeItsHero", "dict_good", "\thero-1\t\thero\t1\t", "\thero-1\t\thero\t0\t",
     "dict_good.tsv:50: a fragment shown with its owner's icon needs the fragment frame"},
    {"BoundPictureOnMissingChild", "dict_system_ui_auto_load", "spriteNameOrTexPath",
     "spriteNameOrTexPath\n1\tNetMask\tUIKit\tatlas\tspiner\tspinner", "the template NetMask has no child spiner"},
    {"IdleDropsNamedAsASource", "dict_good", "\tzhaomu&&shop_hero", "\tzhaomu&&normal_copy_get",
     "fromIds names normal_copy_get"},
    {"BossSourceNamedByNoChapter", "dict_good", "玄铁矿，炼器与炼丹常用的材料。\t0\t\t\t\t0\t\n",
     "玄铁矿，炼器与炼丹常用的材料。\t0\t\t\t\t0\tboss_copy_get\n", "no normal chapter's drop text names 玄铁矿"},
    {"ShownPropWithoutName", "dict_player_prop", "\tcoin\t铜钱\t", "\tcoin\tcoin\t", "no name of its own"},
    {"ShownPropWithoutIcon", "dict_player_prop", "\truby\t灵石\truby\t", "\truby\t灵石\t\t", "which has no icon"},
    {"NormalOrderGap", "dict_chapter_chapter", "\t2\tnormal\t", "\t7\tnormal\t", "the next normal order is 2"},
    {"BossNotLast", "dict_chapter_copy", "1100\t1\t初入青岚·首领\t100", "1100\t1\t初入青岚·首领\t4",
     "boss of order 100"},
    {"NoEnemies", "dict_chapter_copy", "\t1001-1\t", "\t\t", "a copy has one to six enemies"},
    {"FirstEnemyMissing", "dict_chapter_copy", "\t1001-1\t", "\tnull&&1001-1\t", "the first enemy must be a real one"},
    {"NoTimeScale", "dict_chapter_chapter", "1\t初入青岚\tscene-1\t\t1\tnormal\t0\t1\t0\t0\t1\t99\t50\tstory-1\t1",
     "1\t初入青岚\tscene-1\t\t1\tnormal\t0\t1\t0\t0\t1\t99\t50\tstory-1\t0", "time_scale must be above 0"},
    {"TowerGroupLacksDifficulty", "dict_chapter_pata_diff", "13\t313\t1\t3", "13\t313\t9\t3", "three difficulties"},
    {"SectBossOneParity", "dict_menpaiboss", "3\t720\t840\t1\t1016002\tenemy-11\n4\t1200\t1320\t1",
     "3\t720\t840\t0\t1016002\tenemy-11\n4\t1200\t1320\t0", "both day parities"},
    {"AttackWithCooldown", "dict_hero_skill", "hero-1-a\t普通攻击\thero-1\t0\t99\t99\t1\t0.01\t0",
     "hero-1-a\t普通攻击\thero-1\t0\t99\t99\t1\t0.01\t3", "attack without cooldown"},
    {"RepeatStrategy", "dict_hero_skill", "\t11\t0\t0\t", "\t13\t0\t0\t", "strategy 13"},
    {"ShortRangedSkill", "dict_hero_skill", "\t0.3\t0.5\t", "\t0.3\t0.1\t", "lasts over 0.2 s"},
    {"FormulaCycle", "dict_hero_skill_calculate", "gongshi_order\t1\t+\tval\t0.9",
     "gongshi_order\t1\t+\tgongshi\tf-phys", "leads back to itself"},
    {"UnknownBuffKey", "dict_hero_buff_prop", "\thp\n", "\tHP\n", "no property key the fight knows"},
    {"SkillLevelGap", "curves:dict_hero_skill_lev", "\n5\t5\t", "\n500\t5\t", "skill levels have a gap at 5"},
    {"SkillLevelsShortOfTheHeroes", "curves:dict_hero_skill_lev", "\n101\t101\t", "\n101\t500\t",
     "skill level 101 has no row"},
    {"CoinPurchaseGap", "curves:dict_recharge_buy_coin", "\n5\t1\t", "\n50\t1\t", "coin purchases have a gap at 5"},
    {"CoinPurchaseBeyondVip", "curves:dict_recharge_buy_coin", "\n5\t1\t", "\n5\t99\t", "the VIP level 99"},
    {"CoinPurchaseForNothing", "curves:dict_recharge_buy_coin", "\n5\t1\t70\t30000", "\n5\t1\t70\t0", "both above 0"},
    {"VipNotFromZero", "dict_recharge_vip", "0\tVIP0", "11\tVIP0", "VIP levels start at 0"},
    {"TaskOrderGap", "dict_reward_task", "\tmain\t\tplayer\tlevel\t\t5\t2\t", "\tmain\t\tplayer\tlevel\t\t5\t9\t",
     "go 1..n"},
    {"DeadCounter", "dict_reward_task", "\tplayer\tshuangxiu_count\t\t1\t", "\thero\tlevel_up\t\t1\t",
     "nothing raises"},
    {"TimedGainPaysExp", "dict_menpai_menpai_shiwu", "menpai_gongxian\t\t3650", "exp\t\t3650",
     "no timed gain pays exp"},
    {"NoFreeCultivation", "dict_player_dongfu_canwu", "xiuwei_val\t\t3650\t0", "xiuwei_val\t\t3650\t10",
     "must cost none"},
    {"MembershipOutsideRecharge", "dict_reward", "\tplayer\tcoin\t\t", "\tplayer\thuiyuan_val\t\t",
     "only recharge gives huiyuan_val"},
    {"CostTaskNotOwned", "dict_reward_task", "\tnormal_custom_count\tgood\t\tdongfu_danyao1",
     "\t\tgood\t\tdongfu_danyao1", "must test an owned amount"},
    {"ShopWithoutWares", "dict_shop_type", "\n9\thero-14", "\n10\thero-14", "the shop has no wares"},
    {"RecruitmentWithoutGuarantee", "dict_zhaomu_zhaomu_drop_type", "\n2\t仙门招募", "\n3\t仙门招募", "ten_must"},
    {"AdvanceChangesSlot", "dict_equip_equip_cba_cost", "equip\t\tequip-1\t", "equip\t\tequip-13\t", "keeps the slot"},
    {"ChestHoldsSkill", "dict_good_baoxiang", "\tplayer\tcoin\t\t5000", "\tskill\t\tequip-33-s\t1",
     "chests hold no skills"},
    {"Good112", "dict_good", "\n18\t", "\n112\t", "no good 112"},
    {"MainHeroMissing", "dict_hero_hero", "\nhero-1\t", "\nhero-99\t", "the hero hero-1"},
    {"LanguageKeyMissing", "dict_system_language", "\nvip_title\t", "\nvip_title_\t", "vip_title"},
    {"DuplicateKey", "dict_reward", "r2\t", "r1\t", "the key r1 stands twice"},
    {"HeroIdWithoutNumber", "dict_hero_hero", "\nhero-2\t", "\nhero-two\t", "a hero's id is \"hero-\" and a number"},
    {"ShopWithoutKeeper", "dict_shop_type", "\n1\thero-12\t", "\n1\t\t", "the shop has no keeper"},
    {"SettingNotANumber", "dict_system_config", "\nbattle_shuxin2hp\t10\t", "\nbattle_shuxin2hp\tten\t",
     "the setting battle_shuxin2hp is a number"},
    {"AttributeWithoutText", "dict_system_language", "\nhit_radio\t", "\nhit_radio_\t",
     "no text for the language key hit_radio"},
    {"HelpTextWithoutKey", "dict_reward_task", "\topen_ui\tShopPage",
     "\topen_ui_witharg\tHelpPage&&title=menpaiboss_title&content=no_such_text",
     "the help page's content \"no_such_text\" is no language key"},
    {"LanguageLabelWithoutText", "ui:pages/uibox/OneButtonBox.xml", "<Text name=\"titleText\" style=\"title\"",
     "<Text name=\"titleText\" class=\"LanguageUtil\" id=\"no_such_text\" style=\"title\"",
     "OneButtonBox.xml:7: a language label shows the key no_such_text"},
    // Chapters and their copies.
    {"NormalIdsFall", "dict_chapter_chapter", "\n2\t竹林夜雨\t", "\n0\t竹林夜雨\t",
     "normal chapters have rising decimal ids"},
    {"NoFightsAllowed", "dict_chapter_chapter", "\t2\tnormal\t0\t1\t0\t0\t2\t99\t", "\t2\tnormal\t0\t1\t0\t0\t2\t0\t",
     "max_cout must be above 0"},
    {"NormalChapterInTheTower", "dict_chapter_chapter", "\t2\tnormal\t0\t", "\t2\tnormal\t1\t",
     "a normal chapter has is_pata 0"},
    {"MapSharedWithNormal", "dict_chapter_chapter", "\n1001\t天渊试炼\t\t", "\n1001\t天渊试炼\tscene-1\t",
     "the map scene-1 belongs to the normal chapters"},
    {"SevenEnemies", "dict_chapter_copy", "\t1001-1\t", "\t1001-1&&1001-1&&1001-1&&1001-1&&1001-1&&1001-1&&1001-1\t",
     "a copy has one to six enemies"},
    {"HeroCollectionShort", "dict_chapter_copy", "\t1006\t英魂试炼", "\t1099\t英魂试炼",
     "the hero collection offers six copies a day, so it needs at least six", true},
    {"TowerClosedOnSunday", "dict_chapter_pata_group", "\t3&&6&&0\n", "\t3&&6\n", "no tower group opens on weekday 0"},
    {"FreePaidReset", "dict_chapter_chapter", "\tshilian\t1\t1\t0\t2\t18\t5\t50\t", "\tshilian\t1\t1\t0\t2\t18\t5\t0\t",
     "dict_chapter_chapter.tsv:45: the page sells paid resets of this chapter, so reset_cost_ruby is above 0"},
    {"FreeSweep", "dict_chapter_copy", "\tr73\t\t\t\t20\t", "\tr73\t\t\t\t0\t",
     "a page sweeps this copy for 灵石, so cost_ruby is above 0"},
    // Fighters.
    {"AttackNotLast", "dict_hero_skill", "hero-1-a\t普通攻击\thero-1\t0\t99\t99\t",
     "hero-1-a\t普通攻击\thero-1\t0\t99\t5\t", "the fighter's skill tried last must be an attack without cooldown"},
    // Ladders without gaps.
    {"PlayerLevelGap", "curves:dict_player_level", "\n5\t5\t", "\n500\t5\t", "player levels have a gap at 5"},
    {"DualCultivationMissing", "curves:dict_player_shuangxiu", "\n5\t5\t", "\n500\t5\t",
     "the player level 5 has no dual-cultivation row"},
    {"DualCultivationEndsAtTheLastLevelRow", "curves:dict_player_shuangxiu", "\n101\t101\t8\t", "\n101\t101\t0\t",
     "the player level 101 has no dual-cultivation row with a count above 0"},
    {"CompanionStarBonusWithoutALine", "dict_hero_star_ability", "\ngirl-2-star-4\t",
     "\ngirl-1-star-7\t同门之谊\tgirl-1\t6\thero-1&&hero-12\tab-star-girl-1-6\t3\t七星\ngirl-2-star-4\t",
     "girl-1 has 3 star bonuses, but the companion page shows 2 lines"},
    {"BuiltPieceWithoutPrice", "dict_equip_equip", "\t1261\t84\t800\t4\t", "\t1261\t84\t0\t4\t",
     "a piece built from essence needs a build_cost_equip_val above 0"},
    {"HeroLevelGap", "curves:dict_hero_hero_lev", "\n12002\t2\t12\t", "\n12002\t200\t12\t",
     "hero levels of quality 12 have a gap at 2"},
    {"HeroStarGap", "curves:dict_hero_hero_star", "\n1202\t2\t12\t", "\n1202\t5\t12\t",
     "hero stars of quality 12 have a gap at 2"},
    {"AttributePresetsFromOne", "dict_player_select_hero_attribute", "\n0\t剑骨\t", "\n9\t剑骨\t",
     "attribute presets start at 0"},
    {"AffinitiesFromOne", "dict_player_select_hero_jiyuan", "\n0\t剑缘", "\n9\t剑缘", "affinities start at 0"},
    {"AppearancesFromOne", "dict_player_select_hero_image", "\n0\t青衫\t", "\n9\t青衫\t", "appearances start at 0"},
    {"SectRankGap", "dict_menpai_menpai_diwei_data", "\n3\t核心弟子\t", "\n30\t核心弟子\t",
     "sect ranks have a gap at 3"},
    {"BrowsableShopGap", "dict_shop_type", "\n2\thero-6\t灵石阁\truby\truby\t6\t1",
     "\n2\thero-6\t灵石阁\truby\truby\t6\t0", "browsable shops have a gap at 2"},
    // Divisors, amounts and weights above 0.
    {"RealmDividesByZero", "dict_player_xiuwei_lev", "\t炼气\t1000\t1000", "\t炼气\t0\t1000",
     "current_lev_xiuwei_val divides"},
    {"CaveDividesByZero", "dict_player_dongfu_canwu", "修炼之法。\t\t1\t", "修炼之法。\t\t0\t",
     "workpiece_ratio divides"},
    {"CaveGainsNothing", "dict_player_dongfu_canwu", "xiuwei_val\t\t3650\t0", "xiuwei_val\t\t0\t0",
     "a timed gain pays more than 0"},
    {"ChoreGainsNothing", "dict_menpai_menpai_shiwu", "menpai_gongxian\t\t3650", "menpai_gongxian\t\t0",
     "a timed gain pays more than 0"},
    {"PotionWithoutExp", "dict_good", "修为。\t200\t", "修为。\t0\t", "add_exp of a potion or flower is above 0"},
    {"HeroWithoutGrowthWeight", "dict_hero_hero", "\t14\t1\t23\t3\t14\t1\tsward", "\t14\t0\t23\t3\t14\t1\tsward",
     "the three *_lev weights are above 0"},
    {"FreeSummon", "dict_hero_hero", "流云剑骨。\t1\t2\t\t\t\t60\t", "流云剑骨。\t1\t2\t\t\t\t0\t",
     "summon_cost_good_num is above 0"},
    {"FreeRecruitment", "dict_zhaomu_zhaomu_drop_type", "\t100\t900\t", "\t0\t900\t", "recruitment costs are above 0"},
    // Costs and the economy.
    {"RechargeWithoutMembership", "dict_recharge", "\t60\t6\t60\tgood-43", "\t60\t6\t0\tgood-43",
     "every recharge item gives huiyuan_val"},
    {"CostOfAHero", "dict_equip_equip_cba_cost", "\tequip-2\tplayer\tcoin", "\tequip-2\thero\tcoin",
     "a cost is of class player or good"},
    {"CostTaskOfAHero", "dict_reward_task", "\tnormal_custom_count\tgood\t\tdongfu_danyao1",
     "\tnormal_custom_count\thero\t\tdongfu_danyao1", "costs neither a player prop nor a good"},
    {"CostTwice", "dict_player_xiuwei_lev", "\trealm-1-pill\t炼气之境", "\trealm-1-pill&&realm-1-pill\t炼气之境",
     "the cost names one item twice"},
    {"BreakthroughSpendsUnasked", "dict_player_xiuwei_lev", "realm-1-level&&realm-1-pill\trealm-1-pill",
     "realm-1-level\trealm-1-pill", "advance_task does not ask for the cost realm-1-pill"},
    {"BreakthroughIgnoresCultivation", "dict_player_xiuwei_lev", "\trealm-1-xiuwei&&", "\t",
     "advance_task does not ask for the cultivation the breakthrough spends"},
    {"ShopWithoutRefreshPrice", "dict_shop_type_fresh_cost",
     "\n11\t1\t1\t20\truby\n12\t1\t2\t50\truby\n13\t1\t3\t100\truby", "", "the shop has no refresh price"},
    {"NothingBuildable", "dict_equip_equip", "00\t4\t", "00\t1\t", "some equipment can be built (from 4)", true},
    {"AdvanceLosesSocket", "dict_equip_equip", "\t0\t1\t\t主线关卡\t\t一柄青锋剑", "\t0\t3\t\t主线关卡\t\t一柄青锋剑",
     "an advance loses no socket"},
    {"SuitShipped", "dict_equip_equip", "主线关卡\t\t一柄青锋剑", "主线关卡\tsuit-1\t一柄青锋剑", "ship no suits"},
    // The rows that the code names.
    {"Hero12Missing", "dict_hero_hero", "\nhero-12\t", "\nhero-99\t", "the game needs the hero hero-12"},
    {"PvpCopyPays", "dict_chapter_copy", "\t论剑\t1\t\t2002001-1\t0\t0\t0\t", "\t论剑\t1\t\t2002001-1\t0\t0\t100\t",
     "the player fights give no rewards"},
    {"SparCopyMissing", "dict_chapter_copy", "\n2001001\t", "\n2001002\t", "the game needs the copy 2001001"},
    {"PillOfTheCaveMissing", "dict_good", "\ndongfu_danyao3\t", "\ndongfu_danyao9\t",
     "the game needs the good dongfu_danyao3"},
    {"MonthlyCardMissing", "dict_recharge", "\n7\t", "\n9\t", "the game needs the monthly card, recharge 7"},
    {"NewPlayerSectCheckMissing", "dict_menpai_menpai_check_data", "\n101\t", "\n102\t",
     "the game needs the new player's sect check 101"},
    {"FirstTitleMissing", "dict_player_chenghao", "\n1\t初出茅庐", "\n9\t初出茅庐", "the game needs title 1"},
    {"CopyDropSourceMissing", "dict_system_get_item_from", "\nnormal_copy_get\t", "\nnormal_copy_drop\t",
     "the game needs the item source normal_copy_get"},
    {"SectShopMissing", "dict_shop_type", "\n7\thero-20\t", "\n17\thero-20\t", "the game needs the shop 7"},
    {"TopSectRankMissing", "dict_menpai_menpai_diwei_data", "\n5\t掌门亲传", "\n6\t掌门亲传",
     "the game needs the sect rank 5"},
    {"ValueKindMissing", "dict_hero_export_prop", "\n31\t", "\n41\t", "the game needs the value kind 31"},
    {"HeroTypeMissing", "dict_hero_hero_type", "\n4\t全能", "\n5\t全能", "the game needs the hero type 4"},
    {"WeaponTypeMissing", "dict_equip_weapon_type", "\n6\t匕", "\n7\t匕", "the game needs the weapon type 6"},
    {"PageOfNoScreen", "dict_reward_task", "\topen_ui\tShopPage", "\topen_ui\tQuestionGamePage",
     "dict_reward_task.tsv:5: the task's action opens the page QuestionGamePage, which no screen of the game has"},
    {"RechargeWithoutRuby", "dict_recharge", "\t1\t60\t6\t60\t", "\t1\t0\t6\t60\t",
     "dict_recharge.tsv:2: every recharge item gives ruby"},
    {"RechargeWithoutPoints", "dict_recharge", "\t1\t60\t6\t60\t", "\t1\t60\t6\t0\t",
     "dict_recharge.tsv:2: every recharge item gives huiyuan_val"},
    {"KeeperWithoutLines", "dict_hero_hero_say", "\thero-6\t", "\thero-7\t", "the shop's keeper hero-6 has no lines"},
    {"NegativeWareId", "dict_shop_normal", "\n1\tgood\t\t1\t5\t", "\n-1\tgood\t\t1\t5\t", "a ware's id is 0 or more"},
    {"SettingMissing", "dict_system_config", "\nmax_question_count\t", "\nmax_questions\t",
     "the game needs the setting max_question_count"},
    // The cave and the sect.
    {"PillWithTimedGain", "dict_player_dongfu_canwu", "\tgood\t\tdongfu_danyao1\t", "\tgood\tgood\tdongfu_danyao1\t",
     "a row that makes a good has no porpId"},
    {"HerbWithTimedGain", "dict_menpai_menpai_shiwu", "\tgood\t\t10\t", "\tgood\tgood\t10\t",
     "a row that makes a good has no porpId"},
    {"ConditionWithoutWay", "dict_reward_task", "open_ui_witharg\tDongFuCanWuPage&&openType=liandan", "\t",
     "has no action for its go button", true},
    {"SectStoryMissing", "dict_menpai_menpai_data", "\tqingyun", "\tqingyun-lost", "has no text"},
    {"SectNameSplitsOptions", "dict_menpai_menpai_data", "\t青云剑宗\t", "\t青云&剑宗\t", "page options split on"},
    // The sect boss, the ladder and their rewards.
    {"SectBossSlotPastMidnight", "dict_menpaiboss", "\n2\t1200\t1320\t", "\n2\t1200\t1500\t",
     "0 <= beginTime < endTime <= 1440"},
    {"SectBossSlotsOverlap", "dict_menpaiboss", "\n2\t1200\t1320\t", "\n2\t800\t1320\t",
     "the slot overlaps slot 1 of the same days"},
    {"SectBossCopyWithoutEnemy", "dict_menpaiboss", "\t1016002\tenemy-11", "\t1016003\tenemy-11",
     "the slot's copy needs its chapter"},
    {"SectBossShareAsPercentage", "dict_menpaiboss_damage_reward", "\n5\t0.2\t", "\n5\t20\t",
     "dmgPercent is a share of the boss's hit points"},
    {"LadderRangesOverlap", "dict_reward_pvp", "\n3\t6\t20\t", "\n3\t5\t20\t", "rank ranges ascend without overlap"},
    {"SectBossCopyPays", "dict_chapter_copy", "\n1016002\t1016\t九尾灵狐\t2\t\t1016002-1\t0\t",
     "\n1016002\t1016\t九尾灵狐\t2\t\t1016002-1\t50\t", "the sect boss's fights give no rewards"},
    // The tutorial's rows.
    {"GuideStepWithoutRow", "dict_guide_unit", "1&&2&&3&&4&&5&&6&&7\t", "1&&2&&3&&4&&5&&6&&8\t",
     "the step 8 has no row"},
    {"GuideUnknownAction", "dict_guide_step", "\tguanbi_guide_yemian\t", "\tguanbi_guide\t",
     "no action has the key \"guanbi_guide\""},
    {"GuideUnknownCondition", "dict_guide_condition", "\tunconditoin\t", "\tuncondition\t",
     "no condition has the key \"uncondition\""},
    {"GuideArgumentOfBadShape", "dict_guide_step", "delayTime:0.8", "delayTime:0.8:9",
     "the argument \"delayTime:0.8:9\" is not one name"},
    {"GuideArgumentThatDoesNotParse", "dict_guide_step", "isopen:0", "isopen:no",
     "obstruct_box: \"isopen\" cannot be read from \"no\""},
    {"GuideHighlightWithoutTarget", "dict_guide_step", "buttonRow/battleBossBtn", "buttonRow/bossBtn",
     "the page MainPage has nothing at"},
    {"GuideHighlightNotGated", "dict_guide_step", "\t3\tdianji_yemian_anniu_path", "\t7\tdianji_yemian_anniu_path",
     "does not wait for the page MainPage"},
    {"GuideUnitEndsBlack", "dict_guide_step", "type:0&&time:0.6", "type:1&&time:0.6", "the unit ends black"},
    {"GuideUnitEndsMasked", "dict_guide_unit", "18&&19&&20&&21&&22", "18&&19&&20&&22", "ends with its mask up"},
    {"GuideUnitIdOutOfRange", "dict_guide_unit", "\n4\t51", "\n140\t51", "the unit's id is not in 0-127"},
    {"GuideNoSubPage", "dict_guide_condition", "subPageName0:MainMiJingSubPage", "subPageName0:MainMijingSubPage",
     "\"MainMijingSubPage\" names no sub-page template"},
    {"GuideNoPageKey", "dict_guide_step", "pageName:ExchangeNormalScenePage", "pageName:ExchangeScenePage",
     "\"ExchangeScenePage\" is no page key"},
    // A list's row made at run time is found through the list's row template.
    {"GuideListRowWithoutTheButton", "dict_guide_step", "grid/0/btn&&", "grid/0/button&&",
     "the page TaskPage has nothing at \"bk/list/grid/0/button\""},
};

// Faults that take edits in more than one place.
struct PlantedEdit {
    // One call of Plant as data. The name and the expected fault belong to the whole combination
    // and so stand in CombinedFault.
    const char* table;
    const char* from;
    const char* to;
    // Both combined cases set this for the skill table, because a bandit that kept even one skill
    // row of its own would not be left with its default skills alone.
    bool everywhere = false;
};

// For a fault that shows only after several edits. Emptying the bandit's default skills is not
// enough while it owns others, so EnemyHeroWithoutSkill moves its skill rows to enemy-33 first and
// then clears the default cell. SkillTwice makes the same move and names enemy-3-a twice in that
// cell.
struct CombinedFault {
    const char* name;
    // Planted in this order. Each edit rereads the file, so when two edits share a table, the
    // later `from` has to match what the earlier one left behind.
    std::vector<PlantedEdit> edits;
    const char* expected;
};

// The black-wind bandit keeps its row but loses the skills it owns, so that it fights with its default skills.
const CombinedFault kCombinedFaults[] = {
    {"EnemyHeroWithoutSkill",
     {{"dict_hero_skill", "\tenemy-3\t0\t", "\tenemy-33\t0\t", true},
      {"dict_hero_hero", "\nenemy-3\t黑风刀客\tenemy-3\tenemy-3\tenemy-3-a\t",
       "\nenemy-3\t黑风刀客\tenemy-3\tenemy-3\t\t"}},
     "the first enemy's hero has no skill"},
    {"SkillTwice",
     {{"dict_hero_skill", "\tenemy-3\t0\t", "\tenemy-33\t0\t", true},
      {"dict_hero_hero", "\nenemy-3\t黑风刀客\tenemy-3\tenemy-3\tenemy-3-a\t",
       "\nenemy-3\t黑风刀客\tenemy-3\tenemy-3\tenemy-3-a&&enemy-3-a\t"}},
     "the fighter has the skill enemy-3-a twice"},
};

// Takes the parameter through WithParamInterface and not TestWithParam, because LintTest already
// derives from Test and TestWithParam would bring in a second Test base.
class PlantedFaultTest : public LintTest, public ::testing::WithParamInterface<PlantedFault> {};

// Runs once for each row of kPlantedFaults, each time on its own fresh copy of the content, so the
// order of the rows has no effect on the results.
TEST_P(PlantedFaultTest, IsReported) {
    const PlantedFault& fault = GetParam();
    Plant(fault.table, fault.from, fault.to, fault.everywhere);
    ExpectFault(fault.expected);
}

// A fixture of its own, since a parameterized fixture has one parameter type and these cases carry
// a list of edits.
class CombinedFaultTest : public LintTest, public ::testing::WithParamInterface<CombinedFault> {};

TEST_P(CombinedFaultTest, IsReported) {
    // All edits are in place before the single lint run, so the expected fault is judged on their
    // joint effect and no report is made for the steps between them.
    for (const PlantedEdit& edit : GetParam().edits) Plant(edit.table, edit.from, edit.to, edit.everywhere);
    ExpectFault(GetParam().expected);
}

// The counterpart of BoundPictureOnMissingChild, which binds a picture to the child spiner and
// must be reported. Here the child exists and the template has the class that applies the picture,
// so the lint must stay silent. The test guards against a rule that has grown too strict.
TEST_F(LintTest, PictureBoundToATemplateThatAppliesItIsClean) {
    // Gives the template's node the class UIAutoReloadTex. The replacement begins with the text it
    // replaces, so the node keeps its name and only gains an attribute.
    Plant("ui:pages/uibox/NetMask.xml", "<Node name=\"NetMask\"", "<Node name=\"NetMask\" class=\"UIAutoReloadTex\"");
    // The header's last column name is kept and a new row put below it, which makes this binding
    // the first row of data. It writes the template as netmask although the file is NetMask.xml,
    // so the test also holds the lint to accepting that spelling.
    Plant("dict_system_ui_auto_load", "spriteNameOrTexPath",
          "spriteNameOrTexPath\n1\tnetmask\tUIKit\tatlas\tspinner\tspinner");
    const LintReport report = Run();
    EXPECT_TRUE(report.Clean()) << AllFaults(report);
}

// The second argument names each test after its row instead of its index, for example
// Lint/PlantedFaultTest.IsReported/EmptyNumberCell. A failing case can thus be read from the log
// and run alone with a gtest filter, and inserting a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Lint, PlantedFaultTest, ::testing::ValuesIn(kPlantedFaults),
                         [](const auto& info) { return std::string(info.param.name); });
// May share the prefix Lint with the line above, because gtest tells the two apart by their
// fixtures.
INSTANTIATE_TEST_SUITE_P(Lint, CombinedFaultTest, ::testing::ValuesIn(kCombinedFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The login's table load: every packed table of the build loads through the registry without an error line.
TEST(PackedTables, LoadAtLoginWithoutAnError) {
    // Turns off the echo only; the test relies on the listener below still receiving the entries.
    base::SetLogEcho(false);
    std::vector<std::string> errors;
    // The listener writes into `errors` by reference, so the list is declared before it and
    // outlives it. It has to be in place before Init, or the errors of the load would go unheard.
    const base::LogListener listener([&errors](const base::LogEntry& entry) {
        // Entries of other kinds may occur during a load without failing the test.
        if (entry.kind == base::LogKind::Error) errors.push_back(entry.message);
    });
    // The registry is one instance shared by the whole process. Releasing it before the load keeps
    // what an earlier test may have left in it from counting as this test's result.
    DictDataManager::Release();
    FolderTableSource source(base::AssetFolder());
    DictDataManager::Instance().Init("Dict", nullptr, source);
    // Checked apart from the errors, because an empty error list alone does not show that the load
    // was carried through.
    EXPECT_TRUE(DictDataManager::Instance().IsDictDataInited());
    // The message after << is evaluated only when the check fails, and then the list has at least
    // one entry, so front() is never called on an empty list. It shows the first error, which is
    // often the cause of those that follow.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Leaves no loaded tables to later tests, and runs while `source`, a local of this test, still
    // exists.
    DictDataManager::Release();
}

}  // namespace
}  // namespace PELQ
