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
#include "engine/draw/Texture.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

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

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.Right(), b.Right());
    const float y1 = std::min(a.Top(), b.Top());
    return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

/// Collects triangles of one texture and clip, and hands them to the renderer in one call.
class Batch {
public:
    /// The buffers are the caller's, so that their room lasts from frame to frame; they are emptied first.
    Batch(Renderer& renderer, TextureCache& textures, Painter::Stats& stats, Painter::Room<Vertex>& vertices,
          Painter::Room<int>& indices)
        : renderer_(renderer), textures_(textures), stats_(stats), vertices_(vertices), indices_(indices) {
        vertices_.clear();
        indices_.clear();
    }

    void Begin(TextureId texture, const std::optional<PixelRect>& clip) {
        if (texture == texture_ && clip == clip_ && started_) return;
        Flush();
        if (clip != clip_ || !started_) renderer_.SetClip(clip);
        started_ = true;
        texture_ = texture;
        clip_ = clip;
    }
    /// Adds a vertex and returns its index in the batch.
    int Add(const Vertex& vertex) {
        vertices_.push_back(vertex);
        return static_cast<int>(vertices_.size()) - 1;
    }
    void AddIndex(int index) { indices_.push_back(index); }
    /// The batch's length in corners.
    std::size_t Corners() const { return vertices_.size(); }
    /// Room for `count` more corners or indices at the end, to be written by the caller.
    Vertex* ExtendCorners(std::size_t count) { return vertices_.Extend(count); }
    int* ExtendIndices(std::size_t count) { return indices_.Extend(count); }
    std::size_t Generation() const { return generation_; }
    void Flush() {
        if (!indices_.empty()) {
            renderer_.DrawTriangles(texture_, vertices_, indices_);
            textures_.MarkDrawn(texture_);
            ++stats_.drawCalls;
            stats_.triangles += static_cast<int>(indices_.size() / 3);
        }
        vertices_.clear();
        indices_.clear();
        ++generation_;
    }
    /// For draws that bypass the batch.
    void Interrupt(const std::optional<PixelRect>& clip) {
        Flush();
        if (clip != clip_ || !started_) renderer_.SetClip(clip);
        started_ = true;
        clip_ = clip;
        texture_ = static_cast<TextureId>(-1);
    }

private:
    Renderer& renderer_;
    TextureCache& textures_;
    Painter::Stats& stats_;
    Painter::Room<Vertex>& vertices_;
    Painter::Room<int>& indices_;
    TextureId texture_ = kNoTexture;
    std::optional<PixelRect> clip_;
    bool started_ = false;
    std::size_t generation_ = 0;
};

}  // namespace

Painter::Painter(Application& app) : app_(app) {}

void Painter::SetSortingLayers(std::vector<std::string> names) {
    layers_ = std::move(names);
    app_.GetScene().MarkChanged();
}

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
    units_.push_back({layer, order, static_cast<int>(units_.size()), std::move(items)});
    return static_cast<int>(units_.size()) - 1;
}

void Painter::Rebuild() {
    Scene& scene = app_.GetScene();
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
    std::stable_sort(sorted_.begin(), sorted_.end(), [&](int a, int b) {
        const Unit& x = units_[static_cast<std::size_t>(a)];
        const Unit& y = units_[static_cast<std::size_t>(b)];
        return x.layer != y.layer ? x.layer < y.layer : x.order < y.order;
    });
}

