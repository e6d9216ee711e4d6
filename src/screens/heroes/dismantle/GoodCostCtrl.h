#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/GoodTables.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/dismantle/CostSlotsCtrl.h"

namespace engine {
class Text;
}

namespace PELQ {

struct DictGoodModel;

/// The dismantling of fragments (a hero's, a companion's or an equipment's, one kind a tab) into the essence of
/// that kind: the slots hold the stacks the player chose, never fill by themselves, and a dismantle gives every
/// chosen stack whole.
class GoodCostCtrl : public CostSlotsCtrl {
public:
    void Describe(engine::Fields& fields) override;

    /// Places the chosen stacks of that goods type that still hold a fragment, dropping the others from the choice.
    void DoOpen(DictGoodTypeEnum goodType, std::vector<std::string>& selectedItemList);
    void FreshUI() {}
    std::vector<std::string> GetItemList() const;
    /// The essence one fragment gives: its hero's dismantle value shared over the fragments that summon the hero,
    /// or, for a fragment of no hero, its quality above the lowest; at least 1.
    static std::int64_t FragmentValue(const DictGoodModel& good);
    /// The selection's type key of a fragment kind; empty for any other goods type.
    static std::string TypeKey(DictGoodTypeEnum goodType);

    engine::Ref<engine::Text> heroCostDetail;
    DictGoodTypeEnum selectGoodType = DictGoodTypeEnum::suipian;

protected:
    void OnSlotClick(CostItem& slot) override;
    void Dismantle() override;
};

}  // namespace PELQ
