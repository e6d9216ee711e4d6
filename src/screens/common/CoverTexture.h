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
/// its middle is shown. The shown part is whole texels, a texel inside the picture's edges, so that no sampling
/// reaches past them.
class CoverTexture : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// The part of a `textureSize` picture that covers an `area` of that shape, in texture coordinates; `focusY` says
    /// which band of a picture taller than needed is kept, from 0 (its top) to 1 (its foot). `pixelsPerUnit` is the
    /// screen's, which tells whether the picture shows at its own size.
    static engine::Rect CoverUv(engine::Vec2 textureSize, engine::Vec2 area, float focusY = 0.5F,
                                float pixelsPerUnit = 1);

    float focusY = 0.5F;

protected:
    void OnFrame() override;

private:
    /// The picture that the shown part was worked out for; not held, so that the image alone decides how long the
    /// picture lives.
    std::weak_ptr<engine::Texture> fitted_;
    engine::Vec2 fittedSize_;
    float fittedPixelsPerUnit_ = 0;
};

}  // namespace PELQ