void Painter::Walk(GameObject& object, WalkState state) {
    if (!object.ActiveSelf() || object.ParkedOrZero()) return;
    const Rect parent = state.parentRect ? *state.parentRect : object.ParentRect();
    const Rect local = object.LocalRectIn(parent);
    state.parentRect = local;
    state.toWorld =
        state.toWorld * Affine::Place(object.LocalPositionIn(parent), object.Rotation(), object.LocalScale());
    if (const Canvas* canvas = object.First<Canvas>(); canvas && canvas->Enabled()) {
        if (canvas->OverrideSorting() || state.unit < 0) {
            state.unit = NewUnit(SortingLayerIndex(canvas->SortingLayer()), canvas->Order());
        }
    }
    if (const EffectSorting* effect = object.First<EffectSorting>(); effect && effect->Enabled()) {
        state.unit = NewUnit(SortingLayerIndex(effect->SortingLayer()), effect->Order());
    }
    object.ForEach<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.Enabled()) return;
        state.alpha *= group.Alpha();
        if (!group.BlocksRaycasts() || !group.Interactable()) state.hittable = false;
    });
    if (const Clip* clip = object.First<Clip>(); clip && clip->Enabled()) {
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

std::vector<GameObject*> Painter::HitStack(Vec2 units) {
    Rebuild();
    std::vector<GameObject*> hits;
    for (auto unit = sorted_.rbegin(); unit != sorted_.rend(); ++unit) {
        const auto& items = units_[static_cast<std::size_t>(*unit)].items;
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* graphic = item->graphic.Get();
            if (!graphic || !item->hittable || !graphic->RaycastTarget()) continue;
            if (item->clip && !item->clip->Contains(units)) continue;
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

namespace {

bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect Join(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

/// The common part of two rectangles; empty (no width or no height) when they do not overlap.
PixelRect Common(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    return {x0, y0, std::max(0, std::min(a.x + a.width, b.x + b.width) - x0),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - y0)};
}

long long AreaOf(const PixelRect& area) {
    return static_cast<long long>(area.width) * area.height;
}

/// Joins overlapping areas until none overlap, so that no pixel is drawn twice over.
void JoinOverlapping(std::vector<PixelRect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (!Overlaps(areas[i], areas[j])) {
                    ++j;
                    continue;
                }
                areas[i] = Join(areas[i], areas[j]);
                areas[j] = areas.back();
                areas.pop_back();
                j = i + 1;
                joined = true;
            }
        }
    }
}

/// Merges `areas` into at most `most` that do not overlap, each time joining the two whose join adds the fewest pixels.
void MergeAreas(std::vector<PixelRect>& areas, std::size_t most) {
    JoinOverlapping(areas);
    while (areas.size() > most) {
        std::size_t first = 0;
        std::size_t second = 1;
        long long least = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long long added = AreaOf(Join(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
                if (least < 0 || added < least) {
                    least = added;
                    first = i;
                    second = j;
                }
            }
        }
        areas[first] = Join(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        JoinOverlapping(areas);
    }
}

/// Pixels beyond a graphic's placed corners that drawing it may still touch: rounding of its edges and the filtering
/// of rotated pictures.
constexpr int kBoundsMargin = 2;

/// What every graphic of a frame is drawn with.
struct FrameDrawing {
    Renderer& renderer;
    TextureCache& textures;
    Batch& batch;
    Painter::Stats& stats;
    std::vector<int>& placed;
    float pixelsPerUnit;
    float screenHeight;
};

Vec2 ToPixels(const FrameDrawing& frame, Vec2 units) {
    return Vec2{units.x * frame.pixelsPerUnit, frame.screenHeight - units.y * frame.pixelsPerUnit};
}

std::optional<PixelRect> ClipPixels(const std::optional<Rect>& clip, float pixelsPerUnit, float screenHeight) {
    if (!clip) return std::nullopt;
    const int x0 = static_cast<int>(std::lround(clip->x * pixelsPerUnit));
    const int x1 = static_cast<int>(std::lround(clip->Right() * pixelsPerUnit));
    const int y0 = static_cast<int>(std::lround(screenHeight - clip->Top() * pixelsPerUnit));
    const int y1 = static_cast<int>(std::lround(screenHeight - clip->y * pixelsPerUnit));
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

/// Draws one graphic's mesh, clipped to `clip`.
void DrawMesh(FrameDrawing& frame, const Graphic& graphic, const Mesh& mesh, const Affine& toWorld, float alpha,
              const std::optional<PixelRect>& clip) {
    Batch& batch = frame.batch;
    Painter::Stats& stats = frame.stats;
    const float pixelsPerUnit = frame.pixelsPerUnit;
    ++stats.graphics;
    const bool axisAligned = toWorld.AxisAligned();

    const auto rotatedSize = axisAligned || mesh.vertices.size() != 4 || mesh.indices.size() != 6
                                 ? std::nullopt
                                 : frame.textures.SizeOf(mesh.vertices[0].texture);
    if (rotatedSize) {
        // A rotated picture: the renderer filters it only through its rotated draw.
        batch.Interrupt(clip);
        float minX = mesh.vertices[0].position.x, maxX = minX;
        float minY = mesh.vertices[0].position.y, maxY = minY;
        float minU = mesh.vertices[0].uv.x, maxU = minU;
        float minV = mesh.vertices[0].uv.y, maxV = minV;
        for (const MeshVertex& vertex : mesh.vertices) {
            minX = std::min(minX, vertex.position.x);
            maxX = std::max(maxX, vertex.position.x);
            minY = std::min(minY, vertex.position.y);
            maxY = std::max(maxY, vertex.position.y);
            minU = std::min(minU, vertex.uv.x);
            maxU = std::max(maxU, vertex.uv.x);
            minV = std::min(minV, vertex.uv.y);
            maxV = std::max(maxV, vertex.uv.y);
        }
        const Affine& m = toWorld;
        const float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
        const float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
        const Vec2 pivot = m.Apply({0, 0});
        const Vec2 topLeft = ToPixels(frame, {pivot.x + minX * scaleX, pivot.y + maxY * scaleY});
        const Rect target{topLeft.x, topLeft.y, (maxX - minX) * scaleX * pixelsPerUnit,
                          (maxY - minY) * scaleY * pixelsPerUnit};
        const double degrees = -std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846;
        const auto [width, height] = *rotatedSize;
        const PixelRect source{static_cast<int>(std::lround(minU * static_cast<float>(width))),
                               static_cast<int>(std::lround(minV * static_cast<float>(height))),
                               static_cast<int>(std::lround((maxU - minU) * static_cast<float>(width))),
                               static_cast<int>(std::lround((maxV - minV) * static_cast<float>(height)))};
        frame.renderer.DrawRotated(mesh.vertices[0].texture, source, target, degrees, ToPixels(frame, pivot),
                                   ToColor32(mesh.vertices[0].color, alpha));
        frame.textures.MarkDrawn(mesh.vertices[0].texture);
        ++stats.drawCalls;
        stats.triangles += 2;
        return;
    }

    const CornerPlacement placement{toWorld, alpha, pixelsPerUnit, frame.screenHeight, axisAligned};
    const auto place = [&](const MeshVertex& vertex) { return batch.Add(PlaceCorner(vertex, placement)); };
    const MeshShape& shape = graphic.BuiltShape();
    const std::size_t corners = shape.corners;
    if (corners == 0) return;
    const auto textureOf = [&](std::size_t i) {
        return mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].texture;
    };
    std::vector<int>& placed = frame.placed;
    if (shape.inOrder > 0) {
        // Most meshes first use their corners in their own order, with one texture (quads, and so a label and each
        // layer of its outline): the corners go into one batch as a run, and the indices move by where it starts.
        batch.Begin(textureOf(0), clip);
        const auto offset = static_cast<int>(batch.Corners());
        Vertex* to = batch.ExtendCorners(shape.inOrder);
        PlaceCorners(mesh.vertices.data(), shape.inOrder, placement, to);
        int* indices = batch.ExtendIndices(corners);
        const int* from = mesh.indices.data();
        for (std::size_t i = 0; i < corners; ++i) indices[i] = offset + from[i];
        return;
    }
    if (shape.oneTexture) {
        // A label's or a picture's mesh: one batch takes it whole, each corner once, at its first use in it.
        batch.Begin(textureOf(0), clip);
        placed.assign(mesh.vertices.size(), -1);
        for (std::size_t i = 0; i < corners; ++i) {
            const auto index = static_cast<std::size_t>(mesh.indices[i]);
            if (placed[index] < 0) placed[index] = place(mesh.vertices[index]);
            batch.AddIndex(placed[index]);
        }
        return;
    }
    placed.assign(mesh.vertices.size(), -1);
    std::size_t generation = batch.Generation();
    for (std::size_t i = 0; i < corners; i += 3) {
        batch.Begin(textureOf(i), clip);
        if (batch.Generation() != generation) {
            std::fill(placed.begin(), placed.end(), -1);
            generation = batch.Generation();
        }
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const auto index = static_cast<std::size_t>(mesh.indices[i + corner]);
            if (placed[index] < 0) placed[index] = place(mesh.vertices[index]);
            batch.AddIndex(placed[index]);
        }
    }
}

}  // namespace

