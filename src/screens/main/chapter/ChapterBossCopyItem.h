#pragma once

#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class RewardSubComponent;
struct DictChapterChapterModel;
struct DictChapterCopyModel;

/// The boss copy of one passed normal chapter: what it may drop, its sweeps left today for 灵石, and a paid reset of
/// the day's sweeps once they are used up. It reads its copy, the chapter and the progress record at every use, so
/// that it serves any page that lists boss copies.
class ChapterBossCopyItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;

    /// Fills the row for a boss copy and ends with FreshUI.
    void Init(const DictChapterCopyModel& copy);
    /// The sweeps left today: the chapter's day's count minus the sweeps made, negative when above it.
    void FreshUI();
    /// Empties the reward grid.
    void Clear();
    /// Grants one clear of the boss for its price; with the day's sweeps used up, offers a paid reset instead.
    void Sweep();

    engine::Ref<engine::Text> levelLimit;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> resetNum;
    engine::Ref<engine::Text> copyName;
    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::GameObject> btn;
    const DictChapterCopyModel* copyModel = nullptr;

protected:
    void OnCreated() override;

private:
    const DictChapterChapterModel* Chapter() const;
    void ShowResets();
    void OfferReset(const DictChapterChapterModel& chapter, int resetsUsed);
};

}  // namespace PELQ
