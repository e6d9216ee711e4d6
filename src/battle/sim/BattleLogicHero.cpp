/*
 * Turns an input hero into a fighter, works out the bonuses its qualities give, takes its turn,
 * and changes its hit points. A turn runs from Tick to the first ready skill, whose StartSkill
 * comes back through GetTargets for its targets and through OnDMG on each one it hits. The skills
 * and FreshAttribute reach the fight through the stored `logic_`, so Init must have run before
 * anything else is called.
 */
#include "battle/sim/BattleLogicHero.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicSkill.h"

namespace PELQ {
namespace {

// Caps a heal at the maximum; a dead fighter's hit points can rise this way, but it stays dead.
void Heal(BattleLogicHero& hero, double value) {
    // The sum is capped even when the maximum has dropped below the current hit points: with 120
    // hit points, a maximum of 100 and a heal of 5, the fighter ends at 100.
    hero.hp += value;
    const double maximum = hero.maxHpVal();
    if (hero.hp > maximum) hero.hp = maximum;
}

}  // namespace

// Defined here because the header only declares BattleLogicSkill, and destroying the `skills` list
// needs the complete type.
BattleLogicHero::BattleLogicHero() = default;
BattleLogicHero::~BattleLogicHero() = default;

void BattleLogicHero::Init(BattleLogic& logic, bool isPlayer, const InputHero& inputHero) {
    const NormalAttributeData& a = inputHero.inputAttribute;
    this->isPlayer = isPlayer;
    enemyIsPlayer = !isPlayer;
    heroId = inputHero.heroId;
    const DictHeroHero::Model* row = logic.tables().Hero(heroId).Get();
    if (!row) throw BattleError("英雄表中没有 " + heroId);
    // Kept as a copy so that FreshAttribute, which runs again after buff changes, needs no table
    // lookup.
    heroType_ = row->hero_type;
    guid = BattleLogic::GET_GUID();
    // Must be set before InitSkill and FreshAttribute below, which both read the fight through it.
    logic_ = &logic;

    // Magical and physical values are merged here, so the fight knows one attack and one defence.
    attack.Init(a.mag_attack + a.phy_attack);
    defence.Init(a.mag_def + a.pyh_def);
    shenfa.Init(a.shenfa);
    neili.Init(a.neili);
    jingu.Init(a.jinggu);
    attack_speed.Init(a.attack_speed);
    maxHP.Init(a.add_maxhp);
    exactMaxHp = inputHero.exactMaxHp;
    maxMp.Init(a.add_maxmp);

    weaponFactor = a.weaponFactor;
    critRadio = a.crit_radio;
    critDamagePercentAdd = a.crit_dmg_percent;
    xixue_factor = a.xixue_factor;
    hit_radio = a.hit_radio;
    miss_radio = a.miss_radio;
    pofang_radio = a.pofang_radio;
    unJinfa = a.unjinfa;
    unjingu = a.unjinggu;
    unXuruo = a.unxuruo;
    unMeihuo = a.unmeihuo;
    unFengyin = a.unfengyin;
    unHunshui = a.unhunshui;
    unXuanyun = a.unxuanyun;

    IsDead = false;
    Name = inputHero.Name;
    level = inputHero.level;
    pos = inputHero.pos;
    statLev = inputHero.starLev;

    InitSkill(inputHero.skillInfos);
    // The bonuses must be in place before the maximums are read. With a maximum of 2000 and
    // `hpPercent` 0.35, the fighter starts at 700 hit points.
    FreshAttribute();
    hp = maxHpVal() * inputHero.hpPercent;
    mp = maxMpVal() * inputHero.mpPercent;
    initHp = hp;
}

// The order of `skillInfos` is kept and becomes the order of preference in GetReadySkill.
void BattleLogicHero::InitSkill(const std::vector<InputSkill>& skillInfos) {
    skills.reserve(skills.size() + skillInfos.size());
    for (const InputSkill& info : skillInfos) {
        auto skill = std::make_unique<BattleLogicSkill>();
        skill->Init(*this, info.skillId, info.skillLev);
        // `dictSkills` holds plain pointers while `skills` owns the objects; moving the unique_ptr
        // leaves the skill at the same address, so the pointer stays valid.
        if (!dictSkills.TryAdd(info.skillId, skill.get())) {
            throw BattleError("同一角色的技能重复: " + info.skillId);
        }
        skills.push_back(std::move(skill));
    }
}

const DictHeroHero::Model& BattleLogicHero::modelData() const {
    return *logic_->tables().Hero(heroId);
}

// Starts from zero each time, so repeated calls don't add up. A hero type outside 1 to 4 gets no
// bonus.
void BattleLogicHero::FreshAttribute() {
    shuxingAttackVal = 0;
    shuxingDefenceVal = 0;
    shuxingHpVal = 0;
    shuxingMpVal = 0;
    const double A = logic_->battle_shuxin2attack;
    const double H = logic_->battle_shuxin2hp;
    const double F = logic_->battle_shuxin2fangyu;
    const double M = logic_->battle_shuxin2mp;
    const double jg = jingu.value();
    const double sf = shenfa.value();
    const double nl = neili.value();
    switch (heroType_) {
        case 1:
        case 2:
        case 3:
            // Types 1 to 3 differ only in the quality that feeds attack. With jingu 10, shenfa 20,
            // neili 30 and a factor of 2, they gain 20, 40 and 60.
            shuxingAttackVal = (heroType_ == 1 ? jg : heroType_ == 2 ? sf : nl) * A;
            shuxingDefenceVal = sf * F;
            shuxingHpVal = jg * H;
            shuxingMpVal = nl * M;
            break;
        case 4:
            // Type 4 draws attack from all three qualities, 120 with the same numbers, but gets
            // half of the other bonuses.
            shuxingAttackVal = jg * A + sf * A + nl * A;
            shuxingDefenceVal = sf * F * 0.5;
            shuxingHpVal = jg * H * 0.5;
            shuxingMpVal = nl * M * 0.5;
            break;
        default: break;
    }
    // Comes after the switch so that it overrides the bonus of whichever type was chosen.
    if (exactMaxHp) shuxingHpVal = 0;
}

double BattleLogicHero::CarriedHpPercent() const {
    if (IsDead) return 0;
    const double fraction = hpPercent();
    // std::clamp would pass a NaN through, for instance from 0 divided by 0, so it is caught
    // first. A fraction above 1, such as 120 of 100, is left to the clamp.
    if (std::isnan(fraction)) return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

void BattleLogicHero::Tick(float /*deltaTime*/) {
    // `jinfa` is not tested here because it blocks only some skills; IsReady checks it for each
    // one.
    if (logic_->isOver || IsDead || jingzhi > 0 || xuanyun > 0 || hunshui > 0) return;
    // At most one skill is used per turn, and its entry is added once the whole skill has been
    // carried out. Without a ready skill nothing is recorded.
    if (BattleLogicSkill* skill = GetReadySkill()) logic_->AddSkillExport(skill->StartSkill());
}

BattleLogicSkill* BattleLogicHero::GetReadySkill() const {
    for (const auto& skill : skills) {
        if (skill->IsReady()) return skill.get();
    }
    return nullptr;
}

void BattleLogicHero::OnDMG(BattleLogicHero& source, double value, BattleLogicExportProp& exProp) {
    // Drawn for every hit, even when the critical chance is 0, so the chance never shifts the
    // later random numbers.
    const double draw = logic_->randomUtil.value();
    double damage = value;
    if (source.critRadio >= draw) {
        exProp.isCrit = true;
        // With `critDamagePercentAdd` at 0.5, a hit of 100 becomes 150.
        damage = value * (1 + source.critDamagePercentAdd);
    }
    // The record gets a value fitted to int, while the hit points lose the unconverted double.
    exProp.value = base::Saturate<int>(damage);
    exProp.propID = DictHeroExportPropEnum::DMG;
    hp -= damage;
    if (hp <= 0) {
        IsDead = true;
        logic_->OnHeroDead(*this);
    }
}

void BattleLogicHero::OnTreat(BattleLogicHero& /*source*/, double value, BattleLogicExportProp& exProp) {
    // Recorded before the cap: a heal of 300 on a fighter missing 100 is still recorded as 300.
    exProp.value = base::Saturate<int>(value);
    exProp.propID = DictHeroExportPropEnum::ADDHP;
    Heal(*this, value);
}

// Writes no record itself; ExportHitDamage keeps the lifesteal entry.
void BattleLogicHero::OnAttackXixue(double value) {
    Heal(*this, value);
}

// Charms are counted, so with two of them running the fighter goes back to its real enemies only
// after the second DesMeihuo.
void BattleLogicHero::AddMeihuo() {
    meihuo += 1;
    enemyIsPlayer = isPlayer;
}

void BattleLogicHero::DesMeihuo() {
    meihuo -= 1;
    if (meihuo <= 0) enemyIsPlayer = !isPlayer;
}

std::vector<BattleLogicHero*> BattleLogicHero::GetTargets(SelectTargetStrategy selectTargetStrategy,
                                                          bool targetIsEnemy) {
    using S = SelectTargetStrategy;
    using M = SelectManager;
    // While a player's fighter is charmed, `enemyIsPlayer` is true, so a skill aimed at enemies
    // picks from the player's own side.
    const bool side = targetIsEnemy ? enemyIsPlayer : isPlayer;
    std::vector<BattleLogicHero*> found;
    const auto addOne = [&found](BattleLogicHero* hero) {
        if (hero) found.push_back(hero);
    };
    // Each try replaces `found`, so the result comes from a single row: the first in the given
    // order that has anyone in it.
    const auto firstRowOf = [&](std::initializer_list<int> rows) {
        for (const int row : rows) {
            found = M::GetActorsByRow(*this, row, side);
            if (!found.empty()) return;
        }
    };
    // Skips a fighter already picked, so RANDOM2_FIRST may give one target and RANDOM3_FIRST two.
    const auto addFirstActor = [&] {
        BattleLogicHero* first = M::GetFirstActor(*this, side);
        if (first && std::find(found.begin(), found.end(), first) == found.end()) found.push_back(first);
    };
    switch (selectTargetStrategy) {
        case S::ALL: found = M::GetCampActors(*this, side); break;
        case S::FRONT_ROW: firstRowOf({0, 1, 2}); break;
        case S::MIDDLE_ROW: firstRowOf({1, 0, 2}); break;
        case S::BACK_ROW: firstRowOf({2, 1, 0}); break;
        case S::RANDOM2_FIRST:
            addOne(M::GetRandomActor(*this, side));
            addFirstActor();
            break;
        case S::RANDOM3_FIRST:
            found = M::GetRandomNumActors(*this, side, 2, true);
            addFirstActor();
            break;
        case S::RANDOM1: addOne(M::GetRandomActor(*this, side)); break;
        case S::RANDOM2: found = M::GetRandomNumActors(*this, side, 2, true); break;
        case S::RANDOM3: found = M::GetRandomNumActors(*this, side, 3, true); break;
        case S::LINE_COLLUM:
            if (BattleLogicHero* first = M::GetFirstActor(*this, side))
                found = M::GetActorsByCol(*this, first->col(), side);
            break;
        case S::CENTER_FRONT_ROW:
            if (M::GetFirstActor(*this, side)) {
                // The row is the user's own, not that of the first actor, which only serves to
                // show that the side has someone to aim at.
                const int ownRow = pos / ConstData::RowHeroCount;
                found = M::GetActorsByRow(*this, ownRow, side);
                if (pos <= 5) {
                    const auto next = M::GetActorsByRow(*this, ownRow + 1, side);
                    found.insert(found.end(), next.begin(), next.end());
                }
            }
            break;
        case S::NOT_FIRST_RANDOM:
            if (BattleLogicHero* first = M::GetFirstActor(*this, side)) {
                addOne(M::GetRandomActorExclusive(*this, side, first));
            }
            break;
        // The three minimum strategies search the user's own side, whatever `targetIsEnemy` says
        // and even while it is charmed.
        case S::MIN_HP: addOne(M::GetMinHpActor(*this, isPlayer)); break;
        case S::MIN_ATTACK: addOne(M::GetMinAttackActor(*this, isPlayer)); break;
        case S::MIN_HP_PERCENT: addOne(M::GetMinHPPercentActor(*this, isPlayer)); break;
        default: addOne(M::GetFirstActor(*this, side)); break;
    }
    return found;
}

}  // namespace PELQ
