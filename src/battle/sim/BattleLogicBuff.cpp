/*
 * Carries a buff from loading to unloading and records each change it makes to its target.
 * LoadBuff fixes the amounts, applies them once and schedules the ticks and the end on the fight's
 * round timeline. Each tick applies the amounts again, and Apply keeps running totals so that
 * Revert can take everything back in one step. Changes go into the action that loaded the buff, or
 * into a new action when the timeline triggers them.
 */
#include "battle/sim/BattleLogicBuff.h"

#include <array>
#include <string_view>

#include "base/PELQDebug.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleTables.h"

namespace PELQ {
namespace {

using Kind = DictHeroExportPropEnum;

// Ties the property name used in the tables to its key and to the kind written into the record.
struct KeyInfo {
    std::string_view name;
    BuffKey key;
    Kind kind;
};

// Entries must follow the order of BuffKey, because KindOf indexes by the key's number. The kind
// of hp is empty since hit point changes never go through KindOf.
constexpr std::array keys{
    KeyInfo{"hp", BuffKey::hp, Kind{}},
    KeyInfo{"def", BuffKey::def, Kind::DEF},
    KeyInfo{"atk", BuffKey::atk, Kind::ATK},
    KeyInfo{"atk_speed", BuffKey::atk_speed, Kind::ATK_SPEED},
    KeyInfo{"shenfa", BuffKey::shenfa, Kind::SHEN_FA},
    KeyInfo{"neili", BuffKey::neili, Kind::NEI_LI},
    KeyInfo{"shanbi", BuffKey::shanbi, Kind::SHAN_BI},
    KeyInfo{"jingzhi", BuffKey::jingzhi, Kind::JING_ZHI},
    KeyInfo{"xuanyun", BuffKey::xuanyun, Kind::Xuanyun},
    KeyInfo{"hunshui", BuffKey::hunshui, Kind::HunShui},
    KeyInfo{"fengyin", BuffKey::fengyin, Kind::Fengyin},
    KeyInfo{"meihuo", BuffKey::meihuo, Kind::Meihuo},
    KeyInfo{"jinfa", BuffKey::jinfa, Kind::JinFa},
    KeyInfo{"xuruo", BuffKey::xuruo, Kind::XuRuo},
    KeyInfo{"cloaking", BuffKey::cloaking, Kind::CLOAKING},
    KeyInfo{"renshubiaoji", BuffKey::renshubiaoji, Kind::RENSHUBIAOJI},
    KeyInfo{"crit_radio", BuffKey::crit_radio, Kind::CritRadio},
    KeyInfo{"crit_damage_percent", BuffKey::crit_damage_percent, Kind::CritDamagePercent},
    KeyInfo{"hp_max", BuffKey::hp_max, Kind::HpMax},
    KeyInfo{"hp_max_percent", BuffKey::hp_max_percent, Kind::HpMaxPercent},
    KeyInfo{"unjingu", BuffKey::unjingu, Kind::JinguKangxing},
    KeyInfo{"unXuanyun", BuffKey::unXuanyun, Kind::XunyunKangxing},
    KeyInfo{"unHunshui", BuffKey::unHunshui, Kind::HunshuiKangxing},
    KeyInfo{"unXuruo", BuffKey::unXuruo, Kind::XuruoKangxing},
    KeyInfo{"unMeihuo", BuffKey::unMeihuo, Kind::MeihuoKangxing},
    KeyInfo{"unJinfa", BuffKey::unJinfa, Kind::JinfaKangxing},
    KeyInfo{"unFengyin", BuffKey::unFengyin, Kind::FengyinKangxing},
    KeyInfo{"xixue_factor", BuffKey::xixue_factor, Kind::XIXUE_Factor},
};

// Evaluated at compile time. A row out of place fails the index test and a missing last row fails
// the size test, so either one breaks the build.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (static_cast<std::size_t>(keys[i].key) != i) return false;
    }
    return keys.size() == static_cast<std::size_t>(BuffKey::Unsupported);
}
static_assert(InEnumOrder(), "KindOf finds a key's entry by its number");

