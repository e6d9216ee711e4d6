#pragma once

#include <memory>

#include "engine/draw/Graphic.h"
#include "engine/draw/Texture.h"

namespace engine {

/// A sprite drawn over the rectangle, tinted by the colour; a sprite with borders is drawn in nine slices when
/// `sliced`, so that its corners keep their size. Without a sprite it is a plain block of its colour.
class SpriteImage : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    bool Sliced() const { return sliced_; }
    void SetSliced(bool sliced);
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Describe(Fields& fields) override;

protected:
    void Fill(Mesh& mesh, const DrawContext& context) override;
    bool StartDecoding(TextureCache& textures) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    bool sliced_ = true;
};

/// A whole texture (a big picture) drawn over the rectangle, or the part of it that `uv` names.
class TextureImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    void SetUv(Rect uv);

    void Describe(Fields& fields) override;

protected:
    void Fill(Mesh& mesh, const DrawContext& context) override;
    bool StartDecoding(TextureCache& textures) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uv_{0, 0, 1, 1};
};

/// An area that draws nothing but takes hits, to catch taps or to block them.
class HitArea : public Graphic {
protected:
    void Fill(Mesh&, const DrawContext&) override {}
};

}  // namespace engine