void Painter::Gather(DrawContext& context, float screenHeight) {
    const float pixelsPerUnit = context.pixelsPerUnit;
    const PixelRect screen = app_.GetScene().ScreenPixels();
    shown_.clear();
    shownTextures_.clear();
    for (const int unitIndex : sorted_) {
        for (const Item& item : units_[static_cast<std::size_t>(unitIndex)].items) {
            Graphic* graphic = item.graphic.Get();
            if (!graphic) continue;
            if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0)) continue;
            const float scale = std::sqrt(std::abs(item.toWorld.a * item.toWorld.d - item.toWorld.b * item.toWorld.c));
            context.pixelsPerUnit = pixelsPerUnit * scale;
            const Mesh& mesh = graphic->BuiltMesh(context, item.size);
            if (mesh.indices.empty()) continue;
            Shown now{graphic, graphic->BuildSerial(), item.toWorld, item.alpha, item.clip, {}, 0, 0, &item, &mesh};
            now.firstTexture = static_cast<std::uint32_t>(shownTextures_.size());
            const auto last = lastIndex_.find(graphic);
            if (last != lastIndex_.end()) {
                const Shown& before = lastShown_[last->second];
                if (before.build == now.build && before.toWorld == now.toWorld && before.alpha == now.alpha &&
                    before.clip == now.clip) {
                    now.bounds = before.bounds;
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
            const CornerBounds placed = BoundCorners(mesh.vertices.data(), mesh.vertices.size(), placement);
            const float minX = placed.minX;
            const float minY = placed.minY;
            const float maxX = placed.maxX;
            const float maxY = placed.maxY;
            // Neighbouring corners mostly share their texture: only a new one is looked for among those named.
            std::optional<TextureId> previous;
            for (const MeshVertex& vertex : mesh.vertices) {
                if (vertex.texture == previous) continue;
                previous = vertex.texture;
                const auto named = shownTextures_.begin() + now.firstTexture;
                if (std::find(named, shownTextures_.end(), vertex.texture) == shownTextures_.end()) {
                    shownTextures_.push_back(vertex.texture);
                }
            }
            now.textures = static_cast<std::uint32_t>(shownTextures_.size() - now.firstTexture);
            // Far-off corners (and not-a-number) are held to the screen before they become whole pixels.
            const auto pixel = [](float value, bool up) {
                const float clamped = std::clamp(value, -1e6F, 1e6F);
                return static_cast<int>(up ? std::ceil(clamped) : std::floor(clamped));
            };
            if (minX <= maxX && minY <= maxY) {
                const int x0 = pixel(minX, false) - kBoundsMargin;
                const int y0 = pixel(minY, false) - kBoundsMargin;
                PixelRect bounds{x0, y0, pixel(maxX, true) + kBoundsMargin - x0,
                                 pixel(maxY, true) + kBoundsMargin - y0};
                bounds = Common(bounds, screen);
                if (const auto clip = ClipPixels(item.clip, pixelsPerUnit, screenHeight))
                    bounds = Common(bounds, *clip);
                now.bounds = bounds;
            }
            shown_.push_back(now);
        }
    }
    context.pixelsPerUnit = pixelsPerUnit;
}

