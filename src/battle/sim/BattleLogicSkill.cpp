/*
 * Carries out a skill: StartSkill picks the targets, starts the cooldown, rolls the buff and then
 * the damage, and gathers it all in one entry for the caller to record. Each target takes its
 * random draws in list order, so reordering the targets or the two steps changes how a fight with
 * the same random sequence ends.
 */
#include "battle/sim/BattleLogicSkill.h"

#include <cmath>

#include "base/Numbers.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleUtil.h"

namespace PELQ {

void BattleLogicSkill::Init(BattleLogicHero& source, std::string skillID, int skillLev) {
    this->source = &source;
    heroSkillID = std::move(skillID);
    this->skillLev = skillLev;
    isReady = true;
    // A SAME_AS_LAST skill that has not been used yet therefore finds an empty list.
    targets.clear();
    row_ = source.logic().tables().Skill(heroSkillID).Get();
    if (!row_) throw BattleError("技能表中没有技能 " + heroSkillID);
    // At level 3, with 0.2 per level and a base of 1, the factor is 1.6.
    dmgFactor = skillLev * row_->dmg_factor_lev + row_->dmg_factor;
    // The text is turned into an enum once, since IsReady is asked at each turn. Any other text
    // means the skill needs no condition.
    if (row_->skill_trigger == "hp_trigger") {
        trigger_ = Trigger::HalfHp;
    } else if (row_->skill_trigger == "passtive_attr") {
        trigger_ = Trigger::Passive;
    } else {
        trigger_ = Trigger::Always;
    }
}

const DictHeroSkill::Model& BattleLogicSkill::modelData() const {
    return *source->logic().tables().Skill(heroSkillID);
}

bool BattleLogicSkill::IsReady() const {
    // `jinfa` holds back only skills whose row has `fashu` above 0, and leaves their cooldown
    // alone.
    if (source->jinfa > 0 && row_->fashu > 0) return false;
    switch (trigger_) {
        case Trigger::Always: return isReady;
        // Exactly half is enough: 500 of 1000 hit points passes, 501 does not.
        case Trigger::HalfHp: return isReady && source->hp / source->maxHpVal() <= 0.5;
        case Trigger::Passive: return false;
    }
    return false;
}

void BattleLogicSkill::SetReady() {
    isReady = true;
}

BattleLogicOneSkillExport BattleLogicSkill::StartSkill() {
    // For SAME_AS_LAST this hands back the list of the previous use.
    targets = GetTargets(static_cast<SelectTargetStrategy>(row_->SelectStrategy),
                         static_cast<SelectTargetType>(row_->target));
    isReady = false;
    RoundEventManager& rounds = source->logic().roundEventManager;
    // The previous use's event goes first, so that it can't end the new cooldown early.
    if (cdHandler) rounds.Delete(cdHandler);
    // The event captures `this`, so the skill must stay at its address as long as the event can
    // fire.
    cdHandler = rounds.CreateEvent([this] { SetReady(); }, row_->cd);

    BattleLogicOneSkillExport entry(source->logic().RecordMemory());
    entry.attackGUID = source->guid;
    entry.roundNum = source->logic().RoundNum;
    entry.skill = this;
    // Room for a two-property buff and a hit on each target, and the lifesteal entry: most skills need no more.
    entry.props.reserve(targets.size() * 3 + 1);
    // Buffs come before damage, so whatever they have changed on the user or target already counts
    // in the hit.
    ExportHitBuff(entry);
    ExportHitDamage(entry);
    return entry;
}

std::vector<BattleLogicHero*> BattleLogicSkill::GetTargets(SelectTargetStrategy selectTargetStrategy,
                                                           SelectTargetType selectTargetType) {
    // Tested first, so a skill on its user ignores the strategy.
    if (selectTargetType == SelectTargetType::SELF) return {source};
    if (selectTargetStrategy == SelectTargetStrategy::SAME_AS_LAST) return targets;
    return source->GetTargets(selectTargetStrategy, selectTargetType == SelectTargetType::ENMEY);
}

double BattleLogicSkill::Evaluate(const SkillFormula*& formula, const std::string& id, BattleLogicHero& target) {
    // Looked up on first use and kept in the caller's pointer; later calls ignore `id`, so each
    // pointer must go with one formula only.
    if (!formula) formula = &source->logic().formulas().Get(id);
    // Results left from the previous target must not enter this one's calculation.
    results_gongshi.Clear();
    return BattleUtil::Calculate(*formula, *this, target, results_gongshi);
}

void BattleLogicSkill::ExportHitBuff(BattleLogicOneSkillExport& data) {
    if (row_->buff_id.empty()) return;
    BattleLogic& logic = source->logic();
    data.loadBuffs.reserve(targets.size());
    for (BattleLogicHero* target : targets) {
        const double chance =
            row_->buff_radio_gongshi.empty() ? 1.0 : Evaluate(buffChanceFormula_, row_->buff_radio_gongshi, *target);
        // Drawn even when no formula is given and the chance is 1. A chance equal to the draw
        // succeeds, while a NaN chance fails the comparison and puts on no buff.
        const double draw = logic.randomUtil.value();
        if (chance >= draw) logic.CreateBuff(row_->buff_id).LoadBuff(*source, *target, data);
    }
}

void BattleLogicSkill::ExportHitDamage(BattleLogicOneSkillExport& data) {
    // A skill without damage lists no hit targets and uses no random numbers here.
    if (dmgFactor == 0) return;
    BattleLogic& logic = source->logic();
    data.skillHitTargets.reserve(targets.size());
    for (BattleLogicHero* target : targets) {
        data.skillHitTargets.push_back(target->guid);
        const double draw = logic.randomUtil.value();
        // A dodge ends this target's part: no formula, no critical draw, no lifesteal, and a
        // recorded value of 0.
        if (target->miss_radio >= draw) {
            BattleLogicExportProp miss = BattleLogicExport::CreateBattleLogicExportProp(*this, *target);
            miss.propID = DictHeroExportPropEnum::MISS;
            data.props.push_back(std::move(miss));
            continue;
        }
        const double value = Evaluate(damageFormula_, row_->skill_calculate, *target);
        // A formula that gives no number still lands the smallest hit.
        const double damage = std::isnan(value) ? 1.0 : std::max(1.0, value);
        BattleLogicExportProp hit = BattleLogicExport::CreateBattleLogicExportProp(*this, *target);
        target->OnDMG(*source, damage, hit);
        data.props.push_back(std::move(hit));
        if (source->xixue_factor > 0) {
            // One use has a single lifesteal entry, created at the first hit that feeds it and
            // found again by its `propID` at the later ones.
            auto xixue = std::find_if(data.props.begin(), data.props.end(), [](const BattleLogicExportProp& prop) {
                return prop.propID == DictHeroExportPropEnum::XIXUE;
            });
            if (xixue == data.props.end()) {
                data.props.push_back(BattleLogicExport::CreateBattleLogicExportProp(*this, *target));
                // Taken after the push_back, which may move the list and leave older iterators
                // invalid.
                xixue = std::prev(data.props.end());
                xixue->totalDefenceGUIDs.reserve(targets.size());
            }
            xixue->totalDefenceGUIDs.push_back(target->guid);
            xixue->propID = DictHeroExportPropEnum::XIXUE;
            // Based on the damage before the critical factor: a hit of 200 with a factor of 0.1
            // heals 20, critical or not.
            const double heal = damage * source->xixue_factor;
            source->OnAttackXixue(heal);
            xixue->value += base::Saturate<int>(heal);
        }
    }
}

}  // namespace PELQ
