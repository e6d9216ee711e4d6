#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "data/DictDataManager.h"
#include "tools/lint/Lint.h"

namespace PELQ {
namespace {

namespace fs = std::filesystem;

std::string AllFaults(const LintReport& report) {
    std::string text;
    for (const auto& fault : report.Faults()) text += fault.Text() + "\n";
    return text;
}

/// A copy of the shipped table and template sources that a test may break.
class LintTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::SetLogEcho(false);
        for (const fs::path& folder : {fs::path(CLOUDSTAIR_TABLE_SOURCES), fs::path(CLOUDSTAIR_CURVE_TABLES)}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.path().extension() == ".tsv")
                    fs::copy_file(entry.path(), folder_.Path() / entry.path().filename());
            }
        }
        fs::copy(CLOUDSTAIR_TEMPLATE_SOURCES, Templates(), fs::copy_options::recursive);
    }

    fs::path Templates() const { return folder_.Path() / "ui"; }

    /// Replaces the first `from` in a source with `to`: a table by its name, or a template by its path below the
    /// templates after "ui:".
    void Plant(const std::string& source, const std::string& from, const std::string& to) {
        const fs::path path =
            source.starts_with("ui:") ? Templates() / source.substr(3) : folder_.Path() / (source + ".tsv");
        std::string text = base::ReadFile(path).value();
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << source;
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary) << text;
    }

    LintReport Run() { return RunLint({{folder_.Path()}, base::AssetFolder(), Templates()}); }

    base::TemporaryFolder folder_;
};

TEST_F(LintTest, ShippedContentIsClean) {
    const LintReport report = Run();
    EXPECT_TRUE(report.Clean()) << AllFaults(report);
}

struct PlantedFault {
    const char* name;
    const char* table;
    const char* from;
    const char* to;
    const char* expected;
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
};

class PlantedFaultTest : public LintTest, public ::testing::WithParamInterface<PlantedFault> {};

TEST_P(PlantedFaultTest, IsReported) {
    const PlantedFault& fault = GetParam();
    std::string table = fault.table;
    if (table.starts_with("curves:")) table = table.substr(7);
    Plant(table, fault.from, fault.to);
    const LintReport report = Run();
    const std::string faults = AllFaults(report);
    EXPECT_NE(faults.find(fault.expected), std::string::npos) << "expected \"" << fault.expected << "\" in\n" << faults;
    EXPECT_TRUE(faults.find(".tsv:") != std::string::npos || faults.find(".xml:") != std::string::npos)
        << "no fault names a line:\n"
        << faults;
}

TEST_F(LintTest, PictureBoundToATemplateThatAppliesItIsClean) {
    Plant("ui:pages/uibox/NetMask.xml", "<Node name=\"NetMask\"", "<Node name=\"NetMask\" class=\"UIAutoReloadTex\"");
    Plant("dict_system_ui_auto_load", "spriteNameOrTexPath",
          "spriteNameOrTexPath\n1\tnetmask\tUIKit\tatlas\tspinner\tspinner");
    const LintReport report = Run();
    EXPECT_TRUE(report.Clean()) << AllFaults(report);
}

TEST_F(LintTest, PageThatIsNotBuiltYetIsListedWithoutFailing) {
    Plant("dict_reward_task", "\topen_ui\tShopPage", "\topen_ui\tPavilionOfDreams");
    const LintReport report = Run();
    EXPECT_TRUE(report.Clean()) << AllFaults(report);
    std::string notes;
    for (const auto& note : report.Notes()) notes += note.Text() + "\n";
    EXPECT_NE(notes.find("dict_reward_task.tsv:5: the task's action opens the page PavilionOfDreams"),
              std::string::npos)
        << notes;
}

INSTANTIATE_TEST_SUITE_P(Lint, PlantedFaultTest, ::testing::ValuesIn(kPlantedFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The login's table load: every packed table of the build loads through the registry without an error line.
TEST(PackedTables, LoadAtLoginWithoutAnError) {
    base::SetLogEcho(false);
    std::vector<std::string> errors;
    const base::LogListener listener([&errors](const base::LogEntry& entry) {
        if (entry.kind == base::LogKind::Error) errors.push_back(entry.message);
    });
    DictDataManager::Release();
    FolderTableSource source(base::AssetFolder());
    DictDataManager::Instance().Init("Dict", nullptr, source);
    EXPECT_TRUE(DictDataManager::Instance().IsDictDataInited());
    EXPECT_TRUE(errors.empty()) << errors.front();
    DictDataManager::Release();
}

}  // namespace
}  // namespace PELQ
