#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Image;

/// A texture that the renderer holds. 0 is no texture: triangles drawn with it take the vertex colours alone.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// One corner of a triangle, in window pixels (y down) with texture coordinates from 0 to 1.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

/// Where pixels go: a window, or an off-screen surface in the headless mode. Everything the scene draws passes through
/// this interface, so that the scene can be tested with a recording renderer. Main thread only.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// `rgba` is width * height pixels, rows from the top, each pixel 0xAABBGGRR in memory order R, G, B, A.
    virtual TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba, bool smooth) = 0;
    /// A texture whose pixels, as `CreateTexture` takes them, `write` puts into `height` rows `pitch` pixels apart:
    /// where the renderer keeps its texels, so that a decoded picture is written out once, straight into them.
    virtual TextureId CreateTextureWritten(int width, int height, bool smooth,
                                           const std::function<void(std::uint32_t* rows, std::size_t pitch)>& write) {
        if (width <= 0 || height <= 0) return kNoTexture;
        std::vector<std::uint32_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        write(rgba.data(), static_cast<std::size_t>(width));
        return CreateTexture(width, height, rgba, smooth);
    }
    virtual void UpdateTexture(TextureId texture, PixelRect area, std::span<const std::uint32_t> rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// The size of the drawing surface in pixels.
    virtual PixelRect Viewport() const = 0;

    /// Starts a frame that draws the whole surface, cleared to `clear`.
    virtual void BeginFrame(Color32 clear) = 0;
    /// Starts a frame that changes only `cleared` and `over` (window pixels; none overlapping another of its list):
    /// each of `cleared` is cleared to `clear`, each of `over` keeps what lies there to be drawn over, the caller clips
    /// every draw to one of them, and `EndFrame` shows only them. Elsewhere the last frame stays.
    virtual void BeginPartialFrame(Color32 clear, std::span<const PixelRect> cleared,
                                   std::span<const PixelRect> over) = 0;
    /// Limits the following draws to `area`; nothing limits them.
    virtual void SetClip(std::optional<PixelRect> area) = 0;
    /// Draws indexed triangles. Callers snap the edges of axis-aligned quads to whole pixels.
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// Draws a rotated textured quad, filtered: `source` in texture pixels, `target` in window pixels before the
    /// rotation of `degrees` clockwise about `pivot` (window pixels).
    virtual void DrawRotated(TextureId texture, PixelRect source, Rect target, double degrees, Vec2 pivot,
                             Color32 tint) = 0;
    virtual void EndFrame() = 0;

    /// Adds to `areas` the window pixels that drawing `indices` of `vertices` with `texture` (as `DrawTriangles` would,
    /// before any clip) sets to colours of their own, whatever the surface held under them; none where anything could
    /// show through, or where this renderer cannot tell. What they wholly cover need not be drawn before them.
    virtual void OpaqueAreas(TextureId /*texture*/, std::span<const Vertex> /*vertices*/,
                             std::span<const int> /*indices*/, std::vector<PixelRect>& /*areas*/) {}

    /// Writes what the last frame drew as a PNG file. False, with a log line, when it could not.
    virtual bool SavePng(const std::filesystem::path& file) = 0;
    /// What the surface holds now, opaque. False, with a log line, when it cannot be read.
    virtual bool ReadPixels(Image& picture) = 0;
};

}  // namespace engine
