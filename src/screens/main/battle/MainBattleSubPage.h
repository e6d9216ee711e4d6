#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/time/TimeUtil.h"
#include "battle/view/IBattleOpe.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GameObjectPool;
class MainBattleSkillAnimCtrl;
class MainPageBattleInfoComponent;
class RequestCopy;
class TextNumComponent;

/// The main page's idle battle: the battle area of the current chapter plays its fights here one after another,
/// and the page shows them through the battle view's page interface, six fighters a side with HP bars, buff effects,
/// rising numbers and the battle log. Its buttons challenge the chapter's boss (with the chapter's story the first
/// time), change the chapter, sweep bosses, flee the fight and show or hide the log. The secret realm page is this
/// page with a result panel, a queue and a speed of its own.
class MainBattleSubPage : public UISubPage, public IBattleOpe {
public:
    static constexpr float kNumberSeconds = 1.5F;
    static constexpr float kNumberRise = 80;
    static constexpr float kNumberStack = 20;

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoMoveOutScreen() override;
    void DoMoveInScreen() override;
    void OnCurrentPageTick(float deltaTime) override;

    // The battle view's page interface.
    void Init(ViewManager& viewManager) override;
    ViewBuffUI& LoadBuffUI(ViewBuff& buff) override;
    void UnLoadBuffUI(std::int64_t guid) override;
    ViewHeroUI& AddHeroUI(ViewHero& hero) override;
    void DeleteHeroUI(ViewHero& hero) override;
    void PostLog(std::string entry) override;
    void StartSkill(ViewOneSkill& skill) override;
    void EndSkill(ViewOneSkill& skill) override;
    void TriggerBuff(ViewOneBuff& buff) override;
    void EndBattleCopy() override;
    void BeginBattleCopy() override;
    void BeginCopyResult(const std::vector<Drop>& drops) override;
    void ShowBattlePage() override;
    void ShowExportProp(const BattleLogicExportProp& d, int order) override;

    /// The flee button.
    virtual void OnCurrrentBattleBtn();
    void ShowBattleResult() {}

    /// The boss of the current chapter: refused without tries left or when the area has it already; the story first
    /// when the player has not seen it on this device.
    void ChallengeBoss();
    /// The caption of the next queued fight.
    static std::string NextCopyCaption(const RequestCopy* next);

    engine::Ref<MainBattleSkillAnimCtrl> skillAnimCtrl;
    engine::Ref<MainPageBattleInfoComponent> logCtrl;
    engine::Ref<engine::Text> pageTitle;
    engine::Ref<TextNumComponent> propItem;
    engine::Ref<engine::GameObject> porpItemParent;
    std::array<engine::Ref<engine::GameObject>, 6> attackPoss;
    std::array<engine::Ref<engine::GameObject>, 6> defencePoss;
    /// The fighter widget's template.
    std::string heroViewUI = "ui/battle/ViewHeroUI";
    engine::Ref<engine::GameObject> battleBossBtn;
    engine::Ref<engine::GameObject> guideTip;
    engine::Ref<engine::GameObject> exchangeBtn;
    engine::Ref<engine::GameObject> saodangBossBtn;
    engine::Ref<engine::GameObject> exitCurrentBattleBtn;
    engine::Ref<engine::GameObject> batttleLogBtn;
    engine::Ref<engine::GameObject> logContent;
    engine::Ref<engine::Text> nextCopyContent;

    std::map<std::int64_t, engine::Ref<ViewHeroUI>> vhuis;
    std::map<std::int64_t, engine::Ref<ViewBuffUI>> vbuis;
    std::array<engine::Ref<ViewHeroUI>, 6> attacks;
    std::array<engine::Ref<ViewHeroUI>, 6> defences;
    ViewManager* viewManager = nullptr;
    TimeUtil::Request recordTimeScale;
    std::optional<engine::EffectHandle> audioSource;

    MainBattleSubPage();
    ~MainBattleSubPage() override;

protected:
    void OnDestroyed() override;

private:
    ViewHeroUI& MakeFighter(engine::GameObject& anchor);
    void ReturnNumber(engine::GameObject* number);
    void FreshGuideTip();

    std::unique_ptr<GameObjectPool> propItemPool_;
};

}  // namespace PELQ
