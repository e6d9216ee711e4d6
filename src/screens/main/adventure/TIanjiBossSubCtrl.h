#pragma once

#include <vector>

#include "battle/sim/BattleInput.h"
#include "engine/scene/Ref.h"
#include "screens/main/adventure/PlaySimpleGamePage.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
struct DictChapterChapterModel;
struct DictChapterCopyModel;

/// One fighter of the next sky tower fight: face, hit points carried from earlier fights, name and level. It is
/// shown and hidden by its group's opacity, so that a hidden row keeps its place.
class HeroHpItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const InputHero& fighter);
    void Show();
    void Hide();
    /// The hit points shown for a fraction of a maximum: the smallest whole number not below their product.
    static std::int64_t ShownHp(double fraction, double maxHp);

    engine::Ref<CommonModelComponent> modelComponent;
    engine::Ref<engine::Slider> hpSlider;
    engine::Ref<engine::Text> heroHp;
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Text> heroLev;
    engine::Ref<engine::GameObject> dead;
};

/// The sky boss tower: both sides of the next fight with the hit points they carry, the layer and its rewards, the
/// resets left today, the fight, the reset and the tower's own lineup.
class TIanjiBossSubCtrl : public SimpleGamePanel {
public:
    void Describe(engine::Fields& fields) override;

    void Show() override;
    void Hide() override;
    /// Refreshes, so that a lineup saved on the formation page shows.
    void DoOnCoverPageRemove() override;
    void FreshUI();
    void OnBattle();
    /// Asks, then takes the tower back to its first layer with everybody healed.
    void AskReset();
    void Reset();
    void OpenFormation();

    static const DictChapterChapterModel* Chapter();
    /// The layer to fight next, or the last one when the tower is cleared.
    static const DictChapterCopyModel* CurrentCopy();
    static bool PataDone();

    engine::Ref<engine::Text> copyReward;
    engine::Ref<engine::Text> copyIndex;
    engine::Ref<engine::Text> remainedCount;
    engine::Ref<engine::GameObject> enemyRows;
    engine::Ref<engine::GameObject> playerRows;
    std::vector<engine::Ref<HeroHpItem>> enemys;
    std::vector<engine::Ref<HeroHpItem>> players;
    engine::Ref<engine::GameObject> resetBtn;
    engine::Ref<engine::GameObject> battleBtn;
    engine::Ref<engine::GameObject> exchangeBtn;
    BattleInput bi;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
