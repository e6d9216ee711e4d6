/*
 * Computes what the client shows for one hero: its attributes, its slot and skill lookups and its
 * red dots. A hero first gets its row in modelData, either the shared table row or, for the main
 * hero, a private copy. FreshAttribute then rebuilds normalAttribute from that row, the record,
 * the worn pieces, the skills and the star abilities. The red-dot checks read the record, the
 * player's goods and coins, and the slot suggestions that GrowFun::FreshTips stores in equipsTips
 * and magicTips. Changes of equipment go out as a sync message and leave the hero's own slots as
 * they are.
 */
#include "model/GrowHero.h"

#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowSkill.h"
#include "protocol/PBConvert.h"

namespace PELQ {

// The back reference is weak, so an owned object does not keep its player alive. The player must
// already be held by a shared_ptr here, because weak_from_this is empty before that.
OwnedByPlayer::OwnedByPlayer(GrowFullPlayer& owner) : owner_(owner.weak_from_this()) {}

// The locked pointer ends with this call, so the returned reference does not extend the player's
// life; use it at once instead of storing it.
GrowFullPlayer& OwnedByPlayer::fullPlayer() const {
    const std::shared_ptr<GrowFullPlayer> owner = owner_.lock();
    return *base::Checked<GrowFullPlayer>(owner.get());
}

GrowHero::GrowHero(GrowFullPlayer& parentPlayer, pb::PBInstHero record)
    : OwnedByPlayer(parentPlayer), instHero(std::move(record)) {
    // The row is picked only here, and Update does not pick it again. A hero built before
    // growSimplePlayer is set therefore stays on the shared table row. Attributes are not computed
    // yet either; that takes a call to Update or FreshAttribute.
    if (parentPlayer.growSimplePlayer && instHero.heroid() == parentPlayer.mainHeroId()) {
        ReSetModelData();
    } else {
        modelData = DictDataManager::Instance().dictHeroHero->GetModel(instHero.heroid()).Get();
    }
}

void GrowHero::ReSetModelData() {
    const DictDataManager& dict = DictDataManager::Instance();
    const DictHeroHeroModel* row = dict.dictHeroHero->GetModel(instHero.heroid()).Get();
    if (!row) return;
    // Table rows are shared by all readers, so the player's choices go into a clone owned by this
    // hero.
    mainHeroModel_ = std::make_unique<DictHeroHeroModel>(row->Clone());
    DictHeroHeroModel& copy = *mainHeroModel_;
    const GrowFullPlayer& player = fullPlayer();
    const auto attributeId = base::Saturate<int>(player.GetLongPropValByPropEnum("player_select_hero_attribute_id"));
    const auto imageId = base::Saturate<int>(player.GetLongPropValByPropEnum("player_select_hero_image_id"));
    copy.name = player.instPlayer().name();
    // When the chosen attribute row is missing, the copy keeps the values of the hero table; the
    // image below works the same way.
    if (const auto* attribute = dict.dictPlayerSelectHeroAttribute->GetModel(attributeId).Get()) {
        copy.attack = attribute->attack;
        copy.attack_lev = attribute->attack_lev;
        copy.defence = attribute->defence;
        copy.defence_lev = attribute->defence_lev;
        copy.hp = attribute->hp;
        copy.hp_lev = attribute->hp_lev;
        copy.mp = attribute->mp;
        copy.mp_lev = attribute->mp_lev;
        copy.shenfa = attribute->shenfa;
        copy.shenfa_lev = attribute->shenfa_lev;
        copy.jingu = attribute->jingu;
        copy.jingu_lev = attribute->jingu_lev;
        copy.neili = attribute->neili;
        copy.neili_lev = attribute->neili_lev;
    }
    if (const auto* image = dict.dictPlayerSelectHeroImage->GetModel(imageId).Get()) {
        copy.hero_icon = image->hero_icon;
        copy.resoure_name = image->resoure_name;
    }
    // modelData now points into mainHeroModel_, so replacing that copy means setting this pointer
    // again.
    modelData = mainHeroModel_.get();
}

void GrowHero::Update(const pb::PBInstHero& record) {
    instHero = record;
    FreshAttribute();
}

// Rebuilds the sum from zero. The reset has to come first because every later step adds, and
// without it each update would stack on the last. A hero without a row ends with the reset values,
// and the Add methods below rely on modelData not being null.
void GrowHero::FreshAttribute() {
    normalAttribute.Reset();
    if (!modelData) return;
    normalAttribute.phy_attack = modelData->attack;
    normalAttribute.pyh_def = modelData->defence;
    normalAttribute.add_maxhp = modelData->hp;
    normalAttribute.add_maxmp = modelData->mp;
    normalAttribute.shenfa = modelData->shenfa;
    normalAttribute.jinggu = modelData->jingu;
    normalAttribute.neili = modelData->neili;
    normalAttribute.attack_speed = modelData->attack_speed;
    AddHeroLevAttribute();
    AddHeroEquipAttribute();
    AddHeroSkillAttribute();
    AddHeroBeAdvanceAttribute();
}

void GrowHero::AddHeroLevAttribute() {
    // Level 1 is the row's base, so growth counts from level 2: attack 50 with attack_lev 3 gives
    // 50 + 3 * 9 = 77 at level 10.
    const auto levels = static_cast<double>(static_cast<std::int64_t>(instHero.level()) - 1);
    normalAttribute.phy_attack += modelData->attack_lev * levels;
    normalAttribute.pyh_def += modelData->defence_lev * levels;
    normalAttribute.add_maxhp += modelData->hp_lev * levels;
    normalAttribute.add_maxmp += modelData->mp_lev * levels;
    // These three come from the record as totals and are not multiplied by the level.
    normalAttribute.shenfa += instHero.addshenfa();
    normalAttribute.jinggu += instHero.addjingu();
    normalAttribute.neili += instHero.addneili();
}

void GrowHero::AddHeroEquipAttribute() {
    auto add = [this](const std::shared_ptr<GrowEquip>& piece) {
        if (!piece) return;
        // The piece recomputes its own sum first; otherwise the hero would add figures from before
        // the piece's last change.
        piece->FreshAttribute();
        normalAttribute.Add(piece->normalAttribute);
    };
    for (const auto& piece : equipGEs) add(piece);
    for (const auto& piece : magicGEs) add(piece);
}

void GrowHero::AddHeroSkillAttribute() {
    // A skill's passive record follows its hero's current star level, so that a passive that a star-up unlocks
    // counts at once.
    for (const auto& [skillId, skill] : skillGSs) {
        skill->ResetAttribute();
        normalAttribute.Add(skill->normalAttributeData);
    }
}

void GrowHero::AddHeroBeAdvanceAttribute() {
    const DictDataManager& dict = DictDataManager::Instance();
    NormalAttributeData advance;
    const GrowFullPlayer& player = fullPlayer();
    for (const DictHeroStarAbilityModel* row : dict.dictHeroStarAbility->GetModelByAdvanceHeroId(modelData->id)) {
        // Only abilities that the player counts as active go in; the row list covers every star
        // ability of this hero.
        if (player.IsHeroStarAbilityActive(*row)) advance.Add(dict.dictAbility->GetModel(row->abilityId).Get());
    }
    normalAttribute.Add(advance);
}

// Builds one message with up to two records per planned slot: the old piece released, then the new
// one worn. If B replaces A in equipment slot 2, A goes out with hero id -1 and B with this hero's
// id, position 2 and magic 0. The edits are made on copies, so the local records do not change
// here.
void GrowHero::EquipEquipments(const std::vector<OneKeyEquip>& plan, std::function<void()> EquipFun) const {
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    for (const OneKeyEquip& entry : plan) {
        // An entry without a new piece leaves its slot untouched; it does not take the worn piece
        // off.
        if (!entry.newGE) continue;
        // at() throws for a position beyond the seven equipment or three magic slots, and for a
        // negative one, which the cast turns into a huge index.
        const auto& occupant = entry.magic ? magicGEs.at(static_cast<std::size_t>(entry.equipPos))
                                           : equipGEs.at(static_cast<std::size_t>(entry.equipPos));
        if (occupant) {
            pb::PBInstEquip old = PBConvert::DeepCopy(occupant->instEquip);
            old.set_herouid(-1);
            *csmsg->add_updateinstequips() = std::move(old);
        }
        pb::PBInstEquip worn = PBConvert::DeepCopy(entry.newGE->instEquip);
        worn.set_herouid(instHero.id());
        worn.set_equippos(entry.equipPos);
        worn.set_magic(entry.magic ? 1 : 0);
        *csmsg->add_updateinstequips() = std::move(worn);
    }
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::one_key_equip_equips,
        [done = std::move(EquipFun)](bool success) {
            // A failed answer is dropped here without calling the callback, so a caller cannot
            // wait on it to learn of a failure.
            if (success && done) done();
        },
        true);
}

