/*
 * Builds quads for two kinds of picture: an atlas sprite, in nine slices if wanted, and a whole
 * texture or a part of one. The setters store their value and mark the graphic dirty; Fill later
 * reads the owner's rectangle and gets the texture through the context's cache. StartDecoding asks
 * that cache to decode the pixels ahead of the drawing.
 */
#include "engine/widgets/SpriteImage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/widgets/AssetFields.h"

namespace engine {

void SpriteImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Compares pointers, so setting the same sprite object again causes no rebuild.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkDirty();
}

void SpriteImage::SetSliced(bool sliced) {
    sliced_ = sliced;
    MarkDirty();
}

void SpriteImage::SetNativeSize() {
    if (sprite_) Owner().SetSize(sprite_->Size());
}

void SpriteImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("sprite", sprite_);
    fields.Value("sliced", sliced_);
}

void SpriteImage::Fill(Mesh& mesh, const DrawContext& context) {
    const Rect area = Owner().LocalRect();
    if (area.width <= 0 || area.height <= 0) return;
    // With no pixels to draw, the area is still filled with the plain colour.
    if (!sprite_ || !sprite_->atlas || !context.renderer || !context.textures) {
        mesh.AddQuad(area, {0, 0, 1, 1}, GetColor(), kNoTexture);
        return;
    }
    const TextureId texture = context.textures->Upload(*context.renderer, *sprite_->atlas);
    const Rect uv = sprite_->Uv();
    if (!sliced_ || !sprite_->Sliced()) {
        mesh.AddQuad(sprite_->Drawn(area), uv, GetColor(), texture);
        return;
    }
    // Borders in sprite pixels (one a unit): left, bottom, right, top. A rectangle smaller than its borders shrinks
    // them in proportion.
    const float* border = sprite_->info.border;
    // Never above 1, so borders do not grow, and the inner 1 avoids dividing by zero without
    // borders. Borders of 20 and 20 in a width of 30 give 0.75: 15 each, with an empty middle.
    const float scaleX = std::min(1.0F, area.width / std::max(1.0F, border[0] + border[2]));
    const float scaleY = std::min(1.0F, area.height / std::max(1.0F, border[1] + border[3]));
    const float xs[4] = {area.x, area.x + border[0] * scaleX, area.Right() - border[2] * scaleX, area.Right()};
    const float ys[4] = {area.y, area.y + border[1] * scaleY, area.Top() - border[3] * scaleY, area.Top()};
    // The borders are parts of the atlas's pixels (a sliced sprite is never trimmed).
    const Vec2 size{static_cast<float>(sprite_->info.area.width), static_cast<float>(sprite_->info.area.height)};
    // Uses the unscaled borders, so a squeezed corner still shows its whole picture: a 16-pixel
    // border of a 64-pixel sprite takes a quarter of the uv width.
    const float us[4] = {uv.x, uv.x + uv.width * border[0] / size.x, uv.Right() - uv.width * border[2] / size.x,
                         uv.Right()};
    // Texture v grows downwards: the bottom of the sprite is its largest v.
    const float vs[4] = {uv.Top(), uv.Top() - uv.height * border[1] / size.y, uv.y + uv.height * border[3] / size.y,
                         uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Passes over slices with no area, from a border of zero or a middle that was squeezed
            // away.
            if (part.width <= 0 || part.height <= 0) continue;
            // The v values fall as the rows climb, so the next row's is the smaller one; starting
            // from it keeps the height positive.
            const Rect partUv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            mesh.AddQuad(part, partUv, GetColor(), texture);
        }
    }
}

void TextureImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    MarkDirty();
}

void TextureImage::SetUv(Rect uv) {
    uv_ = uv;
    MarkDirty();
}

void TextureImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("texture", texture_);
}

bool SpriteImage::StartDecoding(TextureCache& textures) {
    return sprite_ && textures.DecodeAhead(sprite_->atlas);
}

bool TextureImage::StartDecoding(TextureCache& textures) {
    // The same size test as in Fill, which draws nothing into an empty rectangle, so no decoding
    // starts for one.
    return texture_ && Owner().LocalRect().width > 0 && Owner().LocalRect().height > 0 &&
           textures.DecodeAhead(texture_);
}

void TextureImage::Fill(Mesh& mesh, const DrawContext& context) {
    const Rect area = Owner().LocalRect();
    if (area.width <= 0 || area.height <= 0 || !texture_ || !context.renderer || !context.textures) return;
    // The pixel size of the whole picture as drawn here, so that a big one can be held at that size.
    std::optional<std::pair<int, int>> shown;
    // The sizes are divided by these below; for an empty part Upload gets no size at all.
    if (uv_.width > 0 && uv_.height > 0) {
        const auto pixels = [&](float units, float part) {
            // Scales the visible part up to the whole picture: 400 units at 2 pixels a unit,
            // showing a uv width of 0.5, give 800 / 0.5 = 1600.
            return static_cast<int>(std::lround(std::round(units * context.pixelsPerUnit) / part));
        };
        shown = std::pair{pixels(area.width, uv_.width), pixels(area.height, uv_.height)};
    }
    mesh.AddQuad(area, uv_, GetColor(), context.textures->Upload(*context.renderer, *texture_, shown));
}

}  // namespace engine
