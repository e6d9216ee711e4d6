/*
 * Gives the effect sortings below its object, inactive ones included, one order and one layer
 * name, at start and again when its children change.
 */
#include "ui/root/UISortEffectComponent.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "ui/base/UIPage.h"
#include "ui/root/UICanvasOrderRoot.h"
#include "ui/tools/UITools.h"

namespace PELQ {

void UISortEffectComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("orderSort", orderSort);
    fields.Value("sortLayerName", sortLayerName);
}

void UISortEffectComponent::FreshRenderSorrOrder() {
    // A page once found is kept; a failed lookup is tried again on the next call.
    if (!page) page = engine::Ref<UIPage>(UITools::GetComponentOrInParent<UIPage>(*this));
    int base = 0;
    // Without a page or its canvas data the base stays 0. A running order of 200 with an
    // `orderSort` of 5 gives 205.
    if (page && page->canvasData()) base = page->canvasData()->AdditionalOrder();
    for (engine::EffectSorting* sorting : Owner().GetAllInChildren<engine::EffectSorting>(engine::Inactive::Include)) {
        sorting->SetOrder(base + orderSort);
        sorting->SetSortingLayer(sortLayerName);
    }
}

}  // namespace PELQ
