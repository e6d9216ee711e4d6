#pragma once

#include "engine/Geometry.h"
#include "engine/draw/Graphic.h"

namespace engine {

/// A shadow under its graphic: a copy of the mesh moved by `distance` in the effect colour, drawn first. Subclasses
/// (outlines) use the shadow step on parts of the mesh.
class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return color_; }
    void SetEffectColor(Color color);
    Vec2 EffectDistance() const { return distance_; }
    void SetEffectDistance(Vec2 distance);
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(Mesh& mesh) override;
    void Describe(Fields& fields) override;

    /// The shadow step: the vertices from `start` to `end` become the shadow (moved by `offset`, in `color`, its alpha
    /// times theirs when `useGraphicAlpha`), and an unchanged copy of them, with their triangles, is appended.
    static void ApplyShadow(Mesh& mesh, int start, int end, Vec2 offset, Color color, bool useGraphicAlpha);

private:
    Color color_{0, 0, 0, 0.5F};
    Vec2 distance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
