#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace PELQ {

/// Makes the picture of a texture image on the same object cover its rectangle without being stretched, as a
/// landscape behind a screen must on every shape of phone: the picture is scaled to the larger of the two ratios and
/// its middle is shown. The shown part keeps half a texel inside the picture's edges, so that no sampling reaches
/// past them.
class CoverTexture : public engine::Component {
public:
    /// The part of a `textureSize` picture that covers an `area` of that shape, in texture coordinates.
    static engine::Rect CoverUv(engine::Vec2 textureSize, engine::Vec2 area);

protected:
    void OnFrame() override;

private:
    std::shared_ptr<engine::Texture> fitted_;
    engine::Vec2 fittedSize_;
};

}  // namespace PELQ