// Must not be called with Unsupported, whose number equals the table's size and lies one past its
// end.
Kind KindOf(BuffKey key) {
    return keys[static_cast<std::size_t>(key)].kind;
}

// This and the two lookups below sort the keys by how the target stores them: attribute cell,
// plain ratio or counter. Null means that the key belongs to another group.
DataAttribute* CellOf(BattleLogicHero& hero, BuffKey key) {
    switch (key) {
        case BuffKey::def: return &hero.defence;
        case BuffKey::atk: return &hero.attack;
        case BuffKey::atk_speed: return &hero.attack_speed;
        case BuffKey::shenfa: return &hero.shenfa;
        case BuffKey::neili: return &hero.neili;
        case BuffKey::hp_max: return &hero.maxHP;
        default: return nullptr;
    }
}

double* RatioOf(BattleLogicHero& hero, BuffKey key) {
    switch (key) {
        case BuffKey::shanbi: return &hero.miss_radio;
        case BuffKey::crit_radio: return &hero.critRadio;
        case BuffKey::crit_damage_percent: return &hero.critDamagePercentAdd;
        case BuffKey::unjingu: return &hero.unjingu;
        case BuffKey::unXuanyun: return &hero.unXuanyun;
        case BuffKey::unHunshui: return &hero.unHunshui;
        case BuffKey::unXuruo: return &hero.unXuruo;
        case BuffKey::unMeihuo: return &hero.unMeihuo;
        case BuffKey::unJinfa: return &hero.unJinfa;
        case BuffKey::unFengyin: return &hero.unFengyin;
        case BuffKey::xixue_factor: return &hero.xixue_factor;
        default: return nullptr;
    }
}

// States are counted, not flagged, so they can overlap: with two xuanyun buffs the counter is 2,
// and the end of one leaves 1. Apply and Revert use the result without a null test, so a new key
// must be handled in one of the groups or in its own branch.
int* CounterOf(BattleLogicHero& hero, BuffKey key) {
    switch (key) {
        case BuffKey::jingzhi: return &hero.jingzhi;
        case BuffKey::xuanyun: return &hero.xuanyun;
        case BuffKey::hunshui: return &hero.hunshui;
        case BuffKey::fengyin: return &hero.fengyin;
        case BuffKey::jinfa: return &hero.jinfa;
        case BuffKey::xuruo: return &hero.xuruo;
        case BuffKey::cloaking: return &hero.cloaking;
        case BuffKey::renshubiaoji: return &hero.renshubiaoji;
        default: return nullptr;
    }
}

// These three record their own amount when they end, not its negation.
bool EndsWithOwnAmount(BuffKey key) {
    return key == BuffKey::xuruo || key == BuffKey::cloaking || key == BuffKey::renshubiaoji;
}

}  // namespace

// Names match exactly, including case: "unXuanyun" is found, "unxuanyun" gives Unsupported.
BuffKey BattleLogicBuff::KeyOf(std::string_view propId) {
    for (const KeyInfo& info : keys) {
        if (info.name == propId) return info.key;
    }
    return BuffKey::Unsupported;
}

// A missing buff or property row throws, but a property name that no key matches is accepted here
// and reported when the buff is applied.
BuffRule BattleLogicBuff::RuleOf(const BattleTables& tables, const std::string& buffId) {
    const DictHeroBuff::Model* row = tables.Buff(buffId).Get();
    if (!row) throw BattleError("buff表中没有 " + buffId);
    BuffRule rule{row->space_round, row->round, {}};
    for (const std::string& propId : row->buff_props) {
        const DictHeroBuffProp::Model* propRow = tables.BuffProp(propId).Get();
        if (!propRow) throw BattleError("buff属性表中没有 " + propId);
        rule.props.push_back({propRow->buff_prop, KeyOf(propRow->buff_prop), propRow->base_val, propRow->lev_add_val});
    }
    return rule;
}

