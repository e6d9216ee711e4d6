#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace PELQ {

class CommonModelComponent;

/// A good as the table describes it: icon, kind, name, where it comes from and its story.
class GoodItemDetailComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void FreshUI(std::string_view goodId);
    /// Empties the texts; the icon keeps its last images.
    void ClearUI();

    engine::Ref<CommonModelComponent> commonModelComponent;
    engine::Ref<engine::Text> goodtypeName;
    engine::Ref<engine::Text> goodName;
    engine::Ref<engine::Text> drop;
    engine::Ref<engine::Text> storyDetail;
};

}  // namespace PELQ
