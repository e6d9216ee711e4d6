#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PELQ {

class UIPage;

/// Puts an effect's sortings at its page's running order plus `orderSort`, on `sortLayerName`, so that effects inside
/// a page follow the page.
class UISortEffectComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void FreshRenderSorrOrder();

    engine::Ref<UIPage> page;
    int orderSort = 0;
    std::string sortLayerName = "Default";

protected:
    void OnStart() override { FreshRenderSorrOrder(); }
    void OnChildrenChanged() override { FreshRenderSorrOrder(); }
};

}  // namespace PELQ
