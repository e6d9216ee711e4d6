#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "screens/main/adventure/PlaySimpleGamePage.h"
#include "ui/pool/ListItems.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class RewardSubComponent;
struct DictChapterChapterModel;
struct DictChapterCopyModel;
struct DictChapterEnemyModel;

/// One world boss in the list: its level and name; a tap that is not a drag chooses it.
class WorldBossItem : public UIScroolRectItem {
public:
    using Callback = std::function<void(WorldBossItem&)>;

    void Describe(engine::Fields& fields) override;
    void Init(int index, const std::string& copyId, Callback callback);
    void OnClick() override;

    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::Text> lv;
    engine::Ref<engine::Text> lvName;
    std::string copyId;
    int index = 0;
    Callback onClick;

protected:
    void OnCreated() override;
};

/// The world boss: the bosses open at the player's level and the next as a preview, the chosen boss with the hit
/// points it has left today, the day's battles, and battles bought for 灵石 within the VIP level's limit.
class WorldBossSubCtrl : public SimpleGamePanel {
public:
    void Describe(engine::Fields& fields) override;

    void Show() override;
    void Hide() override;
    /// Refreshes, keeping the chosen boss.
    void DoOnCoverPageRemove() override;
    void ClearUI();
    void FreshUI();
    void FreshCurrentBoss();
    void OnBattle();
    void OnBuyCount();

    /// The first world boss chapter; null when the tables have none.
    static const DictChapterChapterModel* Chapter();
    /// The boss copies at or below the level, and the first one above it.
    static std::vector<const DictChapterCopyModel*> ListedCopies(int level);
    /// The boss's hit points today: what the day's record keeps for the copy, else its table value.
    static std::int64_t BossHp(const DictChapterCopyModel& copy);

    engine::Ref<CommonModelComponent> commondComponent;
    engine::Ref<engine::GameObject> hadPass;
    engine::Ref<engine::GameObject> advanceBtn;
    engine::Ref<WorldBossItem> itemTemplate;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<WorldBossItem> pool;
    engine::Ref<engine::Text> bossName;
    engine::Ref<engine::Text> bossHp;
    engine::Ref<engine::Text> bossDetail;
    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::Text> battleCount;
    engine::Ref<engine::Text> buyBattleCount;
    engine::Ref<engine::GameObject> buyCountBtn;
    engine::Ref<engine::Text> gameDesc;
    int selectIndex = 0;

protected:
    void OnCreated() override;

private:
    void Choose(WorldBossItem& item);
    void ShowCounts();
    void Buy();
    const DictChapterCopyModel* ChosenCopy() const;
};

}  // namespace PELQ
