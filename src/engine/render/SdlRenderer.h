#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RectangleCopy.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// The renderer on SDL's software rasteriser, for the window and for its off-screen stand-in alike, so that a picture
/// taken by a script shows what the player sees. It owns the SDL renderer it is given.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba, bool smooth) override;
    TextureId CreateTextureWritten(int width, int height, bool smooth,
                                   const std::function<void(std::uint32_t* rows, std::size_t pitch)>& write) override;
    void UpdateTexture(TextureId texture, PixelRect area, std::span<const std::uint32_t> rgba) override;
    void DestroyTexture(TextureId texture) override;

    PixelRect Viewport() const override;

    void BeginFrame(Color32 clear) override;
    void BeginPartialFrame(Color32 clear, std::span<const PixelRect> cleared, std::span<const PixelRect> over) override;
    void SetClip(std::optional<PixelRect> area) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void DrawRotated(TextureId texture, PixelRect source, Rect target, double degrees, Vec2 pivot,
                     Color32 tint) override;
    void EndFrame() override;
    /// The rectangles copied or filled with full alpha from texels of full alpha: the window's surface then takes
    /// their colours as they are. None where SDL draws them.
    void OpaqueAreas(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     std::vector<PixelRect>& areas) override;

    bool SavePng(const std::filesystem::path& file) override;
    bool ReadPixels(Image& picture) override;
    /// The resized and mirrored copies made so far: a picture drawn at a size gets one the second time it is drawn
    /// so, and keeps it while it is drawn.
    unsigned long long FittedCopiesMade() const { return fittedMade_; }
    /// The bytes that the resized and mirrored copies hold now.
    std::size_t FittedBytes() const { return fittedBytes_; }
    /// The resized and mirrored pictures drawn so far without a copy, resized straight onto the surface.
    unsigned long long ResizedOnto() const { return resizedOnto_; }

private:
    /// Logs `what` failing with SDL's own error.
    static void LogSdlError(const std::string& what);
    /// Null, with a log line, for a texture that this renderer does not hold.
    SDL_Texture* Find(TextureId texture, const char* operation) const;
    void RenderGeometry(SDL_Texture* source, std::span<const Vertex> vertices, std::span<const int> indices);
    void CopyRectangle(SDL_Texture* source, const RectangleCopy& copy);

    /// The window's surface when this renderer draws on it and its pixels are B, G, R and a fourth byte: rectangles
    /// are then blended onto it here, four pixels at a time, where SDL's own blitters take them one by one. Null
    /// otherwise, and SDL draws them.
    SDL_Surface* DirectSurface() const;
    /// `area` within the surface and the clip, after what SDL has queued is drawn; none when nothing is left of it.
    std::optional<PixelRect> DirectArea(SDL_Surface* surface, PixelRect area);
    void FillDirect(SDL_Surface* surface, PixelRect area, Color32 color);
    /// Blends `from` of `image` onto `onto` (the same size), tinted; false when the image's pixels cannot be read here.
    bool CopyDirect(SDL_Surface* surface, SDL_Texture* image, PixelRect from, PixelRect onto, Color32 tint);

    /// A part of a texture scaled or mirrored once to the size that it is copied at, so that copying it is a plain
    /// copy. SDL works out a scaled copy that a clip cuts afresh from what is left of it, with other texels; a plain
    /// copy that a clip cuts gives the pixels of the uncut one, which a frame drawn in areas needs.
    struct FittedKey {
        SDL_Texture* source = nullptr;
        PixelRect from;
        int width = 0;
        int height = 0;
        bool mirroredX = false;
        bool mirroredY = false;
        friend bool operator==(const FittedKey&, const FittedKey&) = default;
    };
    struct FittedHash {
        std::size_t operator()(const FittedKey& key) const;
    };
    struct Fitted {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        unsigned long long usedAt = 0;
    };
    /// Whether every texel of `part` of `texture` has full alpha, worked out once and kept while the texels stay.
    bool OpaqueTexels(SDL_Texture* texture, PixelRect part);
    void DropOpaque(SDL_Texture* texture);
    struct OpaqueKey {
        SDL_Texture* texture = nullptr;
        PixelRect part;
        friend bool operator==(const OpaqueKey&, const OpaqueKey&) = default;
    };
    struct OpaqueHash {
        std::size_t operator()(const OpaqueKey& key) const;
    };

    /// Draws `key` resized straight onto `onto` of the surface, only within the clip, when it has no copy and is not
    /// worth one yet: the first time it is drawn, or always for a part stretched far beyond its texels. False when a
    /// copy is to be drawn instead.
    bool ResizeOnto(SDL_Surface* surface, const FittedKey& key, PixelRect onto, Color32 tint);
    /// The fitted copy of `key`, made on first use; null when it cannot be made.
    SDL_Texture* FittedCopy(const FittedKey& key);
    void DropFitted(SDL_Texture* source);
    /// Frees fitted copies that went unused for a while, and the least used beyond the cache's size.
    void TrimFitted();

    SDL_Renderer* renderer_;
    /// The areas that the frame being drawn changes; empty when it draws the whole surface.
    std::vector<PixelRect> areas_;
    /// The clip of the draws that follow; none for the whole surface.
    std::optional<PixelRect> clip_;
    /// Whether SDL holds drawing commands that it has not carried out yet.
    bool queued_ = false;
    std::unordered_map<FittedKey, Fitted, FittedHash> fitted_;
    std::size_t fittedBytes_ = 0;
    std::unordered_map<OpaqueKey, bool, OpaqueHash> opaque_;
    /// Pictures resized onto the surface once, with the frame: drawn again, they get a copy.
    std::unordered_map<FittedKey, unsigned long long, FittedHash> drawnOnce_;
    /// One row of a picture resized onto the surface.
    std::vector<std::uint32_t> rowPixels_;
    unsigned long long resizedOnto_ = 0;
    unsigned long long fittedMade_ = 0;
    unsigned long long frames_ = 0;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
