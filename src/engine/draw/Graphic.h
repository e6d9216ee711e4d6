#pragma once

#include "engine/Geometry.h"
#include "engine/draw/DrawKinds.h"
#include "engine/draw/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer;
class TextEngine;
class TextureCache;

/// What a graphic needs to build its mesh.
struct DrawContext {
    Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    TextEngine* text = nullptr;
    /// Window pixels per unit of the graphic, its scale included: text is rasterised at this size.
    float pixelsPerUnit = 1;
};

/// Something drawn over its object's rectangle. A subclass yields its mesh in `Fill`; the mesh is kept until the
/// graphic calls `MarkDirty`, its rectangle changes or a texture that it names leaves the renderer, and the object's
/// mesh effects edit it on every rebuild.
/// A graphic with `raycastTarget` takes part in hit tests, whatever its alpha.
class Graphic : public Component {
public:
    Graphic() { ClaimKind(ComponentKindOf<Graphic>::kKind); }

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);

    /// Rebuilds the mesh at the next draw.
    void MarkDirty();
    /// The mesh for drawing, rebuilt when needed; `size` is the object's, as the walk that draws it knows it.
    const Mesh& BuiltMesh(const DrawContext& context, Vec2 size);
    /// Starts decoding, on other threads, the pictures that building the mesh will upload, when it is to be built: the
    /// graphics of a frame then decode theirs together instead of one after another. Whether one of them decodes.
    bool DecodeAhead(TextureCache& textures) { return dirty_ && StartDecoding(textures); }
    /// The shape of the mesh as last built.
    const MeshShape& BuiltShape() const { return shape_; }
    /// Tells one build of a mesh from every other of any graphic: while it stays, so does the mesh.
    unsigned long long BuildSerial() const { return serial_; }
    /// Whether the point (in the object's own units) hits the graphic.
    virtual bool Hit(Vec2 local) const;

    void Describe(Fields& fields) override;

protected:
    virtual void Fill(Mesh& mesh, const DrawContext& context) = 0;
    /// Asks `textures` to decode ahead the pictures that `Fill` uploads; whether one of them decodes.
    virtual bool StartDecoding(TextureCache& /*textures*/) { return false; }
    /// Whether the mesh was built from something that has gone since, such as glyphs that were given up.
    virtual bool Outdated(const DrawContext& /*context*/) const { return false; }
    void OnEnabled() override { MarkDirty(); }
    void OnDisabled() override { MarkDirty(); }

private:
    Color color_;
    bool raycastTarget_ = true;
    bool dirty_ = true;
    Vec2 builtSize_;
    float builtPixelsPerUnit_ = 0;
    /// The texture cache's count of freed copies when the mesh was last checked against them.
    unsigned long long seenFreeings_ = 0;
    Mesh mesh_;
    MeshShape shape_;
    unsigned long long serial_ = 0;
};

/// Edits the mesh of the graphic on its object, every time that graphic is rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// Rebuilds the graphic, as after a change of the effect's settings.
    void Refresh();
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }
};

}  // namespace engine
