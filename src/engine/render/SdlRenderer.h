#pragma once

#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A rectangle of a texture copied onto a rectangle of the surface, tinted, and mirrored where the texture runs
/// backwards.
struct RectangleCopy {
    PixelRect source;
    Rect target;
    Color32 tint;
    bool mirroredX = false;
    bool mirroredY = false;
};

/// The renderer on SDL's software rasteriser, for the window and for its off-screen stand-in alike, so that a picture
/// taken by a script shows what the player sees. It owns the SDL renderer it is given.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba, bool smooth) override;
    void UpdateTexture(TextureId texture, PixelRect area, std::span<const std::uint32_t> rgba) override;
    void DestroyTexture(TextureId texture) override;

    PixelRect Viewport() const override;

    void BeginFrame(Color32 clear) override;
    void SetClip(std::optional<PixelRect> area) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void DrawRotated(TextureId texture, PixelRect source, Rect target, double degrees, Vec2 pivot,
                     Color32 tint) override;
    void EndFrame() override;

    bool SavePng(const std::filesystem::path& file) override;

private:
    /// Null, with a log line, for a texture that this renderer does not hold.
    SDL_Texture* Find(TextureId texture, const char* operation) const;
    void RenderGeometry(SDL_Texture* source, std::span<const Vertex> vertices, std::span<const int> indices);
    void CopyRectangle(SDL_Texture* source, const RectangleCopy& copy);

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
