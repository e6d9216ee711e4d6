#include "ui/effects/MeshEffects.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace ZPFramework::Wisp {

void Bold::Describe(engine::Fields& fields) {
    MeshEffect::Describe(fields);
    fields.Value("boldCount", boldCount);
}

void Bold::ModifyMesh(engine::Mesh& mesh) {
    const int count = static_cast<int>(mesh.vertices.size());
    if (count < 4 || count % 4 != 0) return;
    for (int first = 0; first < count; first += 4) {
        for (int extra = 1; extra < boldCount; ++extra) {
            for (const int corner : {0, 1, 2, 2, 3, 0}) mesh.indices.push_back(first + corner);
        }
    }
}

void Flip::Describe(engine::Fields& fields) {
    MeshEffect::Describe(fields);
    fields.Enum("flipMode", flipMode,
                {{"None", FlipMode::None},
                 {"Horizontal", FlipMode::Horizontal},
                 {"Vertical", FlipMode::Vertical},
                 {"Both", FlipMode::Both}});
}

void Flip::ModifyMesh(engine::Mesh& mesh) {
    if (flipMode == FlipMode::None || mesh.vertices.empty()) return;
    engine::Vec2 low = mesh.vertices.front().position;
    engine::Vec2 high = low;
    for (std::size_t i = 1; i < mesh.vertices.size(); ++i) {
        const engine::Vec2 p = mesh.vertices[i].position;
        if (p.x > high.x) {
            high.x = p.x;
        } else if (p.x < low.x) {
            low.x = p.x;
        }
        if (p.y > high.y) {
            high.y = p.y;
        } else if (p.y < low.y) {
            low.y = p.y;
        }
    }
    const float sumX = low.x + high.x;
    const float sumY = low.y + high.y;
    const bool horizontal = flipMode == FlipMode::Horizontal || flipMode == FlipMode::Both;
    const bool vertical = flipMode == FlipMode::Vertical || flipMode == FlipMode::Both;
    for (engine::MeshVertex& vertex : mesh.vertices) {
        if (horizontal) vertex.position.x = sumX - vertex.position.x;
        if (vertical) vertex.position.y = sumY - vertex.position.y;
    }
}

}  // namespace ZPFramework::Wisp

namespace PELQ {

void UITextOutline::Describe(engine::Fields& fields) {
    MeshEffect::Describe(fields);
    fields.Value("effectColor", effectColor);
    fields.Value("effectDistance", effectDistance);
    fields.Value("useGraphicAlpha", useGraphicAlpha);
    fields.Value("mDivideAmoumt", mDivideAmoumt);
}

void UITextOutline::ApplyShadow(engine::Mesh& mesh, int start, int end, engine::Vec2 offset) const {
    // The range is a stream of whole triangles: its vertices in index order.
    const std::vector<int> range(mesh.indices.begin() + start, mesh.indices.begin() + end);
    for (const int index : range) {
        const engine::MeshVertex original = mesh.vertices[static_cast<std::size_t>(index)];
        mesh.indices.push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.push_back(original);
    }
    for (const int index : range) {
        engine::MeshVertex& vertex = mesh.vertices[static_cast<std::size_t>(index)];
        vertex.position = vertex.position + offset;
        engine::Color color = effectColor;
        if (useGraphicAlpha) color.a *= vertex.color.a;
        vertex.color = color;
    }
}

void UITextOutline::ModifyMesh(engine::Mesh& mesh) {
    if (mesh.indices.empty()) return;
    // Each triangle corner gets a vertex of its own, so that shadowing a layer never moves a corner it shares.
    engine::Mesh stream;
    for (const int index : mesh.indices) {
        stream.indices.push_back(static_cast<int>(stream.vertices.size()));
        stream.vertices.push_back(mesh.vertices[static_cast<std::size_t>(index)]);
    }
    constexpr float kPi = 3.14159265358979F;
    const float step = kPi / static_cast<float>(mDivideAmoumt);
    int start = 0;
    for (float angle = 0; angle <= 2 * kPi; angle += step) {
        const int end = static_cast<int>(stream.indices.size());
        ApplyShadow(stream, start, end, {effectDistance.x * std::cos(angle), effectDistance.y * std::sin(angle)});
        start = end;
    }
    mesh = std::move(stream);
}

}  // namespace PELQ
