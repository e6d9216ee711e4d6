#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/render/Renderer.h"
#include "tools/bench/Stopwatch.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bench {

/// A renderer that stands between the client and the real one. Textures always reach the real renderer; the drawing
/// calls reach it only while rasterising is on, and are written down while recording is on, so that one frame can be
/// timed without its rasterising and the quads of another handed to SDL directly.
class FrameTap final : public engine::Renderer {
public:
    struct Clip {
        std::optional<engine::PixelRect> area;
    };
    struct Triangles {
        engine::TextureId texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };
    struct Rotated {
        engine::TextureId texture;
        engine::PixelRect source;
        engine::Rect target;
        double degrees;
        engine::Vec2 pivot;
        engine::Color32 tint;
    };
    using Call = std::variant<Clip, Triangles, Rotated>;

    /// What the renderer was asked to create and update, so that a copy of every texture can be made elsewhere.
    class TextureListener {
    public:
        virtual ~TextureListener() = default;
        virtual void Created(engine::TextureId id, int width, int height, std::span<const std::uint32_t> rgba,
                             bool smooth) = 0;
        virtual void Updated(engine::TextureId id, engine::PixelRect area, std::span<const std::uint32_t> rgba) = 0;
        virtual void Destroyed(engine::TextureId id) = 0;
    };

    explicit FrameTap(engine::Renderer& real) : real_(real) {}

    void SetRasterising(bool on) { rasterising_ = on; }
    void SetRecording(bool on) { recording_ = on; }
    void SetListener(TextureListener* listener) { listener_ = listener; }
    /// The calls of the last frame drawn while recording, and its clear colour.
    const std::vector<Call>& Recorded() const { return recorded_; }
    engine::Color32 RecordedClear() const { return clear_; }

    engine::TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba, bool smooth) override;
    engine::TextureId CreateTextureWritten(
        int width, int height, bool smooth,
        const std::function<void(std::uint32_t* rows, std::size_t pitch)>& write) override;
    void UpdateTexture(engine::TextureId texture, engine::PixelRect area, std::span<const std::uint32_t> rgba) override;
    void DestroyTexture(engine::TextureId texture) override;
    engine::PixelRect Viewport() const override { return real_.Viewport(); }
    void BeginFrame(engine::Color32 clear) override;
    void BeginPartialFrame(engine::Color32 clear, std::span<const engine::PixelRect> cleared,
                           std::span<const engine::PixelRect> over) override;
    void SetClip(std::optional<engine::PixelRect> area) override;
    void DrawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override;
    void DrawRotated(engine::TextureId texture, engine::PixelRect source, engine::Rect target, double degrees,
                     engine::Vec2 pivot, engine::Color32 tint) override;
    void EndFrame() override;
    void OpaqueAreas(engine::TextureId texture, std::span<const engine::Vertex> vertices, std::span<const int> indices,
                     std::vector<engine::PixelRect>& areas) override {
        real_.OpaqueAreas(texture, vertices, indices, areas);
    }
    bool SavePng(const std::filesystem::path& file) override { return real_.SavePng(file); }
    bool ReadPixels(engine::Image& picture) override { return real_.ReadPixels(picture); }

private:
    engine::Renderer& real_;
    TextureListener* listener_ = nullptr;
    bool rasterising_ = true;
    bool recording_ = false;
    std::vector<Call> recorded_;
    engine::Color32 clear_{};
};

/// SDL's software renderer on a surface of its own, fed the recorded calls of a frame in the plainest way a program
/// that wrote to SDL by hand would: every quad that is an axis-aligned rectangle of one colour as a rectangle copy
/// or fill, everything else as triangles. It keeps a copy of every texture of the tapped renderer.
class StraightSdl final : public FrameTap::TextureListener {
public:
    StraightSdl(int width, int height);
    ~StraightSdl() override;
    StraightSdl(const StraightSdl&) = delete;
    StraightSdl& operator=(const StraightSdl&) = delete;

    void Created(engine::TextureId id, int width, int height, std::span<const std::uint32_t> rgba,
                 bool smooth) override;
    void Updated(engine::TextureId id, engine::PixelRect area, std::span<const std::uint32_t> rgba) override;
    void Destroyed(engine::TextureId id) override;

    void Draw(engine::Color32 clear, const std::vector<FrameTap::Call>& calls);
    /// Rectangles drawn as copies or fills in the last frame, and triangles drawn as such.
    int Rectangles() const { return rectangles_; }
    int Triangles() const { return triangles_; }
    /// The time spent making, updating and freeing its copies of textures since it began.
    Took Copying() const { return copying_; }

private:
    void DrawTriangles(const FrameTap::Triangles& call);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<engine::TextureId, SDL_Texture*> textures_;
    int rectangles_ = 0;
    int triangles_ = 0;
    Took copying_;
};

}  // namespace bench