void BattleLogicBuff::Init(std::string buff_id) {
    buffId = std::move(buff_id);
}

// Usable only after LoadBuff, which sets the target through which the tables are reached.
const DictHeroBuff::Model& BattleLogicBuff::modelData() const {
    return *buffTarget->logic().tables().Buff(buffId);
}

void BattleLogicBuff::LoadBuff(BattleLogicHero& source, BattleLogicHero& target, BattleLogicOneSkillExport& data) {
    BattleLogic& logic = target.logic();
    guid = BattleLogic::GET_GUID();
    buffSource = &source;
    buffTarget = &target;
    buffLev = source.level;
    const BuffRule& rule = logic.BuffRuleOf(buffId);
    spaceRound_ = rule.space_round;
    props.reserve(rule.props.size());
    for (const BuffRule::Prop& ruleProp : rule.props) {
        BattleLogicBuffProp& prop = props.emplace_back();
        prop.propId = ruleProp.propId;
        prop.key = ruleProp.key;
        // Fixed at load from the source's level, so later level or table lookups play no part. A
        // base of 10 with 2 per level gives 20 at level 5.
        prop.val = ruleProp.base_val + ruleProp.lev_add_val * buffLev;
    }
    data.loadBuffs.push_back({source.guid, target.guid, buffId, guid});
    loaded_ = true;
    BeginEffect(data);
    // A buff without duration is applied and reverted within the same action. Only its hit point
    // change lasts, because Revert leaves hp alone. A tick just scheduled by BeginEffect is
    // deleted again by UnLoadBuff.
    if (rule.round <= 0) {
        UnLoadBuff(data);
    } else {
        logic.roundEventManager.CreateEvent([this] { OnRoundDone(); }, rule.round);
    }
}

// The first effect comes at load, not after the first interval. An interval of zero or less means
// there are no ticks.
void BattleLogicBuff::BeginEffect(BattleLogicOneSkillExport& data) {
    EffectOnce(data);
    if (spaceRound_ > 0)
        tickHandler_ = buffTarget->logic().roundEventManager.CreateEvent([this] { OnRound(); }, spaceRound_);
}

void BattleLogicBuff::EffectOnce(BattleLogicOneSkillExport& data) {
    for (BattleLogicBuffProp& prop : props) Apply(prop, data);
}

void BattleLogicBuff::OnRound() {
    // Ticks end with the buff.
    if (!IsOn()) return;
    BattleLogic& logic = buffTarget->logic();
    BattleLogicOneSkillExport action = NewAction();
    EffectOnce(action);
    // Each tick schedules the next one. The handle is replaced so that UnLoadBuff deletes the
    // pending event and not the one that has just fired.
    tickHandler_ = logic.roundEventManager.CreateEvent([this] { OnRound(); }, spaceRound_);
    logic.AddSkillExport(std::move(action));
}

void BattleLogicBuff::OnRoundDone() {
    BattleLogicOneSkillExport action = NewAction();
    UnLoadBuff(action);
    buffTarget->logic().AddSkillExport(std::move(action));
}

// Runs once per buff: the totals are not cleared by Revert, so a second call would take the
// amounts off twice.
void BattleLogicBuff::UnLoadBuff(BattleLogicOneSkillExport& data) {
    EndEffect(data);
    data.unloadBuffs.push_back(guid);
    unloaded_ = true;
    buffTarget->logic().roundEventManager.Delete(tickHandler_);
    tickHandler_ = nullptr;
}

void BattleLogicBuff::EndEffect(BattleLogicOneSkillExport& data) {
    for (BattleLogicBuffProp& prop : props) Revert(prop, data);
}

