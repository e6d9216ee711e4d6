#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A fighter's body: named poses ("idle", "attack", "move" …), each the sprites of an atlas played by the frame
/// animation of its object. Looping poses repeat; the others stop on their last frame. It starts in its first pose.
class FighterPoses : public Component {
public:
    /// False when it has no pose of that name.
    bool Play(std::string_view pose);
    const std::string& Current() const { return current_; }
    std::vector<std::string> Names() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    struct Pose {
        std::string name;
        std::string atlas;
        bool loop;
    };
    std::vector<Pose> Poses() const;

    /// "idle:atlas/hero_idle move:atlas/hero_move"; poses in `once` do not loop.
    std::string poses_;
    std::string once_ = "attack";
    std::string current_;
};

}  // namespace engine
