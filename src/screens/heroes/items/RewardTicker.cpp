/*
 * Feeds a ticker from a list of drops, picking indexes at random and drawing the drop at a given
 * index on a ticker item.
 */
#include "screens/heroes/items/RewardTicker.h"

#include "base/RandomUtil.h"
#include "engine/scene/GameObject.h"
#include "model/GrowFun.h"
#include "screens/heroes/items/RewardItemComponent.h"

namespace PELQ {

int RewardTicker::RandomIndex(int count) {
    return GrowFun::Ins().randomUtil.Range(0, count);
}

void RewardTicker::SetIcon(engine::GameObject& item, int index) {
    // With 3 drops, indexes 0 to 2 are accepted; an empty list accepts none and leaves the item
    // unchanged.
    if (index < 0 || index >= Count()) return;
    const Drop& drop = drops[static_cast<std::size_t>(index)];
    if (const auto cell = item.Get<RewardItemComponent>()) {
        cell->SetIcon(drop.className, drop.propName, drop.objName, drop.objNum);
    }
}

}  // namespace PELQ
