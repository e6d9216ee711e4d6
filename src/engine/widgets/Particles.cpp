/*
 * Simulates particles around the owner's origin and turns them into quads. Enabling calls Play,
 * which resets the run and sends the first burst; OnFrame then ages, moves, removes and emits, and
 * Fill reads the same list to build the mesh. Size and fade are not stored but worked out from
 * each particle's age when it is drawn.
 */
#include "engine/widgets/Particles.h"

#include <cmath>

#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AssetFields.h"

namespace engine {

void Particles::Play() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
    for (int i = 0; i < burst_; ++i) Emit();
    MarkDirty();
}

void Particles::OnEnabled() {
    Graphic::OnEnabled();
    Play();
}

void Particles::Emit() {
    // A full list drops the new particle; nothing is queued for later.
    if (static_cast<int>(particles_.size()) >= maximum_) return;
    Application& app = App();
    // With direction 90 and spread 30 the angle runs from 75 to about 105 degrees, 90 being
    // straight up.
    const float angle = direction_ + app.RandomRange(-spread_ / 2, spread_ / 2 + 0.001F);
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const float speed = speed_ * app.RandomRange(0.8F, 1.2F);
    particles_.push_back(
        {{0, 0}, {speed * static_cast<float>(std::cos(radians)), speed * static_cast<float>(std::sin(radians))}, 0});
}

void Particles::OnFrame() {
    const auto delta = static_cast<float>(GetTime().Delta());
    if (delta <= 0) return;
    for (Particle& particle : particles_) {
        particle.age += delta;
        // Velocity changes before position, so this step already moves with the frame's gravity.
        particle.velocity = particle.velocity + gravity_ * delta;
        particle.position = particle.position + particle.velocity * delta;
    }
    // Removing before emitting frees room under the maximum for this frame's particles, which
    // start at age 0.
    std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= lifetime_; });
    if (emitting_) {
        elapsed_ += delta;
        // Carries fractions between frames: at rate 20 a frame of 0.02 s adds 0.4, so the third
        // reaches 1.2, emits one and keeps 0.2. A particle refused by the maximum is paid off all
        // the same.
        owed_ += rate_ * delta;
        for (; owed_ >= 1; owed_ -= 1) Emit();
        if (elapsed_ >= duration_) {
            if (loop_) {
                elapsed_ = 0;
                for (int i = 0; i < burst_; ++i) Emit();
            } else {
                emitting_ = false;
            }
        }
    }
    if (!particles_.empty() || emitting_) MarkDirty();
}

void Particles::Fill(Mesh& mesh, const DrawContext& context) {
    const TextureId texture = sprite_ && sprite_->atlas && context.renderer && context.textures
                                  ? context.textures->Upload(*context.renderer, *sprite_->atlas)
                                  : kNoTexture;
    const Rect uv = sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1};
    for (const Particle& particle : particles_) {
        // At age 0.25 of a lifetime of 1, sizes 16 to 4 give 13, and alpha falls to 0.75 of the
        // colour's. A lifetime of 0 counts as fully aged instead of dividing by zero.
        const float t = lifetime_ > 0 ? particle.age / lifetime_ : 1;
        const float size = startSize_ + (endSize_ - startSize_) * t;
        Color color = GetColor();
        color.a *= 1 - t;
        const Rect frame{particle.position.x - size / 2, particle.position.y - size / 2, size, size};
        mesh.AddQuad(sprite_ ? sprite_->Drawn(frame) : frame, uv, color, texture);
    }
}

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("sprite", sprite_);
    fields.Value("rate", rate_);
    fields.Value("burst", burst_);
    fields.Value("duration", duration_);
    fields.Value("loop", loop_);
    fields.Value("lifetime", lifetime_);
    fields.Value("speed", speed_);
    fields.Value("direction", direction_);
    fields.Value("spread", spread_);
    fields.Value("gravity", gravity_);
    fields.Value("startSize", startSize_);
    fields.Value("endSize", endSize_);
    fields.Value("maximum", maximum_);
}

}  // namespace engine
