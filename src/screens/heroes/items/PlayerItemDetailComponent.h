#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace PELQ {

class CommonModelComponent;

/// A player prop (a currency or a counter) as the table describes it: icon, name, the kind "消耗品", where it comes
/// from and what it is.
class PlayerItemDetailComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void FreshUI(std::string_view propId);
    /// Empties the texts; the icon keeps its last images.
    void ClearUI();

    engine::Ref<CommonModelComponent> commonModelComponent;
    engine::Ref<engine::Text> typeName;
    engine::Ref<engine::Text> propName;
    engine::Ref<engine::Text> drop;
    engine::Ref<engine::Text> storyDetail;
};

}  // namespace PELQ
