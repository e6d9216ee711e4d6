#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Texture.h"
#include "engine/layout/Affine.h"
#include "engine/render/Renderer.h"

namespace engine {

class Graphic;
struct Mesh;

/// Collects triangles of one texture and clip, and hands them to the renderer in one call.
class Batch {
public:
    /// The buffers are the caller's, so that their room lasts from frame to frame; they are emptied first.
    Batch(Renderer& renderer, TextureCache& textures, Painter::Stats& stats, Painter::Room<Vertex>& vertices,
          Painter::Room<int>& indices)
        : renderer_(renderer), textures_(textures), stats_(stats), vertices_(vertices), indices_(indices) {
        vertices_.clear();
        indices_.clear();
    }

    void Begin(TextureId texture, const std::optional<PixelRect>& clip) {
        if (texture == texture_ && clip == clip_ && started_) return;
        Flush();
        if (clip != clip_ || !started_) renderer_.SetClip(clip);
        started_ = true;
        texture_ = texture;
        clip_ = clip;
    }
    /// Adds a vertex and returns its index in the batch.
    int Add(const Vertex& vertex) {
        vertices_.push_back(vertex);
        return static_cast<int>(vertices_.size()) - 1;
    }
    void AddIndex(int index) { indices_.push_back(index); }
    /// The batch's length in corners.
    std::size_t Corners() const { return vertices_.size(); }
    /// Room for `count` more corners or indices at the end, to be written by the caller.
    Vertex* ExtendCorners(std::size_t count) { return vertices_.Extend(count); }
    int* ExtendIndices(std::size_t count) { return indices_.Extend(count); }
    std::size_t Generation() const { return generation_; }
    void Flush() {
        if (!indices_.empty()) {
            renderer_.DrawTriangles(texture_, vertices_, indices_);
            textures_.MarkDrawn(texture_);
            ++stats_.drawCalls;
            stats_.triangles += static_cast<int>(indices_.size() / 3);
        }
        vertices_.clear();
        indices_.clear();
        ++generation_;
    }
    /// For draws that bypass the batch.
    void Interrupt(const std::optional<PixelRect>& clip) {
        Flush();
        if (clip != clip_ || !started_) renderer_.SetClip(clip);
        started_ = true;
        clip_ = clip;
        texture_ = static_cast<TextureId>(-1);
    }

private:
    Renderer& renderer_;
    TextureCache& textures_;
    Painter::Stats& stats_;
    Painter::Room<Vertex>& vertices_;
    Painter::Room<int>& indices_;
    TextureId texture_ = kNoTexture;
    std::optional<PixelRect> clip_;
    bool started_ = false;
    std::size_t generation_ = 0;
};

/// What every graphic of a frame is drawn with.
struct FrameDrawing {
    Renderer& renderer;
    TextureCache& textures;
    Batch& batch;
    Painter::Stats& stats;
    std::vector<int>& placed;
    float pixelsPerUnit;
    float screenHeight;
};

/// Where a point in screen units lands on the screen, in window pixels.
Vec2 ToPixels(const FrameDrawing& frame, Vec2 units);
/// A clip in screen units as window pixels; none for none.
std::optional<PixelRect> ClipPixels(const std::optional<Rect>& clip, float pixelsPerUnit, float screenHeight);
/// Draws one graphic's mesh, clipped to `clip`.
void DrawMesh(FrameDrawing& frame, const Graphic& graphic, const Mesh& mesh, const Affine& toWorld, float alpha,
              const std::optional<PixelRect>& clip);

}  // namespace engine
