#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows and the record type that a fight reads, holding the columns that it reads. They stand in for the data
// library's own row structs until those are in, and carry the same names, so that switching over is a change of
// includes.

namespace PELQ {

/// Thirty attributes that are summed; the fight starts each fighter from one.
struct NormalAttributeData {
    double phy_attack = 0;
    double mag_attack = 0;
    double sward_weapon_facor = 0;
    double saber_weapon_facor = 0;
    double boxing_weapon_facor = 0;
    double gun_weapon_facor = 0;
    double wand_weapon_facor = 0;
    double attack_speed = 0;
    double pyh_def = 0;
    double mag_def = 0;
    double add_maxhp = 0;
    double add_maxmp = 0;
    double move_speed = 0;
    double neili = 0;
    double jinggu = 0;
    double shenfa = 0;
    double weaponFactor = 0;
    double xixue_factor = 0;
    double hit_radio = 0;
    double miss_radio = 0;
    double pofang_radio = 0;
    double crit_radio = 0;
    double crit_dmg_percent = 0;
    double unxuanyun = 0;
    double unjinggu = 0;
    double unhunshui = 0;
    double unfengyin = 0;
    double unjinfa = 0;
    double unmeihuo = 0;
    double unxuruo = 0;
};

/// The kinds of value change in a fight's record.
enum class DictHeroExportPropEnum {
    None = 0,
    DMG = 1,
    ADDHP = 2,
    DEF = 3,
    ATK = 4,
    SHEN_FA = 5,
    NEI_LI = 6,
    SHAN_BI = 7,
    JING_ZHI = 8,
    HpMax = 9,
    HpMaxPercent = 10,
    CritRadio = 11,
    CritDamagePercent = 12,
    Xuanyun = 13,
    HunShui = 14,
    Fengyin = 15,
    Meihuo = 16,
    JinFa = 17,
    XuRuo = 18,
    JinguKangxing = 19,
    XunyunKangxing = 20,
    HunshuiKangxing = 21,
    XuruoKangxing = 22,
    MeihuoKangxing = 23,
    JinfaKangxing = 24,
    FengyinKangxing = 25,
    XIXUE = 26,
    MISS = 27,
    CLOAKING = 28,
    RENSHUBIAOJI = 29,
    ATK_SPEED = 30,
    XIXUE_Factor = 31,
    MAX_COUNT = 32,
};

struct DictHeroHero {
    struct Model {
        std::string id;
        std::string name;
        int hero_type = 0;
    };
};

struct DictHeroSkill {
    struct Model {
        std::string id;
        std::string name;
        std::string hero_id;
        int hero_star = 0;
        int weigth = 0;
        int order = 0;
        double dmg_factor = 0;
        double dmg_factor_lev = 0;
        int cd = 0;
        double before_time = 0;
        double skill_time = 0;
        double weapon_factor = 0;
        std::string skill_trigger;
        std::string skill_calculate;
        int SelectStrategy = 0;
        int target = 0;
        int fashu = 0;
        double buff_radio = 0;
        std::string buff_id;
        std::string buff_radio_gongshi;
    };
};

struct DictHeroSkillCalculate {
    struct Model {
        std::string id;
        std::string gongshi;
        int order = 0;
        std::string left_target;
        std::string left;
        std::string cal_operator;
        std::string right_target;
        std::string right;
    };
};

struct DictHeroBuff {
    struct Model {
        std::string id;
        std::string name;
        int space_round = 0;
        int round = 0;
        std::vector<std::string> buff_props;
    };
};

struct DictHeroBuffProp {
    struct Model {
        std::string id;
        double base_val = 0;
        double lev_add_val = 0;
        std::string buff_prop;
    };
};

struct DictSystemConfig {
    struct Model {
        std::string id;
        std::string val;
    };
};

}  // namespace PELQ
