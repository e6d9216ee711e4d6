#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace PELQ {

class BagItemComponent;
class GrowGood;
class GrowHero;
class GrowRewardSubComponent;

/// Feeds experience potions, one tapped stack at a time, to one hero ("heroId=") or to the player character
/// ("player=True"). The client computes the new level and sends the changed copies; the grid refreshes its counts
/// from the answer.
class EatExpPage : public UIPage {
public:
    static constexpr const char* kHeroLevelAbovePlayer = "英雄等级不能大于角色等级哦！";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    void InitUI();
    void FreshUI();
    void OnPointerClick(BagItemComponent& cell);

    /// How many potions of `addExp` one tap spends on a hero that needs `need`: the fewest that cover it, at least
    /// one and at most the stack.
    static int HeroPotionCount(std::int64_t need, int addExp, int goodNum);
    /// How many of a stack fit a 32-bit experience gain.
    static int PlayerPotionCount(int addExp, int goodNum);

    engine::Ref<GrowRewardSubComponent> rewardComponent;
    bool player = false;
    /// The hero fed, by table id; empty in player mode or for a hero not owned.
    std::string selectHero;

private:
    std::shared_ptr<GrowHero> SelectedHero() const;
    void EatHeroExp(const GrowGood& good);
    void EatPlayerExp(const GrowGood& good);
    void ReadOptions();
};

}  // namespace PELQ
