#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "data/SectTables.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

/// The sect master's trial: the boss of the current or next slot of the schedule with its portrait and hit points,
/// the countdown to the slot's start or end, the player's attempts of the day and the cool-down between attacks. A
/// fight is computed here first, its damage reported, and then that same fight is shown in the secret realm.
class MenPaiZhangMenBossPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void OnCurrentPageTick(float deltaTime) override;

    /// Shows the next boss, as when a slot ends; a control of the template may be bound to it.
    void ResetDictUI();
    /// Shows the boss of the held record with its hit points and the day's attempts.
    void ShowCurrentBoss();
    /// Shows the first slot still ahead today, or tomorrow's first one, full and without attempts.
    void ShowNextBoss();

    /// "h:m:s" of a span, whole days dropped, without leading zeros.
    static std::string SpanText(base::TimeSpan span);
    /// The schedule row of the next slot after `now`, and the midnight of its day.
    struct NextSlot {
        const DictMenpaibossModel* boss = nullptr;
        base::DateTime day;
    };
    static NextSlot FindNextSlot(base::DateTime now);

    engine::Ref<engine::GameObject> rankBtn;
    engine::Ref<engine::GameObject> damageRewardBtn;
    engine::Ref<engine::GameObject> helpBtn;
    engine::Ref<engine::GameObject> baokuBtn;
    engine::Ref<engine::GameObject> battleBtn;
    engine::Ref<engine::GameObject> resetCoolDownBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::TextureImage> heroImage;
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Text> timeDesc;
    engine::Ref<engine::Text> hp;
    engine::Ref<engine::Text> battleCoolDown;
    engine::Ref<engine::Text> remaindNum;
    engine::Ref<engine::Slider> hpSlider;
    const DictMenpaibossModel* currentBoss = nullptr;
    base::DateTime startTime;
    base::DateTime endTime;

private:
    void PullBoss();
    void ShowLook();
    void SetSlot(base::DateTime day);
    /// The held record and daily row are those of the boss shown.
    bool ShowsHeldBoss() const;
    void ShowButtons();
    void HideFightButtons();
    void Fight();
    void StartFight();
    void BuyAttempt();
    void ResetCoolDown();
    int Attempts() const;

    // The start of the shown slot is still ahead; when it passes on an open page the boss is pulled once.
    bool waitingStart_ = false;
    bool pullAtStart_ = false;
    bool pulling_ = false;
};

}  // namespace PELQ
