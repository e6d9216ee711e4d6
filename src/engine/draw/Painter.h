#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/layout/Affine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

class Application;
class GameObject;
class Graphic;

/// Draws the scene and finds what lies under a point. It gathers the drawn graphics into units (one per canvas that
/// sorts on its own, and one per effect sorting), sorts the units by sorting layer, then order, then tree order, and
/// draws them in batches: one `DrawTriangles` for every run of triangles with the same texture and clip, the edges of
/// axis-aligned quads snapped to whole pixels. Inactive, parked and zero-scale subtrees are never visited.
class Painter {
public:
    explicit Painter(Application& app);

    /// The sorting layers from the bottom up. An unknown layer name sorts as the first.
    void SetSortingLayers(std::vector<std::string> names);
    const std::vector<std::string>& SortingLayers() const { return layers_; }
    int SortingLayerIndex(std::string_view name) const;
    void SetClearColor(Color32 color) { clear_ = color; }

    void Draw(Renderer& renderer);

    /// The objects of the graphics that take hits at `units` (screen units), topmost first.
    std::vector<GameObject*> HitStack(Vec2 units);
    /// The object of the topmost graphic that takes hits at `units`.
    GameObject* HitTest(Vec2 units);

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int graphics = 0;
    };
    Stats LastStats() const { return stats_; }

private:
    struct Item {
        Ref<Graphic> graphic;
        Affine toWorld;
        float alpha = 1;
        std::optional<Rect> clip;
        bool hittable = true;
    };
    struct Unit {
        int layer = 0;
        int order = 0;
        int sequence = 0;
        std::vector<Item> items;
    };
    struct WalkState {
        Affine toWorld;
        float alpha = 1;
        std::optional<Rect> clip;
        bool hittable = true;
        int unit = -1;
        /// The rectangle of the object's parent; none above the top level, where it is the screen's.
        std::optional<Rect> parentRect;
    };

    void Rebuild();
    void Walk(GameObject& object, WalkState state);
    int NewUnit(int layer, int order);

    Application& app_;
    std::vector<std::string> layers_{"Default"};
    Color32 clear_{0, 0, 0, 255};
    std::vector<Unit> units_;
    std::vector<int> sorted_;
    unsigned long long builtVersion_ = 0;
    Stats stats_;
};

}  // namespace engine
