#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

namespace engine {

/// A callback tied to its owner: called only while the owner is alive, and dropped silently after. For answers that
/// arrive later than their screen may live (a reply, a box's choice, a timer):
///
///     request.OnDone(Tied(*this, [this](const Reply& reply) { Show(reply); }));
template <class Owner, class Callback>
auto Tied(Owner& owner, Callback callback) {
    return [life = owner.LifeOf(), callback = std::move(callback)](auto&&... args) {
        if (life->alive) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
