/*
 * Derives the frame to show from the seconds elapsed since Play, so a slow game skips sprites
 * instead of slowing the animation. Play, OnEnabled and OnFrame all show their sprite through
 * ShowFrame, which also hides the image when there are no frames.
 */
#include "engine/widgets/FrameAnimation.h"

#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"

namespace engine {

void FrameAnimation::SetAtlas(std::string_view path) {
    atlas_ = path;
    frames_ = App().Textures().Atlas(path);
    if (playing_ || playOnEnable_) Play();
}

void FrameAnimation::SetFrames(std::vector<std::shared_ptr<const Sprite>> frames) {
    frames_ = std::move(frames);
    if (playing_ || playOnEnable_) Play();
}

void FrameAnimation::Play() {
    elapsed_ = 0;
    playing_ = !frames_.empty();
    ShowFrame(0);
}

void FrameAnimation::OnEnabled() {
    // The atlas field is just a path, so its sprites are fetched here unless frames were set
    // before.
    if (frames_.empty() && !atlas_.empty()) frames_ = App().Textures().Atlas(atlas_);
    if (playOnEnable_) {
        Play();
    } else {
        ShowFrame(0);
    }
}

void FrameAnimation::OnFrame() {
    if (!playing_ || frames_.empty()) return;
    elapsed_ += GetTime().Delta();
    // Rounds down: 0.5 s at 15 a second is 7.5, so frame 7. With 10 frames, 0.8 s gives 12, which
    // loops to frame 2 or ends a single play on frame 9.
    auto frame = static_cast<long long>(elapsed_ * kFramesPerSecond);
    const auto count = static_cast<long long>(frames_.size());
    if (frame >= count) {
        if (!loop_) {
            // Cleared before onFinished, so that a handler may call Play again and have it last.
            playing_ = false;
            ShowFrame(static_cast<int>(count - 1));
            onFinished();
            return;
        }
        frame %= count;
    }
    ShowFrame(static_cast<int>(frame));
}

void FrameAnimation::ShowFrame(int frame) {
    current_ = frame;
    SpriteImage& image = Owner().GetOrAdd<SpriteImage>();
    // Without frames there is nothing to show, not even a blank block.
    image.SetEnabled(!frames_.empty());
    if (frames_.empty()) return;
    image.SetSprite(frames_[static_cast<std::size_t>(frame)]);
}

void FrameAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("atlas", atlas_);
    fields.Value("loop", loop_);
    fields.Value("playOnEnable", playOnEnable_);
}

}  // namespace engine
