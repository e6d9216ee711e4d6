/*
 * Turns a mesh into its own shadow and appends the untouched original, so that the triangles
 * already there draw first and the copy lands on top. Each setter stores its value and then calls
 * `Refresh`; `ModifyMesh` later reads the stored values and runs the static step over all
 * vertices.
 */
#include "engine/draw/Shadow.h"

#include "engine/scene/Fields.h"

namespace engine {

void Shadow::SetEffectColor(Color color) {
    color_ = color;
    Refresh();
}

void Shadow::SetEffectDistance(Vec2 distance) {
    distance_ = distance;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    useGraphicAlpha_ = use;
    Refresh();
}

void Shadow::ModifyMesh(Mesh& mesh) {
    ApplyShadow(mesh, 0, static_cast<int>(mesh.vertices.size()), distance_, color_, useGraphicAlpha_);
}

void Shadow::ApplyShadow(Mesh& mesh, int start, int end, Vec2 offset, Color color, bool useGraphicAlpha) {
    // An empty range or one outside the mesh leaves the mesh as it is.
    if (start < 0 || end > static_cast<int>(mesh.vertices.size()) || start >= end) return;
    const int copyStart = static_cast<int>(mesh.vertices.size());
    // Taken before any index is appended, so that the loop below does not copy its own new
    // triangles.
    const std::size_t indexCount = mesh.indices.size();
    for (int i = start; i < end; ++i) {
        // The copy is appended before the reference is taken, since growing the array may move its
        // elements.
        mesh.vertices.push_back(mesh.vertices[static_cast<std::size_t>(i)]);
        MeshVertex& shadow = mesh.vertices[static_cast<std::size_t>(i)];
        shadow.position = shadow.position + offset;
        // The vertex still has its own colour here: alpha 0.5 under an effect alpha of 0.5 gives
        // 0.25, so a fading graphic fades its shadow too.
        const float alpha = useGraphicAlpha ? color.a * shadow.color.a : color.a;
        shadow.color = {color.r, color.g, color.b, alpha};
    }
    // The triangles over the range are drawn again over the copy, after the shadow.
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        bool inside = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const int index = mesh.indices[i + corner];
            inside = inside && index >= start && index < end;
        }
        // A triangle with a corner outside the range is not repeated, as that corner has no copy.
        if (!inside) continue;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // With 4 vertices and a range from 0 to 4, the copy starts at 4, and triangle 0, 1, 2
            // is repeated as 4, 5, 6.
            mesh.indices.push_back(mesh.indices[i + corner] - start + copyStart);
        }
    }
}

void Shadow::Describe(Fields& fields) {
    MeshEffect::Describe(fields);
    fields.Value("effectColor", color_);
    fields.Value("effectDistance", distance_);
    fields.Value("useGraphicAlpha", useGraphicAlpha_);
}

}  // namespace engine
