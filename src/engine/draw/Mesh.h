#pragma once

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

}  // namespace engine
