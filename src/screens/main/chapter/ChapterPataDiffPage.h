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

class CommonModelComponent;
class UIToggleGroupComponent;
struct DictChapterChapterModel;
struct DictChapterPataDiffModel;
struct DictChapterPataGroupModel;

/// One tower open today, with a tab for each difficulty. The difficulties share the day's fights and the day's
/// paid resets; each is fought on its own and swept for 灵石 once it has been cleared.
class ChapterPataDiffItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;

    /// Takes the group's difficulties and shows the first.
    void Init(const DictChapterPataGroupModel& group);
    /// Shows difficulty n, 1 to 3.
    void SetDiff(int diff);
    /// The fights and paid resets left today.
    void FreshUI();
    void Fight();
    void SweepDiff();

    /// The day's fights over every difficulty of the group, and the day's paid resets.
    int GroupBattleCount() const;
    int GroupResetCount() const;

    engine::Ref<UIToggleGroupComponent> toggleGroup;
    engine::Ref<engine::Text> levelLimit;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> resetNum;
    engine::Ref<engine::Text> dropDetail;
    engine::Ref<engine::Text> copyName;
    engine::Ref<CommonModelComponent> icon;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::GameObject> saodang;
    std::vector<const DictChapterPataDiffModel*> pataDiffs;
    int currentDiff = 1;

protected:
    void OnCreated() override;

private:
    const DictChapterChapterModel* Chapter() const;
    void OfferReset(const DictChapterChapterModel& chapter);
};

/// The towers whose days include today, one row each.
class ChapterPataDiffPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<ChapterPataDiffItem> copyItem;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<ChapterPataDiffItem> pool;
};

}  // namespace PELQ
