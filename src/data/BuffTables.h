#pragma once

#include <string>

#include "data/Table.h"
#include "data/TableEnum.h"

// Buffs, the properties they change, and the display names of the value kinds that the battle record reports.

namespace PELQ {

/// The kinds of value that the battle record reports a change as.
CLOUDSTAIR_TABLE_ENUM(DictHeroExportPropEnum, (DMG, 1), (ADDHP), (DEF), (ATK), (SHEN_FA), (NEI_LI), (SHAN_BI),
                      (JING_ZHI), (HpMax), (HpMaxPercent), (CritRadio), (CritDamagePercent), (Xuanyun), (HunShui),
                      (Fengyin), (Meihuo), (JinFa), (XuRuo), (JinguKangxing), (XunyunKangxing), (HunshuiKangxing),
                      (XuruoKangxing), (MeihuoKangxing), (JinfaKangxing), (FengyinKangxing), (XIXUE), (MISS),
                      (CLOAKING), (RENSHUBIAOJI), (ATK_SPEED), (XIXUE_Factor))

struct DictHeroBuffModel {
    CLOUDSTAIR_COLUMNS(DictHeroBuffModel, (std::string, id), (std::string, name), (std::string, detail),
                       (int, space_round), (int, round), (int, add_round), (StringList, buff_props),
                       (std::string, bind_prefab), (std::string, load_effect), (std::string, trigger_prefab),
                       (std::string, trigger_effect))
};
/// The buffs that skills put on their targets.
CLOUDSTAIR_PLAIN_TABLE(DictHeroBuff)

struct DictHeroBuffPropModel {
    CLOUDSTAIR_COLUMNS(DictHeroBuffPropModel, (std::string, id), (std::string, name), (double, base_val),
                       (double, lev_add_val), (std::string, buff_prop))
};
/// The values a buff changes, growing with the level of its caster.
CLOUDSTAIR_PLAIN_TABLE(DictHeroBuffProp)

struct DictHeroExportPropModel {
    CLOUDSTAIR_COLUMNS(DictHeroExportPropModel, (int, id), (std::string, name))
};
/// The display name of each reported value kind.
CLOUDSTAIR_PLAIN_TABLE(DictHeroExportProp)

}  // namespace PELQ
