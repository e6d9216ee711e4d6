#pragma once

#include "engine/Geometry.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Mesh.h"

namespace ZPFramework::Wisp {

/// Draws each glyph quad `boldCount` times over itself, so that its soft edges build up and the text looks heavier.
/// It adds triangles only, no vertices.
class Bold : public engine::MeshEffect {
public:
    void Describe(engine::Fields& fields) override;
    void ModifyMesh(engine::Mesh& mesh) override;
    int boldCount = 4;
};

enum class FlipMode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// Mirrors a graphic inside its own bounding box. A new mode shows at the graphic's next rebuild.
class Flip : public engine::MeshEffect {
public:
    void Describe(engine::Fields& fields) override;
    void ModifyMesh(engine::Mesh& mesh) override;
    FlipMode GetFlipMode() const { return flipMode; }
    void SetFlipMode(FlipMode mode) { flipMode = mode; }

private:
    FlipMode flipMode = FlipMode::None;
};

}  // namespace ZPFramework::Wisp

namespace PELQ {

/// An outline for short labels: the text is shadowed in `mDivideAmoumt` directions per half turn, one layer a
/// direction in the effect colour, each a copy of the text's corners moved by the effect distance in that direction,
/// and the text itself drawn last, on top.
class UITextOutline : public engine::MeshEffect {
public:
    void Describe(engine::Fields& fields) override;
    void ModifyMesh(engine::Mesh& mesh) override;

    engine::Color effectColor{0, 0, 0, 0.5F};
    engine::Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    int mDivideAmoumt = 8;
};

/// An area that draws nothing but takes taps, to catch them or to block what lies below.
class ZPNoDrawingRayCast : public engine::Graphic {
protected:
    void Fill(engine::Mesh& mesh, const engine::DrawContext&) override { mesh.Clear(); }
};
class UIBoxRayCast : public engine::Graphic {
protected:
    void Fill(engine::Mesh& mesh, const engine::DrawContext&) override { mesh.Clear(); }
};

}  // namespace PELQ
