#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handlers.h"

namespace engine {

class SpriteImage;

/// Plays the sprites of an atlas in their order on the image of its object, 15 a second on scaled time, once or
/// looping. It starts again from the first frame whenever its object is activated.
class FrameAnimation : public Component {
public:
    static constexpr double kFramesPerSecond = 15;

    /// When a single play ends.
    Handlers<> onFinished;

    /// All sprites of the atlas at `path`, in order.
    void SetAtlas(std::string_view path);
    void SetFrames(std::vector<std::shared_ptr<const Sprite>> frames);
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    int CurrentFrame() const { return current_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Seconds that one play takes.
    double Duration() const { return static_cast<double>(frames_.size()) / kFramesPerSecond; }
    bool Playing() const { return playing_; }
    void Play();
    void Stop() { playing_ = false; }

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void ShowFrame(int frame);

    std::string atlas_;
    std::vector<std::shared_ptr<const Sprite>> frames_;
    bool loop_ = true;
    bool playOnEnable_ = true;
    bool playing_ = false;
    double elapsed_ = 0;
    int current_ = 0;
};

}  // namespace engine
