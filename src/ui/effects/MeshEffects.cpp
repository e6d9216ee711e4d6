/*
 * Rewrites a mesh in place to embolden, mirror or outline it. Bold adds triangles over the
 * existing corners, Flip moves the corners, and UITextOutline rebuilds the mesh from shifted
 * copies of itself. Triangles are drawn in index order, so those appended later lie on top.
 */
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
    // Corners are taken in fours, one quad each; a mesh that does not divide that way is left
    // alone.
    if (count < 4 || count % 4 != 0) return;
    for (int first = 0; first < count; first += 4) {
        // The quad is already drawn once, so a boldCount of 3 appends two copies, and 1 or less
        // appends none. Drawing the same area again makes half-transparent edge pixels denser.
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
    // Mirroring as low + high - x keeps the bounds in place: between 10 and 30 the sum is 40, so
    // 10 becomes 30 and 15 becomes 25.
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

void UITextOutline::ModifyMesh(engine::Mesh& mesh) {
    if (mesh.indices.empty()) return;
    // The text is moved out because the layers are built back into the same mesh; Clear then gives
    // that mesh a known empty state, which a moved-from object does not promise.
    const engine::Mesh text = std::move(mesh);
    mesh.Clear();
    // Every layer is a copy of the text's corners, over which its triangles are indexed as in the text.
    const auto addLayer = [&](const engine::Vec2* offset) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (engine::MeshVertex vertex : text.vertices) {
            if (offset) {
                vertex.position = vertex.position + *offset;
                engine::Color color = effectColor;
                // The outline fades with its text: an effect alpha of 0.5 on a corner of 0.5 gives
                // 0.25.
                if (useGraphicAlpha) color.a *= vertex.color.a;
                vertex.color = color;
            }
            mesh.vertices.push_back(vertex);
        }
        for (const int index : text.indices) mesh.indices.push_back(first + index);
    };
    constexpr float kPi = 3.14159265358979F;
    // Half a turn is split into mDivideAmoumt steps and the loop covers a full turn, so 4 places a
    // copy every 45 degrees.
    const float step = kPi / static_cast<float>(mDivideAmoumt);
    for (float angle = 0; angle <= 2 * kPi; angle += step) {
        const engine::Vec2 offset{effectDistance.x * std::cos(angle), effectDistance.y * std::sin(angle)};
        addLayer(&offset);
    }
    // The unshifted text, in its own colors, goes last so that it covers the outline copies.
    addLayer(nullptr);
}

}  // namespace PELQ
