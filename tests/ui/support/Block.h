#pragma once

#include "engine/draw/Graphic.h"
#include "engine/scene/GameObject.h"

namespace test {

/// A plain quad over its object's rectangle that takes hits.
class Block : public engine::Graphic {
protected:
    void Fill(engine::Mesh& mesh, const engine::DrawContext&) override {
        mesh.AddQuad(Owner().LocalRect(), {0, 0, 1, 1}, GetColor(), engine::kNoTexture);
    }
};

}  // namespace test
