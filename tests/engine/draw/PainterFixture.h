#pragma once

#include <string>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/draw/Texture.h"
#include "engine/widgets/SpriteImage.h"
#include "tests/engine/support/EngineFixture.h"

namespace test {

/// Pages drawn on the recording renderer, with the sorting layers that the game uses.
class PainterFixture : public EngineFixture {
protected:
    PainterFixture() { App().GetPainter().SetSortingLayers({"Scene", "Default", "Guider"}); }

    /// A solid block whose red channel tells it apart in the drawn vertices.
    engine::GameObject& Block(engine::GameObject* parent, const char* name, float red, engine::Vec2 at = {0, 0}) {
        engine::GameObject& object = parent ? parent->AddChild(name) : Scene().Create(name);
        object.SetSizeDelta({10, 10});
        object.SetAnchoredPosition(at);
        object.Add<engine::SpriteImage>().SetColor({red, 0, 0, 1});
        return object;
    }
    engine::GameObject& CanvasRoot(const char* name, const char* layer, int order) {
        engine::GameObject& object = Scene().Create(name);
        object.SetAnchors({0, 0}, {1, 1});
        auto& canvas = object.Add<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingLayer(layer);
        canvas.SetOrder(order);
        return object;
    }
    /// The red channels in drawing order, one a quad.
    std::vector<int> DrawnReds() {
        std::vector<int> reds;
        const auto vertices = renderer.AllVertices();
        for (std::size_t i = 0; i < vertices.size(); i += 4) reds.push_back(vertices[i].color.r);
        return reds;
    }
    /// A child of `page` that shows the whole picture at `path` at `size`.
    engine::GameObject& ShownPicture(engine::GameObject& page, const std::string& name, const std::string& path,
                                     engine::Vec2 size) {
        engine::GameObject& object = page.AddChild(name);
        object.SetSizeDelta(size);
        object.Add<engine::TextureImage>().SetTexture(App().Textures().Load(path));
        return object;
    }
    /// Draws `frames` whole frames, each counting towards the time a picture has gone undrawn.
    void DrawnFrames(unsigned long long frames) {
        for (unsigned long long frame = 0; frame < frames; ++frame) {
            App().Redraw();
            Step();
        }
    }
};

}  // namespace test
