#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class CommonModelComponent;

/// A hero slot: the hero's icon, or the add button while it is empty.
class HookItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Clear();
    /// Shows the own player's hero of that id; a hero the player lacks leaves the slot empty.
    void InitHero(std::string_view heroId);

    engine::Ref<CommonModelComponent> commonModelComponent;
    engine::Ref<engine::GameObject> addBtn;
};

}  // namespace PELQ
