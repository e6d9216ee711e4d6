/*
 * Shows one name and one figure; Set replaces both texts at once, so a caller that changes only
 * one writes to that widget directly.
 */
#include "screens/main/cave/DongFuProduceItem.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace PELQ {

void DongFuProduceItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("itemName", itemName);
    fields.Link("produceNum", produceNum);
}

void DongFuProduceItem::Set(std::string name, std::string num) {
    itemName->SetText(std::move(name));
    produceNum->SetText(std::move(num));
}

}  // namespace PELQ
