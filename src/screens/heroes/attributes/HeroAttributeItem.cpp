/*
 * Turns attribute keys and numbers into labelled text, shown through pooled copies of one template
 * line. Prepare settles and hides the template, then a refresh calls Begin, Add for each line and
 * Finish. Begin has to come first, because it stores the grid and template that the other two
 * dereference.
 */
#include "screens/heroes/attributes/HeroAttributeItem.h"

#include <string>

#include "base/Numbers.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "screens/common/PooledList.h"

namespace PELQ {

void HeroAttributeItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("item", item, engine::Need::Optional);
}

void HeroAttributeItem::OnCreated() {
    if (!item) item = Owner().Get<engine::Text>();
}

void HeroAttributeItem::SetLine(std::string_view text) {
    // Looked up here as well, so a line set before OnCreated has run still finds its text.
    if (!item) item = Owner().Get<engine::Text>();
    if (item) item->SetText(std::string(text));
}

void AttributeLines::Prepare(engine::Ref<HeroAttributeItem>& attributeItem, engine::Grid& grid) {
    if (!attributeItem && !grid.Owner().Children().empty()) {
        attributeItem = grid.Owner().Children().front()->GetOrAdd<HeroAttributeItem>();
    }
    if (attributeItem) attributeItem->Owner().SetActive(false);
}

void AttributeLines::Clear() {
    pool.Hide();
}

void AttributeLines::Begin(engine::Grid& grid, HeroAttributeItem& attributeItem) {
    pool.Hide();
    grid_ = engine::Ref<engine::Grid>(grid);
    template_ = engine::Ref<HeroAttributeItem>(attributeItem);
}

std::string AttributeLines::Line(std::string_view key, double value, Form form) {
    // As Percent, 0.256 becomes 25.60%; as Plain, 12.5 becomes 12.50.
    const std::string shown = form == Form::Percent ? base::ToFixed(value * 100, 2) + "%" : base::ToFixed(value, 2);
    return LanguageUtil::Get(key) + ":" + shown;
}

void AttributeLines::Add(std::string_view key, double value, Form form) {
    pool.GetTaskItem(grid_->Owner(), *template_).SetLine(Line(key, value, form));
}

void AttributeLines::Finish() {
    PooledList::SizeGrid(*grid_, pool.Count());
}

}  // namespace PELQ
