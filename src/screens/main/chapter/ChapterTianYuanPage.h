#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class RewardSubComponent;
struct DictChapterChapterModel;

/// One tianyuan chapter: fought a few times a day, swept for 灵石 once cleared, its day's count bought back with
/// 灵石 within the VIP level's resets.
class ChpaterTianYuanItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const DictChapterChapterModel& chapter);
    /// The fights and paid resets left today.
    void FreshUI();
    /// Empties the reward grid.
    void Clear();
    void Fight();
    void SweepChapter();

    engine::Ref<engine::Text> levelLimit;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> resetNum;
    engine::Ref<engine::Text> copyName;
    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::GameObject> saodang;
    const DictChapterChapterModel* chapterModel = nullptr;

protected:
    void OnCreated() override;

private:
    void OfferReset();
};

/// The tianyuan chapters open at the player's level, and the next one to open as a preview.
class ChapterTianYuanPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    /// The chapters at or below the level, and the first one above it.
    static std::vector<const DictChapterChapterModel*> ShownChapters(int level);

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<ChpaterTianYuanItem> copyItem;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<ChpaterTianYuanItem> pool;
};

}  // namespace PELQ