std::optional<std::vector<PixelRect>> Painter::ChangedAreas(PixelRect screen) const {
    std::vector<PixelRect> areas;
    const auto add = [&](const PixelRect& bounds) {
        if (bounds.width > 0 && bounds.height > 0) areas.push_back(bounds);
    };
    std::vector<bool> kept(lastShown_.size(), false);
    std::size_t next = 0;
    for (const Shown& now : shown_) {
        const auto last = lastIndex_.find(now.graphic);
        if (last == lastIndex_.end()) {
            add(now.bounds);
            continue;
        }
        // Graphics that stay must keep their order, or where they overlap the one on top changes.
        if (last->second < next) return std::nullopt;
        next = last->second + 1;
        kept[last->second] = true;
        const Shown& before = lastShown_[last->second];
        if (before.build != now.build || !(before.toWorld == now.toWorld) || before.alpha != now.alpha ||
            before.clip != now.clip) {
            add(before.bounds);
            add(now.bounds);
        }
    }
    for (std::size_t i = 0; i < lastShown_.size(); ++i) {
        if (!kept[i]) add(lastShown_[i].bounds);
    }
    MergeAreas(areas, kMostAreas);
    long long changed = 0;
    for (const PixelRect& area : areas) changed += AreaOf(area);
    if (changed * 2 > AreaOf(screen)) return std::nullopt;
    return areas;
}

