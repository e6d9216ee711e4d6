/*
 * Keeps a graphic's mesh between draws and rebuilds it once it no longer fits. Colour changes and
 * mesh effects only raise a flag and mark the scene; the work waits for `BuiltMesh`.
 */
#include "engine/draw/Graphic.h"

#include "engine/draw/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    MarkDirty();
}

void Graphic::SetRaycastTarget(bool target) {
    if (raycastTarget_ == target) return;
    raycastTarget_ = target;
    if (Attached() && Owner().Drawn()) GetScene().MarkChanged();
}

void Graphic::MarkDirty() {
    dirty_ = true;
    if (Attached() && Owner().Drawn()) GetScene().MarkChanged();
}

const Mesh& Graphic::BuiltMesh(const DrawContext& context, Vec2 size) {
    // Against the textures that the mesh names, each once, not its every corner.
    const bool freed = context.textures && context.textures->UsesFreed(shape_.textures, seenFreeings_);
    // A scale going from 1 to 2 pixels per unit rebuilds even a mesh that nothing marked dirty.
    if (dirty_ || size != builtSize_ || context.pixelsPerUnit != builtPixelsPerUnit_ || freed || Outdated(context)) {
        // Lowered before `Fill`, so that a `MarkDirty` made during the build still forces another
        // at the next draw.
        dirty_ = false;
        builtSize_ = size;
        builtPixelsPerUnit_ = context.pixelsPerUnit;
        mesh_.Clear();
        Fill(mesh_, context);
        for (MeshEffect* effect : Owner().GetAll<MeshEffect>()) {
            if (effect->Enabled()) effect->ModifyMesh(mesh_);
        }
        // Measured after the effects, so that the next check for freed textures covers what they
        // left in the mesh.
        shape_.Measure(mesh_);
        // Main thread only, as all drawing is.
        static unsigned long long builds = 0;
        serial_ = ++builds;
    }
    return mesh_;
}

bool Graphic::Hit(Vec2 local) const {
    return Owner().LocalRect().Contains(local);
}

void Graphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("color", color_);
    fields.Value("raycastTarget", raycastTarget_);
}

void MeshEffect::Refresh() {
    if (auto graphic = Owner().Get<Graphic>()) graphic->MarkDirty();
}

}  // namespace engine
