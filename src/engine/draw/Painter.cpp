/*
 * Flattens the scene into sorted units of drawable items, finds what changed since the last frame,
 * and draws the whole screen or just the areas that need it. Draw runs the steps in a fixed order:
 * Rebuild, Gather, ChangedAreas unless the whole screen is due, FindHidden, the drawing itself and
 * Remember, which makes this frame's list the one that the next is compared with. Hit testing
 * reads the same sorted units backwards, so that what is drawn on top is hit first.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>

#include "engine/draw/Canvas.h"
#include "engine/draw/Corners.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/MeshDrawing.h"
#include "engine/draw/PixelAreas.h"
#include "engine/draw/Texture.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

// The upright box around the four transformed corners. For a rotated rectangle it is larger than
// the rectangle itself: a unit square turned by 45 degrees gives a box about 1.41 wide, and a
// rotated clip cuts to that box.
Rect Bounds(const Affine& toWorld, const Rect& local) {
    const Vec2 corners[4] = {toWorld.Apply({local.x, local.y}), toWorld.Apply({local.x, local.Top()}),
                             toWorld.Apply({local.Right(), local.y}), toWorld.Apply({local.Right(), local.Top()})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Rectangles that do not meet give a width or height of zero, never a negative one: spans 0 to 10
// and 20 to 30 give x0 = 20, x1 = 10 and a width of 0. Gather leaves out items whose clip is empty
// in this way.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.Right(), b.Right());
    const float y1 = std::min(a.Top(), b.Top());
    return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

/// Pixels beyond a graphic's placed corners that drawing it may still touch: rounding of its edges and the filtering
/// of rotated pictures.
constexpr int kBoundsMargin = 2;

/// Graphics smaller than this many pixels are not asked what they cover: few cover anything, and asking costs.
constexpr long long kLeastCover = 64LL * 64;
/// The renderer is asked about meshes of at most this many corners (a sliced panel has nine quads of them); a label
/// has many, and no label hides anything.
constexpr std::size_t kMostCoverCorners = 9 * 6;
/// At most this many covers are kept at once: a smaller one gives way to a larger.
constexpr std::size_t kMostCovers = 8;

/// At most this many areas are drawn over the last frame in a frame; cut into more, they are redrawn.
constexpr std::size_t kMostOverAreas = 32;

/// Adds to `out` the parts of `area` outside `cut`: up to four bands.
void Subtract(const PixelRect& area, const PixelRect& cut, std::vector<PixelRect>& out) {
    if (!Overlaps(area, cut)) {
        out.push_back(area);
        return;
    }
    // The bands above and below take the area's full width, those at the sides just the rows of
    // the cut, so no two overlap. A 10 by 10 area at the origin, cut by a 4 by 4 one at (2, 3),
    // leaves 30 + 30 + 8 + 16 = 84 pixels. Where the cut reaches past an edge, that band has no
    // positive size and `keep` drops it.
    const int top = std::max(area.y, cut.y);
    const int bottom = std::min(area.y + area.height, cut.y + cut.height);
    const auto keep = [&](PixelRect part) {
        if (part.width > 0 && part.height > 0) out.push_back(part);
    };
    keep({area.x, area.y, area.width, top - area.y});
    keep({area.x, bottom, area.width, area.y + area.height - bottom});
    keep({area.x, top, cut.x - area.x, bottom - top});
    keep({cut.x + cut.width, top, area.x + area.width - cut.x - cut.width, bottom - top});
}

// Shared edges count as inside, so a cover hides a graphic with exactly its own bounds.
bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// Adds `cover` to `covers`, joined with every one that makes a single rectangle with it, as the nine parts of a
/// panel do.
void AddCover(std::vector<PixelRect>& covers, PixelRect cover) {
    if (cover.width <= 0 || cover.height <= 0) return;
    for (std::size_t i = 0; i < covers.size();) {
        const PixelRect joined = Join(covers[i], cover);
        // The joined box is a true union only if it has no pixels beyond those of the two. Two 10
        // by 10 squares side by side join to 200 = 100 + 100 - 0; with one of them a pixel lower,
        // the box has 220 and they stay apart.
        if (AreaOf(joined) != AreaOf(covers[i]) + AreaOf(cover) - AreaOf(Common(covers[i], cover))) {
            ++i;
            continue;
        }
        // The grown cover may now fit ones that were passed over before, so the search starts
        // again. Each join takes one entry out of the list, so this ends.
        cover = joined;
        covers[i] = covers.back();
        covers.pop_back();
        i = 0;
    }
    if (covers.size() < kMostCovers) {
        covers.push_back(cover);
        return;
    }
    const auto smallest = std::min_element(
        covers.begin(), covers.end(), [](const PixelRect& a, const PixelRect& b) { return AreaOf(a) < AreaOf(b); });
    // Dropping a cover costs only speed: a graphic that it would have hidden is drawn and then
    // painted over.
    if (AreaOf(*smallest) < AreaOf(cover)) *smallest = cover;
}

}  // namespace

Painter::Painter(Application& app) : app_(app) {}

void Painter::SetSortingLayers(std::vector<std::string> names) {
    layers_ = std::move(names);
    // Units hold the layer indices that their walk looked up, so new names call for a new walk.
    app_.GetScene().MarkChanged();
}

// The position in the list is the layer's place in drawing order. An unknown name, or an empty
// list, gives 0, the same as the first layer.
int Painter::SortingLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i] == name) return static_cast<int>(i);
    }
    return 0;
}

int Painter::NewUnit(int layer, int order) {
    std::vector<Item> items;
    if (!spareItems_.empty()) {
        items = std::move(spareItems_.back());
        spareItems_.pop_back();
    }
    // The unit's third value is its own index: the size is read before the unit is added, so it
    // equals the index returned below.
    units_.push_back({layer, order, static_cast<int>(units_.size()), std::move(items)});
    return static_cast<int>(units_.size()) - 1;
}

void Painter::Rebuild() {
    Scene& scene = app_.GetScene();
    // While there are no units the scene is walked on every call, even at the same version.
    if (builtVersion_ == scene.Version() && !units_.empty()) return;
    builtVersion_ = scene.Version();
    // The units' lists keep their room for the next walk.
    for (Unit& unit : units_) {
        unit.items.clear();
        spareItems_.push_back(std::move(unit.items));
    }
    units_.clear();
    for (GameObject* top : scene.TopLevel()) Walk(*top, {});
    sorted_.resize(units_.size());
    std::iota(sorted_.begin(), sorted_.end(), 0);
    // Indices are sorted rather than the units, because the walk refers to units by index. The
    // sort is stable, so units equal in layer and order keep the order in which the walk made
    // them: (1, 0), (0, 5), (0, 5) as layer and order give 1, 2, 0.
    std::stable_sort(sorted_.begin(), sorted_.end(), [&](int a, int b) {
        const Unit& x = units_[static_cast<std::size_t>(a)];
        const Unit& y = units_[static_cast<std::size_t>(b)];
        return x.layer != y.layer ? x.layer < y.layer : x.order < y.order;
    });
}

// Collects the graphics of an object and then those of its children, so within a unit children are
// drawn over their parent. The state is passed by value: a child starts from what its parent set,
// and siblings do not see each other's changes. An object that is skipped takes its whole subtree
// with it.
void Painter::Walk(GameObject& object, WalkState state) {
    if (!object.ActiveSelf() || object.ParkedOrZero()) return;
    const Rect parent = state.parentRect ? *state.parentRect : object.ParentRect();
    const Rect local = object.LocalRectIn(parent);
    state.parentRect = local;
    state.toWorld =
        state.toWorld * Affine::Place(object.LocalPositionIn(parent), object.Rotation(), object.LocalScale());
    if (const Canvas* canvas = object.First<Canvas>(); canvas && canvas->Enabled()) {
        // A canvas within another unit joins that unit unless it overrides the sorting; one with
        // no unit around it opens its own.
        if (canvas->OverrideSorting() || state.unit < 0) {
            state.unit = NewUnit(SortingLayerIndex(canvas->SortingLayer()), canvas->Order());
        }
    }
    if (const EffectSorting* effect = object.First<EffectSorting>(); effect && effect->Enabled()) {
        // Opens a new unit without condition, and comes after the canvas check, so on an object
        // with both, the graphics go to the effect's unit.
        state.unit = NewUnit(SortingLayerIndex(effect->SortingLayer()), effect->Order());
    }
    object.ForEach<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.Enabled()) return;
        // Alphas multiply down the tree: 0.5 within 0.5 gives 0.25. Once `hittable` is false,
        // nothing further down turns it on again.
        state.alpha *= group.Alpha();
        if (!group.BlocksRaycasts() || !group.Interactable()) state.hittable = false;
    });
    if (const Clip* clip = object.First<Clip>(); clip && clip->Enabled()) {
        // Set before the graphics are collected, so a clip cuts its own object's graphics as well
        // as those below it. Nested clips can only shrink the area.
        const Rect area = Bounds(state.toWorld, local);
        state.clip = state.clip ? Intersect(*state.clip, area) : area;
    }
    object.ForEach<Graphic>([&](Graphic& graphic) {
        if (!graphic.Enabled()) return;
        if (state.unit < 0) state.unit = NewUnit(SortingLayerIndex("Default"), 0);
        units_[static_cast<std::size_t>(state.unit)].items.push_back({Ref<Graphic>(graphic),
                                                                      state.toWorld,
                                                                      {local.width, local.height},
                                                                      state.alpha,
                                                                      state.clip,
                                                                      state.hittable});
    });
    // Nothing in the walk changes the tree, so the children are walked in place.
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), state);
}

// Lists the owners of the graphics under a point in screen units, topmost first. Rebuilding first
// means that the test uses the scene as it is now, not as it was last drawn. An object with
// several graphics that are hit appears once for each.
std::vector<GameObject*> Painter::HitStack(Vec2 units) {
    Rebuild();
    std::vector<GameObject*> hits;
    for (auto unit = sorted_.rbegin(); unit != sorted_.rend(); ++unit) {
        const auto& items = units_[static_cast<std::size_t>(*unit)].items;
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* graphic = item->graphic.Get();
            if (!graphic || !item->hittable || !graphic->RaycastTarget()) continue;
            if (item->clip && !item->clip->Contains(units)) continue;
            // Such a transform has no inverse, and the inverse is needed to bring the point into
            // the graphic's own units.
            if (item->toWorld.Degenerate()) continue;
            if (graphic->Hit(item->toWorld.Inverse().Apply(units))) hits.push_back(&graphic->Owner());
        }
    }
    return hits;
}

GameObject* Painter::HitTest(Vec2 units) {
    const auto hits = HitStack(units);
    return hits.empty() ? nullptr : hits.front();
}

// Fills shown_ in drawing order with each visible graphic's current mesh, its bounds in pixels and
// its textures. It compares with the last frame's list to reuse what stayed the same and to mark
// graphics that are new.
void Painter::Gather(DrawContext& context, float screenHeight) {
    const float pixelsPerUnit = context.pixelsPerUnit;
    const PixelRect screen = app_.GetScene().ScreenPixels();
    shown_.clear();
    shownTextures_.clear();
    const auto builtAt = [&](const Item& item) {
        // The square root of the determinant is the mean scale, which rotation does not affect: a
        // scale of 2 by 8 gives 4. Meshes are thus built for the size at which they appear on the
        // screen.
        const float scale = std::sqrt(std::abs(item.toWorld.a * item.toWorld.d - item.toWorld.b * item.toWorld.c));
        context.pixelsPerUnit = pixelsPerUnit * scale;
    };
    // The pictures that new graphics show start decoding together, and while they do, the meshes of the graphics that
    // wait for none are built.
    if (context.textures) {
        waiting_.clear();
        for (const int unitIndex : sorted_) {
            for (const Item& item : units_[static_cast<std::size_t>(unitIndex)].items) {
                Graphic* graphic = item.graphic.Get();
                if (!graphic || (item.clip && (item.clip->width <= 0 || item.clip->height <= 0))) continue;
                // One entry for each item that passes the test above. The loop below must skip
                // exactly the same items, or `next` would read another graphic's answer.
                waiting_.push_back(graphic->DecodeAhead(*context.textures));
            }
        }
        if (std::find(waiting_.begin(), waiting_.end(), true) != waiting_.end()) {
            std::size_t next = 0;
            for (const int unitIndex : sorted_) {
                for (const Item& item : units_[static_cast<std::size_t>(unitIndex)].items) {
                    Graphic* graphic = item.graphic.Get();
                    if (!graphic || (item.clip && (item.clip->width <= 0 || item.clip->height <= 0))) continue;
                    if (waiting_[next++]) continue;
                    builtAt(item);
                    // The mesh is not kept here: the main pass below asks for it again.
                    graphic->BuiltMesh(context, item.size);
                }
            }
        }
    }
    for (const int unitIndex : sorted_) {
        for (const Item& item : units_[static_cast<std::size_t>(unitIndex)].items) {
            Graphic* graphic = item.graphic.Get();
            if (!graphic) continue;
            if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0)) continue;
            builtAt(item);
            const Mesh& mesh = graphic->BuiltMesh(context, item.size);
            if (mesh.indices.empty()) continue;
            // The entry points into the units and at the graphic's mesh, so neither may be rebuilt
            // before this frame has been drawn.
            Shown now{graphic, graphic->BuildSerial(), item.toWorld, item.alpha, item.clip, {}, 0, 0, &item, &mesh};
            // A graphic's textures are a run within the shared list, given by where it starts and
            // how many there are.
            now.firstTexture = static_cast<std::uint32_t>(shownTextures_.size());
            const auto last = lastIndex_.find(graphic);
            now.added = last == lastIndex_.end();
            if (last != lastIndex_.end()) {
                const Shown& before = lastShown_[last->second];
                if (before.build == now.build && before.toWorld == now.toWorld && before.alpha == now.alpha &&
                    before.clip == now.clip) {
                    now.bounds = before.bounds;
                    // Copied rather than pointed at, because the last frame's list is the one that
                    // gets emptied and refilled next.
                    const auto first = lastTextures_.begin() + before.firstTexture;
                    shownTextures_.insert(shownTextures_.end(), first, first + before.textures);
                    now.textures = before.textures;
                    shown_.push_back(now);
                    continue;
                }
            }
            // Where its corners land, as drawing places them, and the textures that they name.
            const CornerPlacement placement{item.toWorld, item.alpha, pixelsPerUnit, screenHeight,
                                            item.toWorld.AxisAligned()};
            const MeshShape& shape = graphic->BuiltShape();
            const CornerBounds placed = BoundCorners(mesh.vertices.data(), mesh.vertices.size(), shape.box, placement);
            const float minX = placed.minX;
            const float minY = placed.minY;
            const float maxX = placed.maxX;
            const float maxY = placed.maxY;
            shownTextures_.insert(shownTextures_.end(), shape.textures.begin(), shape.textures.end());
            now.textures = static_cast<std::uint32_t>(shape.textures.size());
            // Far-off corners (and not-a-number) are held to the screen before they become whole pixels.
            const auto pixel = [](float value, bool up) {
                const float clamped = std::clamp(value, -1e6F, 1e6F);
                return static_cast<int>(up ? std::ceil(clamped) : std::floor(clamped));
            };
            // With no finite corner the least stays above the greatest, and the bounds keep their
            // initial value.
            if (minX <= maxX && minY <= maxY) {
                const int x0 = pixel(minX, false) - kBoundsMargin;
                const int y0 = pixel(minY, false) - kBoundsMargin;
                // Edges are rounded outwards and then widened: corners from 10.2 to 19.5 become 10
                // to 20, then 8 to 22, a width of 14.
                PixelRect bounds{x0, y0, pixel(maxX, true) + kBoundsMargin - x0,
                                 pixel(maxY, true) + kBoundsMargin - y0};
                // Held to the screen, so a change that happens wholly outside it asks for no
                // redrawing.
                bounds = Common(bounds, screen);
                if (const auto clip = ClipPixels(item.clip, pixelsPerUnit, screenHeight))
                    bounds = Common(bounds, *clip);
                now.bounds = bounds;
            }
            shown_.push_back(now);
        }
    }
    // builtAt left the last graphic's scale in the caller's context.
    context.pixelsPerUnit = pixelsPerUnit;
}

// Compares this frame's list with the last one. No value means that the whole screen must be
// drawn; empty areas mean that nothing visible changed. Otherwise `cleared` is wiped and drawn
// from the bottom up, and `over` gets only the new graphics, on top of what is there.
std::optional<Painter::Areas> Painter::ChangedAreas(PixelRect screen) const {
    Areas areas;
    std::vector<PixelRect>& redrawn = areas.cleared;
    std::vector<PixelRect> added;
    const auto add = [](std::vector<PixelRect>& to, const PixelRect& bounds) {
        if (bounds.width > 0 && bounds.height > 0) to.push_back(bounds);
    };
    std::vector<bool> kept(lastShown_.size(), false);
    std::size_t next = 0;
    for (const Shown& now : shown_) {
        if (now.added) {
            add(added, now.bounds);
            continue;
        }
        const std::size_t last = lastIndex_.at(now.graphic);
        // Graphics that stay must keep their order, or where they overlap the one on top changes.
        if (last < next) return std::nullopt;
        next = last + 1;
        kept[last] = true;
        const Shown& before = lastShown_[last];
        if (before.build != now.build || !(before.toWorld == now.toWorld) || before.alpha != now.alpha ||
            before.clip != now.clip) {
            // The old place has to show what was beneath, and the new one has to show the graphic.
            add(redrawn, before.bounds);
            add(redrawn, now.bounds);
            continue;
        }
        // Where it stays over a graphic that appeared, it must be drawn over that again, from the clear colour up.
        for (const PixelRect& under : added) add(redrawn, Common(under, now.bounds));
    }
    for (std::size_t i = 0; i < lastShown_.size(); ++i) {
        // Graphics that are gone uncover what was under them.
        if (!kept[i]) add(redrawn, lastShown_[i].bounds);
    }
    MergeAreas(redrawn, kMostAreas);
    long long pixels = 0;
    for (const PixelRect& area : redrawn) pixels += AreaOf(area);
    // Above half the screen, drawing by areas is given up. On a screen of 800,000 pixels, 400,000
    // still go by areas and 400,001 do not.
    if (pixels * 2 > AreaOf(screen)) return std::nullopt;
    // Everywhere else, graphics that appeared lie over all that was there, unchanged: they are drawn over the last
    // frame, and what lies under them is not drawn again.
    MergeAreas(added, kMostAreas);
    // The cleared areas already get the new graphics in their own pass. If `over` overlapped them,
    // those graphics would be drawn there twice, and half-transparent ones would come out too
    // strong.
    for (const PixelRect& cut : redrawn) {
        std::vector<PixelRect> left;
        for (const PixelRect& area : added) Subtract(area, cut, left);
        added.swap(left);
    }
    if (added.size() > kMostOverAreas) {
        // Cut into too many pieces: redrawn whole, with the rest.
        redrawn.insert(redrawn.end(), added.begin(), added.end());
        added.clear();
        MergeAreas(redrawn, kMostAreas);
        // The list has grown, so the test against half the screen is made again.
        pixels = 0;
        for (const PixelRect& area : redrawn) pixels += AreaOf(area);
        if (pixels * 2 > AreaOf(screen)) return std::nullopt;
    }
    areas.over = std::move(added);
    return areas;
}

// Marks graphics whose bounds lie wholly within one opaque area that is drawn later. A graphic
// hidden by two covers together is still drawn, unless AddCover joined them into one rectangle.
void Painter::FindHidden(Renderer& renderer, float pixelsPerUnit, float screenHeight) {
    covers_.clear();
    // From the top down: what is drawn later covers what was drawn before.
    for (auto shown = shown_.rbegin(); shown != shown_.rend(); ++shown) {
        const PixelRect& bounds = shown->bounds;
        shown->hidden =
            leaveOutHidden_ && bounds.width > 0 && bounds.height > 0 &&
            std::any_of(covers_.begin(), covers_.end(), [&](const PixelRect& cover) { return Inside(bounds, cover); });
        if (shown->hidden) {
            ++stats_.hidden;
            continue;
        }
        // The size test uses the clipped bounds with their margin: 100 by 40 is 4000 pixels, below
        // 4096, and is not asked about.
        if (!leaveOutHidden_ || AreaOf(bounds) < kLeastCover || !shown->toWorld.AxisAligned()) continue;
        const Mesh& mesh = *shown->mesh;
        const MeshShape& shape = shown->graphic->BuiltShape();
        if (shape.corners > kMostCoverCorners || !shape.oneTexture || mesh.vertices.size() > kMostCoverCorners)
            continue;
        // Placed as drawing places them.
        const CornerPlacement placement{shown->toWorld, shown->alpha, pixelsPerUnit, screenHeight, true};
        coverCorners_.resize(mesh.vertices.size());
        PlaceCorners(mesh.vertices.data(), mesh.vertices.size(), placement, coverCorners_.data());
        opaque_.clear();
        // The first index exists, because Gather leaves out meshes without indices, and its
        // texture stands for all, because the shape has one texture. Indices beyond the last whole
        // triangle are left off, as in drawing.
        renderer.OpaqueAreas(mesh.vertices[static_cast<std::size_t>(mesh.indices[0])].texture, coverCorners_,
                             std::span<const int>(mesh.indices).first(shape.corners), opaque_);
        const auto clip = ClipPixels(shown->clip, pixelsPerUnit, screenHeight);
        // Nothing is drawn outside the clip, so the cover must not reach past it.
        for (const PixelRect& area : opaque_) AddCover(covers_, clip ? Common(area, *clip) : area);
    }
}

void Painter::Remember() {
    // Both lists are swapped together, because the entries hold positions in the texture list.
    // Swapping also keeps the room of both for the next frame.
    lastShown_.swap(shown_);
    lastTextures_.swap(shownTextures_);
    lastIndex_.clear();
    for (std::size_t i = 0; i < lastShown_.size(); ++i) lastIndex_[lastShown_[i].graphic] = i;
}

// Draws a frame and returns true, or returns false without starting one when the screen would stay
// as it is. `whole` asks for everything to be drawn, whatever changed.
bool Painter::Draw(Renderer& renderer, bool whole) {
    Rebuild();
    Scene& scene = app_.GetScene();
    const float pixelsPerUnit = scene.PixelsPerUnit();
    const PixelRect screen = scene.ScreenPixels();
    const auto screenHeight = static_cast<float>(screen.height);

    stats_ = {};
    // Read before Gather builds any mesh, so that glyphs given up at any time in this frame show
    // in the comparison at the end.
    const unsigned long long glyphsAtStart = app_.Text() ? app_.Text()->GlyphGeneration() : 0;
    DrawContext context{&renderer, &app_.Textures(), app_.Text(), pixelsPerUnit};
    Gather(context, screenHeight);
    // With another renderer, screen or clear colour, the last frame's picture is nothing to build
    // on.
    whole = whole || lastRenderer_ != &renderer || !(lastScreen_ == screen) || !(lastClear_ == clear_);
    std::optional<Areas> areas;
    if (!whole) areas = ChangedAreas(screen);
    lastRenderer_ = &renderer;
    lastScreen_ = screen;
    lastClear_ = clear_;
    if (areas && areas->cleared.empty() && areas->over.empty()) {
        // Gather made a new list even though nothing changed; the next frame is compared with it.
        Remember();
        return false;
    }
    lastAreas_.clear();
    lastCleared_ = 0;
    if (areas) {
        // Cleared areas come first and those drawn over follow, with lastCleared_ as the border: 2
        // and 3 give five areas split at 2. An empty list stands for a whole frame, since areas
        // without content returned above.
        lastAreas_ = areas->cleared;
        lastCleared_ = lastAreas_.size();
        lastAreas_.insert(lastAreas_.end(), areas->over.begin(), areas->over.end());
    }

    FindHidden(renderer, pixelsPerUnit, screenHeight);
    Batch batch(renderer, app_.Textures(), stats_, batchVertices_, batchIndices_);
    FrameDrawing frame{renderer, app_.Textures(), batch, stats_, placed_, pixelsPerUnit, screenHeight};
    if (lastAreas_.empty()) {
        renderer.BeginFrame(clear_);
        stats_.pixels = AreaOf(screen);
        for (const Shown& shown : shown_) {
            if (shown.hidden) {
                // Covered, but still on the screen: its pictures stay in use.
                for (std::uint32_t i = 0; i < shown.textures; ++i) {
                    const TextureId texture = shownTextures_[shown.firstTexture + i];
                    if (texture != kNoTexture) app_.Textures().MarkDrawn(texture);
                }
                continue;
            }
            DrawMesh(frame, *shown.graphic, *shown.mesh, shown.toWorld, shown.alpha,
                     ClipPixels(shown.clip, pixelsPerUnit, screenHeight));
        }
    } else {
        const std::span<const PixelRect> all(lastAreas_);
        const auto cleared = all.first(lastCleared_);
        const auto over = all.subspan(lastCleared_);
        renderer.BeginPartialFrame(clear_, cleared, over);
        stats_.areas = static_cast<int>(lastAreas_.size());
        stats_.drawnOver = !over.empty();
        const auto drawIn = [&](const PixelRect& area, bool overPass) {
            stats_.pixels += AreaOf(area);
            for (const Shown& shown : shown_) {
                // In the pass over the last frame, graphics that were there before are already on
                // the screen. One that spans several areas is drawn once in each, cut to that
                // area.
                if (shown.hidden || (overPass && !shown.added) || !Overlaps(shown.bounds, area)) continue;
                const auto clip = ClipPixels(shown.clip, pixelsPerUnit, screenHeight);
                DrawMesh(frame, *shown.graphic, *shown.mesh, shown.toWorld, shown.alpha,
                         clip ? Common(*clip, area) : area);
            }
        };
        for (const PixelRect& area : cleared) drawIn(area, false);
        for (const PixelRect& area : over) drawIn(area, true);
        // What stays on the screen is still in use, drawn or not.
        for (const TextureId texture : shownTextures_) {
            if (texture != kNoTexture) app_.Textures().MarkDrawn(texture);
        }
    }
    // The last triangles are still waiting in the batch and need their own clip, so they go out
    // before the clip is lifted and the frame ends.
    batch.Flush();
    renderer.SetClip(std::nullopt);
    renderer.EndFrame();
    // Comes before the text engine's end of frame, which is given lastTextures_: only after the
    // swap does that list hold this frame's textures.
    Remember();
    app_.Textures().EndFrame(renderer);
    if (TextEngine* text = app_.Text()) {
        text->EndFrame(renderer, lastTextures_);
        // Texts drawn before their glyphs were given up are laid out again in the next frame.
        if (text->GlyphGeneration() != glyphsAtStart) app_.Redraw();
    }
    return true;
}

}  // namespace engine
