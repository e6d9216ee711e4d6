/*
 * Draws a fighter's figure, name and HP bar and runs its body tweens. AddTo links the fields to
 * the template's parts once, and Init then resets the widget for each new fighter, since a page
 * reuses it from fight to fight. From there the widget keeps its own whole-number HP count,
 * changed by ShowDamage and ShowAddhp, and does not read the simulated fighter again. Movement
 * treats local position zero as the fighter's place.
 */
#include "battle/view/ViewHeroUI.h"

#include <algorithm>
#include <limits>

#include "app/util/RichTextUtil.h"
#include "base/Checked.h"
#include "base/PlayerText.h"
#include "battle/sim/BattleLogicHero.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/FighterPoses.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "resources/atlas/TextureManager.h"

namespace PELQ {

namespace {

/// Whole hit points for the bar: truncated, and saturated where a double leaves the int range.
int WholeHp(double value) {
    // Written as a negated comparison so that NaN lands here too; it becomes 0, as does a value at
    // or below the int minimum. Casting either one to int would be undefined.
    if (!(value > std::numeric_limits<int>::min())) return value > 0 ? std::numeric_limits<int>::max() : 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

ViewHeroUI& ViewHeroUI::AddTo(engine::GameObject& node) {
    auto& widget = node.GetOrAdd<ViewHeroUI>();
    engine::Fields fields = engine::Fields::Of(widget);
    for (auto& field : fields.All()) {
        if (!field.linkTo) continue;
        const engine::Ref<engine::GameObject> part = node.FindDeep(field.name);
        const bool linked = part && field.linkTo(field.address, *part);
        // An optional part may be absent or fail to link, which leaves its reference empty; users
        // of such a field have to test it, as PlayAnim does with animator.
        if (!linked && field.need == engine::Need::Required) {
            throw base::MissingError("the fighter template has no part \"" + std::string(field.name) + "\"");
        }
    }
    return widget;
}

void ViewHeroUI::Describe(engine::Fields& fields) {
    UIAlphaCtrl::Describe(fields);
    // These strings are the names searched for among the template's nodes, so renaming a node
    // without its string here makes AddTo throw for a required part.
    fields.Link("hideUI", hideUI);
    fields.Link("heroStandPos", heroStandPos);
    fields.Link("skillEffectPos", skillEffectPos);
    fields.Link("behitEffectPos", behitEffectPos);
    fields.Link("buffPos", buffPos);
    fields.Link("animator", animator, engine::Need::Optional);
    fields.Link("Name", Name);
    fields.Link("heroPic", heroPic);
    fields.Link("hp", hp);
    fields.Link("hp2maxhp", hp2maxhp);
}

void ViewHeroUI::Init(const BattleLogicHero& fighter, bool isAttack) {
    // Killed before the position is reset: a tween left running would pull the widget away from
    // its place again.
    move_.Kill();
    shake_.Kill();
    Owner().SetLocalPosition({0, 0});
    vhGuid = fighter.guid;
    const auto& row = fighter.modelData();
    heroPic->SetTexture(TextureManager::Instance().GetMainTex("Fighter/" + row.resoure_name));
    // The figures face right; the right-hand side looks back at them.
    const engine::Vec2 scale = heroPic->Owner().LocalScale();
    // The absolute value comes first because the widget may have been mirrored for its last
    // fighter. A scale of -1 becomes 1 for an attacker and stays -1 for a defender, where plain
    // negation would flip it on each reuse.
    heroPic->Owner().SetLocalScale({isAttack ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
    Name->SetText(
        RichTextUtil::AddColor(std::to_string(fighter.level) + "级 ", ColorUtil::Color_Green) +
        RichTextUtil::AddColor(PlayerText::EscapeMarkup(fighter.Name), ColorUtil::GetQulityColor(row.qulity)));
    currentHP = WholeHp(fighter.initHp);
    maxHP = WholeHp(fighter.maxHpVal());
    FreshHp();
    ShowHideUI();
    PlayAnim("idle");
}

void ViewHeroUI::ShowDamage(int dmg) {
    // Computed in 64 bits so that a huge value cannot overflow, then held between 0 and maxHP: 30
    // HP less 50 damage shows 0. The inner max keeps the upper bound from falling below the lower
    // one, which clamp does not allow.
    currentHP = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentHP} - dmg, 0, std::max(maxHP, 0)));
    FreshHp();
}

void ViewHeroUI::ShowAddhp(int addhp) {
    currentHP = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentHP} + addhp, 0, std::max(maxHP, 0)));
    FreshHp();
}

void ViewHeroUI::FreshHp() {
    // A maximum of 0 or less gives an empty bar and avoids the division; otherwise 30 of 120 sets
    // 0.25. The value is set without notifying, as this is display and not input.
    hp->SetValueWithoutNotify(maxHP > 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHP) : 0);
    hp2maxhp->SetText(std::to_string(currentHP) + "/" + std::to_string(maxHP));
}

void ViewHeroUI::PlayAnim(const std::string& id) {
    if (!animator || !animator->Owner().ActiveInHierarchy() || animator->Owner().ParkedOrZero()) return;
    animator->Play(id);
}

void ViewHeroUI::HideHideUI() {
    hideUI->SetAlpha(0);
}

void ViewHeroUI::ShowHideUI() {
    hideUI->SetAlpha(1);
}

void ViewHeroUI::MoveWorld(engine::Vec2 worldPosition, float duration) {
    // Shares move_ with ReturnHome, so Init can stop the latest run, whichever way it goes.
    move_ = engine::MoveWorldTo(Owner(), worldPosition, duration);
}

void ViewHeroUI::ReturnHome(float duration) {
    move_ = engine::MoveTo(Owner(), {0, 0}, duration);
}

void ViewHeroUI::ShakeBody() {
    // Shakes the stand node and not the widget itself, so a hit during a run doesn't compete with
    // move_ for the same position.
    shake_ = engine::Shake(*heroStandPos, 0.3, 3, 10, 90);
}

}  // namespace PELQ
