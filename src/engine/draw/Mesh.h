#pragma once

#include <cstddef>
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

/// How a mesh's triangles use its corners, which drawing needs every frame and a graphic works out once a build.
struct MeshShape {
    /// The corners of its whole triangles.
    std::size_t corners = 0;
    /// When the triangles first use the vertices in their order (as quads, labels and an outline's layers do), and
    /// those vertices all have one texture: how many they use. Else 0.
    std::size_t inOrder = 0;
    /// Whether every triangle has the first one's texture (that of its first corner).
    bool oneTexture = true;

    static MeshShape Of(const Mesh& mesh) {
        MeshShape shape;
        shape.corners = mesh.indices.size() - mesh.indices.size() % 3;
        if (shape.corners == 0) return shape;
        const auto textureOf = [&](std::size_t i) {
            return mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].texture;
        };
        for (std::size_t i = 3; i < shape.corners && shape.oneTexture; i += 3) {
            shape.oneTexture = textureOf(i) == textureOf(0);
        }
        std::size_t seen = 0;
        bool inOrder = true;
        for (std::size_t i = 0; i < shape.corners; ++i) {
            const auto index = static_cast<std::size_t>(mesh.indices[i]);
            inOrder &= index <= seen;
            seen += index == seen ? 1U : 0U;
        }
        inOrder &= seen <= mesh.vertices.size();
        for (std::size_t i = 0; i < seen && inOrder; ++i) {
            inOrder = mesh.vertices[i].texture == mesh.vertices[0].texture;
        }
        shape.inOrder = inOrder ? seen : 0;
        return shape;
    }
};

}  // namespace engine
