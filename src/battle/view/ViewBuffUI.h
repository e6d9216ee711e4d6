#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class ViewHeroUI;

/// One buff on a fighter's widget: the looping effect while it holds and the one-shot effect each time it acts. A
/// page puts one on an object of its own for every buff shown; it keeps the buff's row id and guid, not the buff.
class ViewBuffUI : public engine::Component {
public:
    /// Binds the widget to the buff and starts its bound effect.
    void Load(std::string buffId, std::int64_t buffGuid, ViewHeroUI& viewHeroUI);
    /// Plays the trigger effect from its first frame.
    void Trigger();
    /// Gives both effects back to the pool.
    void UnLoad();

    std::string buffId;
    std::int64_t buffGuid = 0;
    engine::Ref<ViewHeroUI> target;
    engine::Ref<engine::GameObject> load_effect;
    engine::Ref<engine::GameObject> trigger_effect;
};

}  // namespace PELQ
