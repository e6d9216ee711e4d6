#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/layout/Affine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

class Application;
class GameObject;
class Graphic;
struct DrawContext;
struct Mesh;

/// Draws the scene and finds what lies under a point. It gathers the drawn graphics into units (one per canvas that
/// sorts on its own, and one per effect sorting), sorts the units by sorting layer, then order, then tree order, and
/// draws them in batches: one `DrawTriangles` for every run of triangles with the same texture and clip, the edges of
/// axis-aligned quads snapped to whole pixels. Inactive, parked and zero-scale subtrees are never visited.
///
/// What later graphics wholly cover with opaque pixels (a page's backdrop over the screen under it) is left out, where
/// the renderer can tell that they replace every pixel under them.
///
/// A frame redraws only what changed: the old and new bounds of every graphic that moved, turned, faded, was rebuilt,
/// appeared or went, merged into a few areas. Everything over an area is drawn again in the usual order, clipped to
/// it, so the pixels are those of a whole redraw. Graphics that appear above all that changed or stays over them (a
/// page that opens over the screen) are drawn over what the last frame left, after the other areas are redrawn
/// without them. A new screen size, a change of the drawing order, or areas that
/// cover more than half the screen make a whole redraw.
class Painter {
public:
    explicit Painter(Application& app);

    /// The sorting layers from the bottom up. An unknown layer name sorts as the first.
    void SetSortingLayers(std::vector<std::string> names);
    const std::vector<std::string>& SortingLayers() const { return layers_; }
    int SortingLayerIndex(std::string_view name) const;
    void SetClearColor(Color32 color) { clear_ = color; }
    /// Whether graphics that later ones wholly cover are left out; on unless turned off, as a test compares.
    void SetLeaveOutHidden(bool leaveOut) { leaveOutHidden_ = leaveOut; }

    /// Draws what changed since the last frame, or everything when `whole` (or when the last frame was drawn on
    /// another renderer). False when nothing visible changed, and nothing was drawn.
    bool Draw(Renderer& renderer, bool whole = false);

    /// The objects of the graphics that take hits at `units` (screen units), topmost first.
    std::vector<GameObject*> HitStack(Vec2 units);
    /// The object of the topmost graphic that takes hits at `units`.
    GameObject* HitTest(Vec2 units);

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int graphics = 0;
        /// The areas that the frame redrew; 0 for a whole redraw.
        int areas = 0;
        /// The pixels that the frame redrew.
        long long pixels = 0;
        /// The graphics left out because later ones cover them.
        int hidden = 0;
        /// Whether the frame drew only graphics that appeared, over the last frame.
        bool drawnOver = false;
    };
    /// At most this many areas are redrawn in a frame; more are merged.
    static constexpr std::size_t kMostAreas = 8;
    Stats LastStats() const { return stats_; }
    /// The areas that the last frame drawn redrew, in window pixels, those that it drew over last; none after a whole
    /// redraw.
    const std::vector<PixelRect>& LastAreas() const { return lastAreas_; }

    /// A growing array whose new room is left for the caller to write, as the batch's buffers are: filling it first
    /// would write every corner of a frame twice. For plain values only.
    template <class T>
    class Room {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

    public:
        Room() = default;
        Room(const Room&) = delete;
        Room& operator=(const Room&) = delete;
        ~Room() { std::allocator<T>().deallocate(data_, capacity_); }

        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        T* data() { return data_; }
        const T* data() const { return data_; }
        operator std::span<const T>() const { return {data_, size_}; }
        void clear() { size_ = 0; }
        void push_back(const T& value) { *Extend(1) = value; }
        /// Lengthens the array by `count` and returns the first of the new elements, which hold no value yet.
        T* Extend(std::size_t count) {
            if (capacity_ - size_ < count) Grow(size_ + count);
            T* first = data_ + size_;
            size_ += count;
            return first;
        }

    private:
        void Grow(std::size_t least) {
            const std::size_t capacity = std::max(least, capacity_ * 2);
            T* data = std::allocator<T>().allocate(capacity);
            if (size_ > 0) std::memcpy(static_cast<void*>(data), data_, size_ * sizeof(T));
            std::allocator<T>().deallocate(data_, capacity_);
            data_ = data;
            capacity_ = capacity;
        }

        T* data_ = nullptr;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };

