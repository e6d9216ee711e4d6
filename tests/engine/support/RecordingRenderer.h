/*
 * Turns renderer calls into plain public data that a test reads after a frame. Beginning a frame,
 * whole or partial, empties the recorded draws and the clip, and later calls append to them.
 * Ending a frame does nothing, so the lists stay readable until the next one begins. Textures are
 * tracked apart from frames, by creation and destruction. No pixels are kept, so saving and
 * reading back return false.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace test {

/// A renderer that keeps what it was asked to draw, for tests that check drawing without a window.
class RecordingRenderer : public engine::Renderer {
public:
    // The vertices and indices are copies, because the caller's spans need not outlive the call.
    // The clip is the one in force when the draw was made.
    struct Draw {
        engine::TextureId texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        std::optional<engine::PixelRect> clip;
    };
    struct Rotated {
        engine::TextureId texture;
        engine::PixelRect source;
        engine::Rect target;
        double degrees;
    };

    explicit RecordingRenderer(int width = 640, int height = 1136) : width_(width), height_(height) {}
    void SetViewport(int width, int height) {
        width_ = width;
        height_ = height;
    }

    // Ids start at 1 and are not reused: after 1 and 2 are created and 1 is destroyed, the next is
    // 3. Only the size is kept, not the pixels.
    engine::TextureId CreateTexture(int width, int height, std::span<const std::uint32_t>, bool) override {
        textures[++lastTexture_] = {width, height};
        return lastTexture_;
    }
    void UpdateTexture(engine::TextureId, engine::PixelRect, std::span<const std::uint32_t>) override {}
    void DestroyTexture(engine::TextureId texture) override { textures.erase(texture); }
    engine::PixelRect Viewport() const override { return {0, 0, width_, height_}; }
    void BeginFrame(engine::Color32) override {
        ++frames;
        draws.clear();
        rotated.clear();
        areas.clear();
        over.clear();
        clip_.reset();
    }
    // The cleared areas come first in `areas`, then the drawn-over ones, which also go into
    // `over`. Two cleared and one drawn over give three areas and one in `over`.
    void BeginPartialFrame(engine::Color32, std::span<const engine::PixelRect> cleared,
                           std::span<const engine::PixelRect> drawnOver) override {
        ++frames;
        draws.clear();
        rotated.clear();
        areas.assign(cleared.begin(), cleared.end());
        areas.insert(areas.end(), drawnOver.begin(), drawnOver.end());
        over.assign(drawnOver.begin(), drawnOver.end());
        clip_.reset();
    }
    void SetClip(std::optional<engine::PixelRect> area) override { clip_ = area; }
    void DrawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override {
        draws.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip_});
    }
    void DrawRotated(engine::TextureId texture, engine::PixelRect source, engine::Rect target, double degrees,
                     engine::Vec2, engine::Color32) override {
        rotated.push_back({texture, source, target, degrees});
    }
    void EndFrame() override {}
    bool SavePng(const std::filesystem::path&) override { return false; }
    bool ReadPixels(engine::Image&) override { return false; }

    /// Every vertex drawn in the last frame.
    std::vector<engine::Vertex> AllVertices() const {
        std::vector<engine::Vertex> all;
        for (const Draw& draw : draws) all.insert(all.end(), draw.vertices.begin(), draw.vertices.end());
        return all;
    }

    // Counts whole and partial frames together and is not reset, so tests should compare it before
    // and after a step.
    int frames = 0;
    std::vector<Draw> draws;
    /// The areas that the last frame redrew; empty when it was drawn whole.
    std::vector<engine::PixelRect> areas;
    /// Those of them that the last frame drew over what the frame before left there, clearing nothing.
    std::vector<engine::PixelRect> over;
    std::vector<Rotated> rotated;
    std::map<engine::TextureId, std::pair<int, int>> textures;

private:
    int width_;
    int height_;
    engine::TextureId lastTexture_ = 0;
    std::optional<engine::PixelRect> clip_;
};

}  // namespace test
