#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

/// One corner of a graphic's triangles, in the graphic's own units (y up, its pivot at the origin).
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    TextureId texture = kNoTexture;
};

/// The vertices that a graphic yields when it is rebuilt, and that its mesh effects may edit before drawing.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Two triangles over `area`, with `uv` the texture's part (v grows downwards, as in images).
    void AddQuad(Rect area, Rect uv, Color color, TextureId texture) {
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({{area.x, area.y}, {uv.x, uv.Top()}, color, texture});
        vertices.push_back({{area.x, area.Top()}, {uv.x, uv.y}, color, texture});
        vertices.push_back({{area.Right(), area.Top()}, {uv.Right(), uv.y}, color, texture});
        vertices.push_back({{area.Right(), area.y}, {uv.Right(), uv.Top()}, color, texture});
        for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    }
};

/// The least and greatest coordinates of a run of corners, of those that are finite numbers, and whether all are.
/// Empty (its least above its greatest) when none is.
struct MeshBox {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    bool finite = true;

    bool Empty() const { return low.x > high.x || low.y > high.y; }
    static MeshBox Of(const MeshVertex* from, std::size_t count) {
        MeshBox box;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 at = from[i].position;
            if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
                box.finite = false;
                continue;
            }
            box.low = {std::min(box.low.x, at.x), std::min(box.low.y, at.y)};
            box.high = {std::max(box.high.x, at.x), std::max(box.high.y, at.y)};
        }
        return box;
    }
};

/// How a mesh's triangles use its corners, which drawing needs every frame and a graphic works out once a build.
struct MeshShape {
    /// The corners of its whole triangles.
    std::size_t corners = 0;
    /// When the triangles first use the vertices in their order (as quads, labels and an outline's layers do), and
    /// those vertices all have one texture: how many they use. Else 0.
    std::size_t inOrder = 0;
    /// Whether every triangle has the first one's texture (that of its first corner).
    bool oneTexture = true;
    /// The box of all its vertices: where they land follows from it while the graphic only moves or scales.
    MeshBox box;
    /// The textures that its vertices name, each once, in the order that they first do.
    std::vector<TextureId> textures;

    /// Works out the shape of `mesh`, keeping this one's room for its textures.
    void Measure(const Mesh& mesh) {
        corners = mesh.indices.size() - mesh.indices.size() % 3;
        inOrder = 0;
        oneTexture = true;
        box = MeshBox::Of(mesh.vertices.data(), mesh.vertices.size());
        textures.clear();
        // Neighbouring corners mostly share their texture: only a new one is looked for among those named.
        const TextureId* previous = nullptr;
        for (const MeshVertex& vertex : mesh.vertices) {
            if (previous && vertex.texture == *previous) continue;
            previous = &vertex.texture;
            if (std::find(textures.begin(), textures.end(), vertex.texture) == textures.end()) {
                textures.push_back(vertex.texture);
            }
        }
        if (corners == 0) return;
        const auto textureOf = [&](std::size_t i) {
            return mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].texture;
        };
        for (std::size_t i = 3; i < corners && oneTexture; i += 3) oneTexture = textureOf(i) == textureOf(0);
        std::size_t seen = 0;
        bool ordered = true;
        for (std::size_t i = 0; i < corners; ++i) {
            const auto index = static_cast<std::size_t>(mesh.indices[i]);
            ordered &= index <= seen;
            seen += index == seen ? 1U : 0U;
        }
        ordered &= seen <= mesh.vertices.size();
        for (std::size_t i = 0; i < seen && ordered; ++i) {
            ordered = mesh.vertices[i].texture == mesh.vertices[0].texture;
        }
        inOrder = ordered ? seen : 0;
    }
};

}  // namespace engine