private:
    struct Item {
        Ref<Graphic> graphic;
        Affine toWorld;
        /// The size of the graphic's object.
        Vec2 size;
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

    /// What one graphic put on the screen in a drawn frame, so that the next can tell what it changes.
    struct Shown {
        const Graphic* graphic = nullptr;
        unsigned long long build = 0;
        Affine toWorld;
        float alpha = 1;
        std::optional<Rect> clip;
        /// The window pixels that it can touch, within its clip and the screen; empty when none.
        PixelRect bounds;
        /// Its textures: a range of `shownTextures_` (or of `lastTextures_` for the last frame).
        std::uint32_t firstTexture = 0;
        std::uint32_t textures = 0;
        /// This frame's item and mesh, for drawing it.
        const Item* item = nullptr;
        const Mesh* mesh = nullptr;
        /// Wholly covered by graphics drawn after it, which replace every pixel under them: not drawn.
        bool hidden = false;
        /// Not in the last frame.
        bool added = false;
    };

    void Rebuild();
    void Walk(GameObject& object, WalkState state);
    int NewUnit(int layer, int order);
    /// Fills `shown_` with this frame's graphics, building their meshes where needed.
    void Gather(DrawContext& context, float screenHeight);
    /// The areas of a frame: those redrawn from the clear colour, and those where graphics that appeared are drawn
    /// over the last frame.
    struct Areas {
        std::vector<PixelRect> cleared;
        std::vector<PixelRect> over;
    };
    /// The areas that differ from the last frame, merged; nullopt when the frame must be drawn whole.
    std::optional<Areas> ChangedAreas(PixelRect screen) const;
    void Remember();
    /// Marks the graphics of `shown_` that later ones wholly cover.
    void FindHidden(Renderer& renderer, float pixelsPerUnit, float screenHeight);
    Application& app_;
    std::vector<std::string> layers_{"Default"};
    Color32 clear_{0, 0, 0, 255};
    std::vector<Unit> units_;
    std::vector<std::vector<Item>> spareItems_;
    std::vector<int> sorted_;
    unsigned long long builtVersion_ = 0;
    Stats stats_;
    /// The batch's buffers and the corner map, kept from frame to frame: a frame full of labels fills megabytes, and
    /// growing them anew every frame cost more than the drawing.
    Room<Vertex> batchVertices_;
    Room<int> batchIndices_;
    std::vector<int> placed_;
    std::vector<Shown> shown_;
    /// For each graphic of the frame, whether it waits for a picture that decodes ahead.
    std::vector<bool> waiting_;
    /// The areas that the frame being drawn redraws; empty when it is drawn whole.
    std::vector<PixelRect> lastAreas_;
    /// How many of them it clears; it draws over the others.
    std::size_t lastCleared_ = 0;
    std::vector<TextureId> shownTextures_;
    std::vector<Shown> lastShown_;
    std::vector<TextureId> lastTextures_;
    std::unordered_map<const Graphic*, std::size_t> lastIndex_;
    /// What the last drawn frame was drawn with; a frame that differs in any is drawn whole.
    const Renderer* lastRenderer_ = nullptr;
    PixelRect lastScreen_;
    Color32 lastClear_;
    bool leaveOutHidden_ = true;
    /// What the graphics after the one looked at cover, and a graphic's placed corners: kept for their room.
    std::vector<PixelRect> covers_;
    std::vector<PixelRect> opaque_;
    std::vector<Vertex> coverCorners_;
};

}  // namespace engine
