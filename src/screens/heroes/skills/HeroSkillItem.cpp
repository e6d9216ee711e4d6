/*
 * Shows one skill and raises its level by a request to the server. Only the record uid is held:
 * skill() finds the record anew for each use, and the owner, the ceiling and the texts follow from
 * it. A level-up checks lock, ceiling, table row, skill points and coins in that order, then sends
 * the raised copy with its price, and redraws the row on success. OneKeySkillUp applies the same
 * limits as a dry run over several levels.
 */
#include "screens/heroes/skills/HeroSkillItem.h"

#include <memory>
#include <string>

#include "data/DictDataManager.h"
#include "data/SkillTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "model/GrowSkill.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"

namespace PELQ {

namespace {

constexpr const char* kSkillUpSound = "audio/ui/skill_up";
constexpr int kLevelsPerEquipStar = 16;

std::string Placed(std::string text, const std::string& value) {
    // Replaces the first "{0}", three characters long: "英雄{0}星解锁技能" with "3" becomes "英雄3星解锁技能".
    // Text without the mark comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Null when the table has no row for the level. The row of a level holds the price of leaving it,
// so row 5 pays for the step from 5 to 6.
const DictHeroSkillLevModel* LevelRow(int level) {
    return DictDataManager::Instance().dictHeroSkillLev->GetModel(level).Get();
}

}  // namespace

void HeroSkillItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("skillLev", skillLev);
    fields.Link("skillName", skillName);
    fields.Link("skillDetail", skillDetail);
    fields.Link("skillUpCostDetail", skillUpCostDetail);
    fields.Link("skillIcon", skillIcon);
    fields.Link("skillMask", skillMask);
    fields.Link("skillupBtn", skillupBtn);
    fields.Link("moveUpBtn", moveUpBtn);
}

std::shared_ptr<GrowSkill> HeroSkillItem::skill() const {
    const auto& skills = GrowFun::Ins().growFullPlayer().skills;
    const auto found = skills.Find(gs);
    return found ? *found : nullptr;
}

bool HeroSkillItem::IsEquipSkill() const {
    const auto s = skill();
    // The hero's uid wins: a record carrying both uids counts as a hero's skill.
    return s && s->instSkill.herouid() <= 0 && s->instSkill.equipuid() > 0;
}

std::shared_ptr<GrowHero> HeroSkillItem::OwnerHero() const {
    const auto s = skill();
    if (!s || s->instSkill.herouid() <= 0) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowHeroByHeroUId(s->instSkill.herouid());
}

std::shared_ptr<GrowEquip> HeroSkillItem::OwnerEquip() const {
    const auto s = skill();
    if (!s || !IsEquipSkill()) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowEquipByUid(s->instSkill.equipuid());
}

int HeroSkillItem::Ceiling() const {
    if (IsEquipSkill()) {
        const auto piece = OwnerEquip();
        // A piece with 3 stars gives 16 × 3 = 48. A missing piece gives 0, which refuses a
        // level-up, since the level is then at or above the ceiling.
        return piece ? kLevelsPerEquipStar * piece->instEquip.starlev() : 0;
    }
    const auto hero = OwnerHero();
    return hero ? hero->instHero.level() : 0;
}

void HeroSkillItem::Init(const GrowSkill& s, MoveUp onMoveUp) {
    // Set before FreshUI, which finds the skill by this uid.
    gs = s.instSkill.id();
    onMoveUpAction = std::move(onMoveUp);
    ScreenPages::OnTap(*skillupBtn, [this](engine::GameObject&) { OnSkillLevelUp(); });
    ScreenPages::OnTap(*moveUpBtn, [this](engine::GameObject&) { OnMoveOrderUp(); });
    FreshUI();
}

void HeroSkillItem::FreshUI() {
    const auto s = skill();
    if (!s) return;
    ShowDictData(*s);
    ShowInstData(*s);
}

void HeroSkillItem::ShowDictData(const GrowSkill& s) {
    const DictHeroSkillModel* row = s.modelData();
    if (!row) return;
    skillName->SetText(row->name);
    skillDetail->SetText(row->detail);
    skillIcon->SetSkill(*row);
}

void HeroSkillItem::ShowInstData(const GrowSkill& s) {
    const DictHeroSkillModel* row = s.modelData();
    if (!s.UnLocked()) {
        skillMask->SetActive(true);
        // A locked row shows no price: it would be the price of the skill the row showed before.
        skillUpCostDetail->SetText("");
        if (IsEquipSkill()) {
            skillLev->SetText("集齐全套法宝激活技能");
        } else {
            skillLev->SetText(Placed("英雄{0}星解锁技能", std::to_string(row ? row->hero_star : 0)));
        }
        return;
    }
    skillMask->SetActive(false);
    skillLev->SetText(std::to_string(s.instSkill.level()) + "级");
    const DictHeroSkillLevModel* level = LevelRow(s.instSkill.level());
    skillUpCostDetail->SetText(level ? "技能点：" + std::to_string(level->cost_point) +
                                           ",金币:" + std::to_string(level->cost_coin)
                                     : std::string());
}

void HeroSkillItem::OnSkillLevelUp() {
    const auto s = skill();
    if (!s) return;
    UIBoxManager& boxes = UIBoxManager::Instance();
    const int level = s->instSkill.level();
    if (IsEquipSkill()) {
        if (!s->UnLocked()) return boxes.CreatePopMessage("集齐全套法宝激活技能");
        // The level may come up to the ceiling but not pass it: with a ceiling of 48, level 47
        // still rises to 48, and at 48 the tap is refused.
        if (level >= Ceiling()) return boxes.CreatePopMessage("需要提升装备共鸣等级");
    } else {
        if (!s->UnLocked()) return boxes.CreatePopMessage("需要提升英雄星级");
        if (level >= Ceiling()) return boxes.CreatePopMessage("不能超过英雄等级");
    }
    const DictHeroSkillLevModel* row = LevelRow(level);
    if (!row) return;
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    if (self.skill_point() < row->cost_point) return boxes.CreatePopMessage("技能点不足");
    if (self.coin() < row->cost_coin) return boxes.CreatePopMessage("金币不足");

    auto request = std::make_shared<pb::CSSyncInstData>();
    pb::PBInstSkill& copy = *request->add_updateinstskills();
    // A deep copy takes the new level, so the model's own record is not changed here and a failed
    // request leaves nothing to undo in it.
    copy = PBConvert::DeepCopy(s->instSkill);
    copy.set_level(level + 1);
    GrowNet::AddPlayerPropCount(*request, "coin", -row->cost_coin);
    GrowNet::AddPlayerPropCount(*request, "skill_point", -row->cost_point);
    GrowNet::AddPlayerPropCount(*request, "hero_skill_up_count", 1);
    ScreenSync::Send(Owner(), std::move(request), CSMessageType::skill_level_up, [this](bool success) {
        if (!success) return;
        UISound::PlayClip(kSkillUpSound);
        if (MainHeroSubPage* host = MainHeroSubPage::Registered()) host->FreshCollectionHeros();
        FreshUI();
    });
}

// count must be this skill's own and start at 0, since it is added to the skill's level; the cost
// totals run on across the skills of a pass. From level 5 with a ceiling of 8 and enough means,
// the prices of levels 5, 6 and 7 are added and count ends at 3.
void HeroSkillItem::OneKeySkillUp(int& count, std::int64_t& costPoint, std::int64_t& costCoin) const {
    const auto s = skill();
    if (!s) return;
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    const int ceiling = Ceiling();
    // The lock is not changed inside the loop: a locked skill never enters it, and an unlocked one
    // leaves through a return.
    while (s->UnLocked()) {
        const int level = s->instSkill.level() + count;
        if (level >= ceiling) return;
        const DictHeroSkillLevModel* row = LevelRow(level);
        if (!row) return;
        if (self.skill_point() - costPoint < row->cost_point || self.coin() - costCoin < row->cost_coin) return;
        costPoint += row->cost_point;
        costCoin += row->cost_coin;
        ++count;
    }
}

void HeroSkillItem::OnMoveOrderUp() {
    // Calls a copy, so the function stays alive even if the handler runs Init on this row and
    // replaces onMoveUpAction.
    if (const MoveUp call = onMoveUpAction) call(*this);
}

}  // namespace PELQ
