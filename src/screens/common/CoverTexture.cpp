#include "screens/common/CoverTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/SpriteImage.h"

namespace PELQ {

void CoverTexture::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("focusY", focusY);
}

engine::Rect CoverTexture::CoverUv(engine::Vec2 textureSize, engine::Vec2 area, float focusY, float pixelsPerUnit) {
    if (textureSize.x <= 0 || textureSize.y <= 0 || area.x <= 0 || area.y <= 0) return {0, 0, 1, 1};
    const float scale = std::max(area.x / textureSize.x, area.y / textureSize.y);
    // The band is whole texels, which the renderer copies instead of filling two triangles texel by texel. Resized,
    // it keeps a texel away from the picture's edges wherever the picture is large enough, so that no sampling
    // reaches past them; shown at its own size, it is copied texel for texel and nothing is sampled, so the whole
    // picture shows, without being resized by the two texels that the margin would take.
    const bool ownSize = std::abs(scale * pixelsPerUnit - 1) < 1e-3F;
    const auto band = [ownSize](float shown, float size) {
        const float whole = std::clamp(std::round(shown), 1.0F, size);
        return !ownSize && whole > size - 2 ? std::max(1.0F, size - 2) : whole;
    };
    const auto offset = [ownSize](float spare, float fraction) {
        if (ownSize) return std::round(spare * fraction);
        return spare < 2 ? 0.0F : std::clamp(std::round(spare * fraction), 1.0F, spare - 1);
    };
    const float width = band(area.x / scale, textureSize.x);
    const float height = band(area.y / scale, textureSize.y);
    const float x = offset(textureSize.x - width, 0.5F);
    const float y = offset(textureSize.y - height, std::clamp(focusY, 0.0F, 1.0F));
    return {x / textureSize.x, y / textureSize.y, width / textureSize.x, height / textureSize.y};
}

void CoverTexture::OnFrame() {
    const auto image = Owner().Get<engine::TextureImage>();
    if (!image) return;
    const std::shared_ptr<engine::Texture>& texture = image->GetTexture();
    const engine::Vec2 size = Owner().Size();
    const float pixelsPerUnit = GetScene().PixelsPerUnit();
    if (texture == fitted_.lock() && size.x == fittedSize_.x && size.y == fittedSize_.y &&
        pixelsPerUnit == fittedPixelsPerUnit_) {
        return;
    }
    fitted_ = texture;
    fittedSize_ = size;
    fittedPixelsPerUnit_ = pixelsPerUnit;
    if (!texture) return;
    image->SetUv(CoverUv({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, size, focusY,
                         pixelsPerUnit));
}

}  // namespace PELQ