// The action is credited to the buff's source, not to its target, and points to this buff as its
// cause. Space is reserved for one entry per property, the most that a single pass of applying or
// reverting adds.
BattleLogicOneSkillExport BattleLogicBuff::NewAction() {
    BattleLogicOneSkillExport action(buffTarget->logic().RecordMemory());
    action.props.reserve(props.size());
    action.attackGUID = buffSource->guid;
    action.roundNum = buffTarget->logic().RoundNum;
    action.buff = this;
    return action;
}

void BattleLogicBuff::Apply(BattleLogicBuffProp& prop, BattleLogicOneSkillExport& data) {
    BattleLogicHero& target = *buffTarget;
    // An unknown property is logged and skipped, while the buff's other properties still take
    // effect.
    if (prop.key == BuffKey::Unsupported) {
        PELQDebug::Error("不支持buff prop:" + prop.propId);
        return;
    }
    if (prop.key == BuffKey::hp) {
        // While the fengyin counter is above zero, the target gets neither healing nor damage from
        // buffs, and no entry is recorded.
        if (target.fengyin > 0) return;
        BattleLogicExportProp entry = BattleLogicExport::CreateBattleLogicExportProp(*this, target);
        if (prop.val > 0) {
            target.OnTreat(*buffSource, prop.val, entry);
        } else {
            // The damage is passed as a positive amount: a value of -30 becomes 30. A value of 0
            // also takes this branch.
            target.OnDMG(*buffSource, -prop.val, entry);
        }
        data.props.push_back(std::move(entry));
        target.FreshAttribute();
        return;
    }
    if (DataAttribute* cell = CellOf(target, prop.key)) {
        cell->AddNormalVal(prop.val);
    } else if (prop.key == BuffKey::hp_max_percent) {
        target.maxHP.AddCurrentRadio(prop.val);
    } else if (double* ratio = RatioOf(target, prop.key)) {
        *ratio += prop.val;
    } else if (prop.key == BuffKey::meihuo) {
        target.AddMeihuo();
    } else {
        *CounterOf(target, prop.key) += 1;
    }
    // Ticks accumulate here. A def buff of 10 applied at load and on two ticks reaches totalVal 30
    // and applications 3, and Revert relies on both.
    prop.totalVal += prop.val;
    prop.applications += 1;
    BattleLogicExportProp entry = BattleLogicExport::CreateBattleLogicExportProp(*this, target);
    entry.value = prop.val;
    entry.propID = KindOf(prop.key);
    data.props.push_back(std::move(entry));
    target.FreshAttribute();
}

// Undoes the whole sum at once. Hit points already gained or lost stay as they are, and
// unsupported properties changed nothing.
void BattleLogicBuff::Revert(BattleLogicBuffProp& prop, BattleLogicOneSkillExport& data) {
    BattleLogicHero& target = *buffTarget;
    if (prop.key == BuffKey::Unsupported || prop.key == BuffKey::hp) return;
    if (DataAttribute* cell = CellOf(target, prop.key)) {
        cell->AddNormalVal(-prop.totalVal);
    } else if (prop.key == BuffKey::hp_max_percent) {
        target.maxHP.AddCurrentRadio(-prop.totalVal);
    } else if (double* ratio = RatioOf(target, prop.key)) {
        *ratio -= prop.totalVal;
    } else if (prop.key == BuffKey::meihuo) {
        // Charm is taken off through the target's own method, once for each AddMeihuo made by
        // Apply, to keep the calls paired.
        for (int i = 0; i < prop.applications; ++i) target.DesMeihuo();
    } else {
        *CounterOf(target, prop.key) -= prop.applications;
    }
    BattleLogicExportProp entry = BattleLogicExport::CreateBattleLogicExportProp(*this, target);
    // After three applications of 10 the entry normally shows -30. The three keys named in
    // EndsWithOwnAmount show the amount of a single application, with its sign unchanged.
    entry.value = EndsWithOwnAmount(prop.key) ? prop.val : -prop.totalVal;
    entry.propID = KindOf(prop.key);
    data.props.push_back(std::move(entry));
    target.FreshAttribute();
}

}  // namespace PELQ
