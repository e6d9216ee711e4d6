#pragma once

#include <cstdint>
#include <string>

#include "engine/draw/Canvas.h"
#include "engine/scene/Ref.h"
#include "engine/tweens/Tweens.h"
#include "ui/widgets/UIAlphaCtrl.h"

namespace engine {
class FighterPoses;
class GameObject;
class Slider;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

class BattleLogicHero;

/// A fighter on the battle field: its figure, level and name, and its HP bar, with the anchors where its effects
/// play. A page owns six a side and hands one to each fighter of a fight; the widget keeps only the fighter's guid.
class ViewHeroUI : public UIAlphaCtrl {
public:
    /// Puts the widget on a node of the fighter template, each field linked to the descendant of its name; throws
    /// base::MissingError naming a part that the node lacks.
    static ViewHeroUI& AddTo(engine::GameObject& node);

    /// Stops a move or shake still running from an abandoned fight, puts the widget back in its place and shows
    /// the fighter as it enters the fight.
    void Init(const BattleLogicHero& fighter, bool isAttack);
    void ShowDamage(int dmg);
    void ShowAddhp(int addhp);
    /// Plays a body pose while the fighter is on screen.
    void PlayAnim(const std::string& id);
    void HideHideUI();
    void ShowHideUI();

    /// Runs to a world position, and back to its place.
    void MoveWorld(engine::Vec2 worldPosition, float duration);
    void ReturnHome(float duration);
    void ShakeBody();

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::CanvasGroup> hideUI;
    engine::Ref<engine::GameObject> heroStandPos;
    engine::Ref<engine::GameObject> skillEffectPos;
    engine::Ref<engine::GameObject> behitEffectPos;
    engine::Ref<engine::GameObject> buffPos;
    engine::Ref<engine::FighterPoses> animator;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::TextureImage> heroPic;
    engine::Ref<engine::Slider> hp;
    engine::Ref<engine::Text> hp2maxhp;
    std::int64_t vhGuid = 0;
    int currentHP = 0;
    int maxHP = 0;

private:
    void FreshHp();

    engine::TweenHandle move_;
    engine::TweenHandle shake_;
};

}  // namespace PELQ