bool GrowHero::HasEquipEquip(std::string_view equipId) const {
    return GetEquipEquip(equipId) != nullptr;
}

// Compares the equipid text, not the numeric record id. If two worn pieces share it, the first
// slot wins, equipment before magic.
std::shared_ptr<GrowEquip> GrowHero::GetEquipEquip(std::string_view equipId) const {
    for (const auto& piece : equipGEs) {
        if (piece && piece->instEquip.equipid() == equipId) return piece;
    }
    for (const auto& piece : magicGEs) {
        if (piece && piece->instEquip.equipid() == equipId) return piece;
    }
    return nullptr;
}

// The hero's own skills take precedence over those of its pieces, so a skill id found in both
// places gives the hero's.
std::shared_ptr<GrowSkill> GrowHero::GetHeroOrEquipSkill(std::string_view skillId) const {
    for (const auto& [id, skill] : skillGSs) {
        if (skill->instSkill.skillid() == skillId) return skill;
    }
    for (const auto& piece : equipGEs) {
        if (piece) {
            if (auto skill = piece->GetEquipSkill(skillId)) return skill;
        }
    }
    for (const auto& piece : magicGEs) {
        if (piece) {
            if (auto skill = piece->GetEquipSkill(skillId)) return skill;
        }
    }
    return nullptr;
}