void Painter::Remember() {
    lastShown_.swap(shown_);
    lastTextures_.swap(shownTextures_);
    lastIndex_.clear();
    for (std::size_t i = 0; i < lastShown_.size(); ++i) lastIndex_[lastShown_[i].graphic] = i;
}

bool Painter::Draw(Renderer& renderer, bool whole) {
    Rebuild();
    Scene& scene = app_.GetScene();
    const float pixelsPerUnit = scene.PixelsPerUnit();
    const PixelRect screen = scene.ScreenPixels();
    const auto screenHeight = static_cast<float>(screen.height);

    stats_ = {};
    const unsigned long long glyphsAtStart = app_.Text() ? app_.Text()->GlyphGeneration() : 0;
    DrawContext context{&renderer, &app_.Textures(), app_.Text(), pixelsPerUnit};
    Gather(context, screenHeight);
    whole = whole || lastRenderer_ != &renderer || !(lastScreen_ == screen) || !(lastClear_ == clear_);
    std::optional<std::vector<PixelRect>> areas;
    if (!whole) areas = ChangedAreas(screen);
    lastRenderer_ = &renderer;
    lastScreen_ = screen;
    lastClear_ = clear_;
    if (areas && areas->empty()) {
        Remember();
        return false;
    }
    lastAreas_ = areas ? std::move(*areas) : std::vector<PixelRect>{};

    Batch batch(renderer, app_.Textures(), stats_, batchVertices_, batchIndices_);
    FrameDrawing frame{renderer, app_.Textures(), batch, stats_, placed_, pixelsPerUnit, screenHeight};
    if (lastAreas_.empty()) {
        renderer.BeginFrame(clear_);
        stats_.pixels = AreaOf(screen);
        for (const Shown& shown : shown_) {
            DrawMesh(frame, *shown.graphic, *shown.mesh, shown.toWorld, shown.alpha,
                     ClipPixels(shown.clip, pixelsPerUnit, screenHeight));
        }
    } else {
        renderer.BeginPartialFrame(clear_, lastAreas_);
        stats_.areas = static_cast<int>(lastAreas_.size());
        for (const PixelRect& area : lastAreas_) {
            stats_.pixels += AreaOf(area);
            for (const Shown& shown : shown_) {
                if (!Overlaps(shown.bounds, area)) continue;
                const auto clip = ClipPixels(shown.clip, pixelsPerUnit, screenHeight);
                DrawMesh(frame, *shown.graphic, *shown.mesh, shown.toWorld, shown.alpha,
                         clip ? Common(*clip, area) : area);
            }
        }
        // What stays on the screen is still in use, drawn or not.
        for (const TextureId texture : shownTextures_) {
            if (texture != kNoTexture) app_.Textures().MarkDrawn(texture);
        }
    }
    batch.Flush();
    renderer.SetClip(std::nullopt);
    renderer.EndFrame();
    Remember();
    app_.Textures().EndFrame(renderer);
    if (TextEngine* text = app_.Text()) {
        text->EndFrame(renderer);
        // Texts drawn before their glyphs were given up are laid out again in the next frame.
        if (text->GlyphGeneration() != glyphsAtStart) app_.Redraw();
    }
    return true;
}

}  // namespace engine
