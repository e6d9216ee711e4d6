#include "ui/effects/MeshEffects.h"

#include <cmath>
#include <vector>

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

void UITextOutline::AppendShadow(engine::Mesh& into, const engine::Mesh& text, engine::Vec2 offset) const {
    const int first = static_cast<int>(into.vertices.size());
    for (engine::MeshVertex vertex : text.vertices) {
        vertex.position = vertex.position + offset;
        engine::Color color = effectColor;
        if (useGraphicAlpha) color.a *= vertex.color.a;
        vertex.color = color;
        into.vertices.push_back(vertex);
    }
    for (const int index : text.indices) into.indices.push_back(first + index);
}

void UITextOutline::ModifyMesh(engine::Mesh& mesh) {
    if (mesh.indices.empty()) return;
    constexpr float kPi = 3.14159265358979F;
    const float step = kPi / static_cast<float>(mDivideAmoumt);
    std::vector<engine::Vec2> offsets;
    for (float angle = 0; angle <= 2 * kPi; angle += step) {
        offsets.push_back({effectDistance.x * std::cos(angle), effectDistance.y * std::sin(angle)});
    }
    // A label keeps its mesh until it changes, and this one holds the text many times over: it is made at its final
    // size, and each layer shares its corners between triangles as the text does.
    const std::size_t layers = offsets.size() + 1;
    engine::Mesh outlined;
    outlined.vertices.reserve(mesh.vertices.size() * layers);
    outlined.indices.reserve(mesh.indices.size() * layers);
    for (const engine::Vec2 offset : offsets) AppendShadow(outlined, mesh, offset);
    const int first = static_cast<int>(outlined.vertices.size());
    outlined.vertices.insert(outlined.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (const int index : mesh.indices) outlined.indices.push_back(first + index);
    mesh = std::move(outlined);
}

}  // namespace PELQ
