#pragma once

#include <memory>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/Texture.h"

namespace engine {

/// A simple particle effect: sprites sent out from the centre at a rate, or in a burst, in a cone around a direction,
/// pulled by gravity, growing or shrinking and fading out over their life. It runs on scaled time and plays again
/// whenever it is enabled.
class Particles : public Graphic {
public:
    void Play();
    void Stop() { emitting_ = false; }
    int Count() const { return static_cast<int>(particles_.size()); }
    bool Emitting() const { return emitting_; }

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void Fill(Mesh& mesh, const DrawContext& context) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };

    void Emit();

    std::shared_ptr<const Sprite> sprite_;
    float rate_ = 20;
    int burst_ = 0;
    float duration_ = 1;
    bool loop_ = true;
    float lifetime_ = 1;
    float speed_ = 100;
    float direction_ = 90;
    float spread_ = 30;
    Vec2 gravity_;
    float startSize_ = 16;
    float endSize_ = 4;
    int maximum_ = 100;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    double elapsed_ = 0;
    double owed_ = 0;
};

}  // namespace engine
