#include "screens/common/CoverTexture.h"

#include <algorithm>

#include "engine/draw/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"

namespace PELQ {

void CoverTexture::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("focusY", focusY);
}

engine::Rect CoverTexture::CoverUv(engine::Vec2 textureSize, engine::Vec2 area, float focusY) {
    if (textureSize.x <= 0 || textureSize.y <= 0 || area.x <= 0 || area.y <= 0) return {0, 0, 1, 1};
    const float scale = std::max(area.x / textureSize.x, area.y / textureSize.y);
    const float width = std::min(1.0F, area.x / scale / textureSize.x);
    const float height = std::min(1.0F, area.y / scale / textureSize.y);
    const float insetX = 0.5F / textureSize.x;
    const float insetY = 0.5F / textureSize.y;
    const float shownWidth = std::max(0.0F, width - 2 * insetX);
    const float shownHeight = std::max(0.0F, height - 2 * insetY);
    return {(1 - shownWidth) / 2, (1 - shownHeight) * std::clamp(focusY, 0.0F, 1.0F), shownWidth, shownHeight};
}

void CoverTexture::OnFrame() {
    const auto image = Owner().Get<engine::TextureImage>();
    if (!image) return;
    const std::shared_ptr<engine::Texture>& texture = image->GetTexture();
    const engine::Vec2 size = Owner().Size();
    if (texture == fitted_ && size.x == fittedSize_.x && size.y == fittedSize_.y) return;
    fitted_ = texture;
    fittedSize_ = size;
    if (!texture) return;
    image->SetUv(CoverUv({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, size, focusY));
}

}  // namespace PELQ
