#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/time/TimeEventManager.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace pb {
class SCSyncInstData;
}

namespace PELQ {

class CommonModelComponent;
class GrowEquip;
class ItemDetailComponent;
class RewardItemComponent;
struct DictEquipEquipCbaCostModel;
struct DictEquipEquipModel;

/// Makes one piece from a recipe: composes it from shards, forges it from a scroll, or strengthens a piece the
/// player has into it, keeping that piece's record, level, stars and gems. A press starts the effect, and the
/// request goes out a few seconds after the last press; closing the page before then sends nothing.
class EquipCBAPage : public UIPage {
public:
    static constexpr std::string_view kPageKey = "EquipCBAPage";
    static constexpr const char* kMadeEffect = "effect/ui_gongxihuode";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;
    void DoDestroy() override;

    void FreshUI();
    void ClearUI();
    void Build();
    void YieldBuild();
    void OnBuilt(const pb::SCSyncInstData& answer);

    const DictEquipEquipModel* modelData() const;
    const std::vector<const DictEquipEquipCbaCostModel*>& cbaCostModels() const;
    /// The source piece, the own player's, or null.
    std::shared_ptr<GrowEquip> Source() const;
    /// The pieces an "equip" cost row takes besides the source, as resonance picks its materials: free, unstarred,
    /// without gems, in the model's order. The source pays one of the row when it is of the row's id.
    std::vector<std::int64_t> MaterialPieces(const DictEquipEquipCbaCostModel& cost) const;
    /// What the player has towards one cost row.
    std::int64_t Owned(const DictEquipEquipCbaCostModel& cost) const;

    engine::Ref<engine::GameObject> buildBtn;
    engine::Ref<engine::Text> buildType;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> closeBtn;
    std::string targetEquipId;
    std::int64_t sourceEquipUid = -1;
    float buildDuration = 3;
    TimeEvent _yieldBuild;
    engine::Ref<engine::GameObject> equipDetailComponentParent;
    engine::Ref<ItemDetailComponent> equipDetailComponent;
    engine::Ref<CommonModelComponent> targetEquipComponent;
    std::vector<engine::Ref<engine::GameObject>> poss;
    engine::Ref<engine::GameObject> buildSuccess;
    bool couldBuild = true;

private:
    void CancelBuild();
    RewardItemComponent* SlotIcon(std::size_t slot) const;

    engine::Ref<engine::GameObject> possParent_;
};

}  // namespace PELQ
