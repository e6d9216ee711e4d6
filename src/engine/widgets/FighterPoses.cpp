/*
 * Reads named poses from one line of text and plays the chosen one on the FrameAnimation of its
 * object. The text is parsed afresh whenever poses are asked for, so no parsed list has to be kept
 * in step with the fields.
 */
#include "engine/widgets/FighterPoses.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/FrameAnimation.h"

namespace engine {

std::vector<FighterPoses::Pose> FighterPoses::Poses() const {
    std::vector<Pose> poses;
    const auto once = base::Split(once_, " ,", base::EmptyParts::Drop);
    for (const std::string& entry : base::Split(poses_, " ", base::EmptyParts::Drop)) {
        // Cut at the first colon: "idle:atlas/hero_idle" gives the name "idle" and the atlas
        // "atlas/hero_idle". An entry without a colon is skipped.
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) continue;
        std::string name = entry.substr(0, colon);
        const bool loop = std::find(once.begin(), once.end(), name) == once.end();
        poses.push_back({std::move(name), entry.substr(colon + 1), loop});
    }
    return poses;
}

std::vector<std::string> FighterPoses::Names() const {
    std::vector<std::string> names;
    for (const Pose& pose : Poses()) names.push_back(pose.name);
    return names;
}

bool FighterPoses::Play(std::string_view name) {
    for (const Pose& pose : Poses()) {
        // Of two poses with the same name the first one plays.
        if (pose.name != name) continue;
        FrameAnimation& animation = Owner().GetOrAdd<FrameAnimation>();
        animation.SetLoop(pose.loop);
        animation.SetAtlas(pose.atlas);
        // SetAtlas starts playing just when the animation is running or set to play on enable, so
        // a stopped one needs this call.
        animation.Play();
        current_ = pose.name;
        return true;
    }
    base::LogWarning("fighter " + Owner().Path() + " has no pose " + std::string(name));
    return false;
}

void FighterPoses::OnCreated() {
    const auto poses = Poses();
    if (!poses.empty()) Play(poses.front().name);
}

void FighterPoses::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("poses", poses_);
    fields.Value("once", once_);
}

}  // namespace engine
