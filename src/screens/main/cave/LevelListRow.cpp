/*
 * Links a list row's widgets and passes its tap on through a copy of the callback, so the handler
 * may replace onClick while running.
 */
#include "screens/main/cave/LevelListRow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"

namespace PELQ {

void LevelListRow::Describe(engine::Fields& fields) {
    UIScroolRectItem::Describe(fields);
    fields.Link("selected", selected);
    fields.Link("mask", mask);
    fields.Link("lvName", lvName);
}

void LevelListRow::OnClick() {
    if (!onClick) return;
    const auto call = onClick;
    call(*this);
}

}  // namespace PELQ
