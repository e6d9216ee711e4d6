#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace PELQ {

class CommonModelComponent;

/// A skill as the table describes it: icon, name and what it does.
class SkillItemDetailComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void FreshUI(std::string_view skillId);
    void ClearUI();

    engine::Ref<CommonModelComponent> commonModelComponent;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillDesc;
};

}  // namespace PELQ
