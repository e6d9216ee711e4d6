#pragma once

#include <memory>

#include "base/Checked.h"

namespace PELQ {

class GrowFullPlayer;

/// The back reference of a wrapper to the player model that owns it. It owns nothing: a wrapper that a screen keeps
/// after its player was replaced finds no owner, and using it then throws base::MissingError instead of touching
/// freed memory.
class OwnedByPlayer {
public:
    explicit OwnedByPlayer(GrowFullPlayer& owner);

    /// The owner; throws base::MissingError once it is gone.
    GrowFullPlayer& fullPlayer() const;
    bool HasOwner() const { return !owner_.expired(); }

private:
    std::weak_ptr<GrowFullPlayer> owner_;
};

}  // namespace PELQ