// Follows slot order, equipment before magic, and keeps duplicates when two pieces carry the same
// skill.
std::vector<std::shared_ptr<GrowSkill>> GrowHero::GetEquipSkills() const {
    std::vector<std::shared_ptr<GrowSkill>> list;
    auto collect = [&list](const std::shared_ptr<GrowEquip>& piece) {
        if (!piece) return;
        for (const auto& [id, skill] : piece->skillGSs) list.push_back(skill);
    };
    for (const auto& piece : equipGEs) collect(piece);
    for (const auto& piece : magicGEs) collect(piece);
    return list;
}

int GrowHero::GetHeroLevelUpNeedExp() const {
    const DictHeroHeroLevModel* row = levelModel();
    // The record's experience counts within the current level: a row asking 1000 with 350 held
    // leaves 650.
    return row ? row->exp - instHero.exp() : 0;
}

const DictHeroHeroStarModel* GrowHero::starModel() const {
    if (!modelData) return nullptr;
    return DictDataManager::Instance()
        .dictHeroHeroStar->GetModelByHeroQulityAndStar(modelData->qulity, instHero.starlev())
        .Get();
}

const DictHeroHeroLevModel* GrowHero::levelModel() const {
    if (!modelData) return nullptr;
    return DictDataManager::Instance()
        .dictHeroHeroLev->GetModelByHeroQulityAndLevel(modelData->qulity, instHero.level())
        .Get();
}

// Reads the suggestions as last stored, so the slots must be filled before this is asked;
// FreshTips does so before it reads heroTip.
bool GrowHero::heroEquipTip() const {
    for (const auto& tip : equipsTips) {
        if (tip) return true;
    }
    for (const auto& tip : magicTips) {
        if (tip) return true;
    }
    return false;
}

// The star row of the current level gives the price of the next step. With a price of 30 suipian
// and 5000 coins, 30 goods and 5000 coins are enough, while 29 goods are not. No stack at all
// means no dot, whatever the price.
bool GrowHero::heroStarTip() const {
    if (!modelData) return false;
    const GrowFullPlayer& player = fullPlayer();
    const auto stack = player.GetGrowGood(modelData->star_up_good_id);
    if (!stack) return false;
    const DictHeroHeroStarModel* star = starModel();
    if (!star || stack->instGood.goodnum() < star->suipian) return false;
    if (player.coin() < star->cost_coin) return false;
    // Keeps the dot off at the top star even if the table has a row with a price there.
    return instHero.starlev() < GrowFun::maxHeroStar;
}

bool GrowHero::heroSkillTip() const {
    for (const auto& [id, skill] : skillGSs) {
        if (skill->CanLevelUp(instHero.level())) return true;
    }
    return false;
}

bool GrowHero::heroTip() const {
    return heroEquipTip() || heroStarTip() || heroSkillTip() || heroPointTip();
}

bool GrowHero::CanSummon(std::string_view heroId) {
    const DictHeroHeroModel* row = DictDataManager::Instance().dictHeroHero->GetModel(heroId).Get();
    if (!row) return false;
    const auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(row->star_up_good_id);
    // A missing stack counts as zero goods, so only a hero that costs nothing can be summoned
    // then.
    if (!stack) return row->summon_cost_good_num <= 0;
    return stack->instGood.goodnum() >= row->summon_cost_good_num;
}

}  // namespace PELQ
