#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class BagItemComponent;

/// One slot of a dismantling panel: an item cell while it holds something, its add button while it is empty. A tap
/// on either calls the slot's one callback.
class CostItem : public engine::Component {
public:
    using SlotCall = std::function<void(CostItem& slot)>;

    void Describe(engine::Fields& fields) override;

    void InitEquip(std::int64_t equipUid);
    void InitHero(const std::string& heroId);
    void InitGood(const std::string& goodId);
    void ClearUI();
    void Removed() { ClearUI(); }
    void SetCallBack(SlotCall onClick);

    engine::Ref<BagItemComponent> bagItem;
    engine::Ref<engine::GameObject> addBtn;
    SlotCall onClickItem;

private:
    /// Shows the cell and makes its tap the slot's.
    BagItemComponent& ShowCell();
    void Tapped();
};

}  // namespace PELQ
