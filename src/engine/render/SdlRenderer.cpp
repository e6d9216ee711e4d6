#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "base/Log.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/SdlMemory.h"
#include "engine/render/Blend.h"
#include "engine/render/RectangleCopy.h"
#include "engine/render/Resize.h"

namespace engine {
namespace {

void LogSdlError(const std::string& what) {
    base::LogError(what + ": " + SDL_GetError());
}

bool FitsArea(std::size_t pixels, int width, int height) {
    return width > 0 && height > 0 && pixels >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// SDL's software triangle filler works out texture coordinates in 32-bit fixed point: four times a triangle's doubled
// pixel area times the texture's larger side must stay below 2^31, or it reads outside the texture and crashes on a
// big one. Triangles beyond half that limit are cut into quarters first.
constexpr double kLargestAreaTimesSide = 268435456.0;  // 2^28

double DoubledArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    const double cross = (static_cast<double>(b.position.x) - a.position.x) * (c.position.y - a.position.y) -
                         (static_cast<double>(b.position.y) - a.position.y) * (c.position.x - a.position.x);
    return cross < 0 ? -cross : cross;
}

std::uint8_t Average(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a + b + 1) / 2);
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    return {(a.position + b.position) * 0.5F,
            (a.uv + b.uv) * 0.5F,
            {Average(a.color.r, b.color.r), Average(a.color.g, b.color.g), Average(a.color.b, b.color.b),
             Average(a.color.a, b.color.a)}};
}

/// Fitted copies are freed after this many drawn frames unused (a second of a fight: a picture that moves leaves one
/// of each size that it passed), or, when together they pass this many bytes, the least recently drawn first of those
/// that the last frame did not draw.
constexpr unsigned long long kFittedFrames = 30;
constexpr std::size_t kFittedBytes = std::size_t{8} << 20U;
/// A part resized to at least this many times its area is resized onto the surface wherever it is drawn.
constexpr long long kStretchedArea = 4;

/// Appends the triangle to `out`, in quarters until each is small enough for a texture whose larger side is `side`.
void AppendSmallEnough(const Vertex& a, const Vertex& b, const Vertex& c, double side, std::vector<Vertex>& out) {
    if (DoubledArea(a, b, c) * side < kLargestAreaTimesSide) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const Vertex ab = Midpoint(a, b);
    const Vertex bc = Midpoint(b, c);
    const Vertex ca = Midpoint(c, a);
    AppendSmallEnough(a, ab, ca, side, out);
    AppendSmallEnough(ab, b, bc, side, out);
    AppendSmallEnough(ca, bc, c, side, out);
    AppendSmallEnough(ab, bc, ca, side, out);
}

/// The whole pixels that the software renderer copies a rectangle onto, or fills: those at which the target's corner
/// and size are cut off, a fill at least one pixel wide and high.
PixelRect CopiedArea(const Rect& target, bool fill) {
    const auto width = static_cast<int>(target.width);
    const auto height = static_cast<int>(target.height);
    return {static_cast<int>(target.x), static_cast<int>(target.y), fill ? std::max(width, 1) : width,
            fill ? std::max(height, 1) : height};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (const auto& [key, fitted] : fitted_) SDL_DestroyTexture(fitted.texture);
    for (const auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
}

TextureId SdlRenderer::CreateTexture(int width, int height, std::span<const std::uint32_t> rgba, bool smooth) {
    if (!FitsArea(rgba.size(), width, height)) {
        base::LogError("CreateTexture: " + std::to_string(width) + "x" + std::to_string(height) +
                       " needs more pixels than were given");
        return kNoTexture;
    }
    return CreateTextureWritten(width, height, smooth, [&](std::uint32_t* rows, std::size_t pitch) {
        const auto columns = static_cast<std::size_t>(width);
        for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
            std::memcpy(rows + row * pitch, rgba.data() + row * columns, columns * 4);
        }
    });
}

TextureId SdlRenderer::CreateTextureWritten(int width, int height, bool smooth,
                                            const std::function<void(std::uint32_t* rows, std::size_t pitch)>& write) {
    // Streaming, so that a resized copy can read the texels where the software renderer keeps them, and so that the
    // pixels are written straight there.
    SDL_Texture* texture = nullptr;
    {
        const TexturePixels pixels;
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!texture) {
        LogSdlError("CreateTexture " + std::to_string(width) + "x" + std::to_string(height));
        return kNoTexture;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0 || pitch % 4 != 0) {
        LogSdlError("CreateTexture " + std::to_string(width) + "x" + std::to_string(height));
        SDL_DestroyTexture(texture);
        return kNoTexture;
    }
    write(static_cast<std::uint32_t*>(texels), static_cast<std::size_t>(pitch) / 4);
    SDL_UnlockTexture(texture);
    const TextureId id = nextTexture_++;
    textures_.emplace(id, texture);
    return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, PixelRect area, std::span<const std::uint32_t> rgba) {
    SDL_Texture* target = Find(texture, "UpdateTexture");
    if (!target) return;
    if (!FitsArea(rgba.size(), area.width, area.height)) {
        base::LogError("UpdateTexture: the area needs more pixels than were given");
        return;
    }
    DropFitted(target);
    DropOpaque(target);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (SDL_UpdateTexture(target, &rect, rgba.data(), area.width * 4) != 0) LogSdlError("UpdateTexture");
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    const auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    DropFitted(found->second);
    DropOpaque(found->second);
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

PixelRect SdlRenderer::Viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {0, 0, width, height};
}

void SdlRenderer::BeginFrame(Color32 clear) {
    areas_.clear();
    clip_.reset();
    queued_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::BeginPartialFrame(Color32 clear, std::span<const PixelRect> cleared,
                                    std::span<const PixelRect> over) {
    areas_.assign(cleared.begin(), cleared.end());
    areas_.insert(areas_.end(), over.begin(), over.end());
    clip_.reset();
    queued_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Filled without blending, each area holds the clear colour exactly as after a clear of the whole surface.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    for (const PixelRect& area : cleared) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        if (SDL_RenderFillRect(renderer_, &rect) != 0) LogSdlError("BeginPartialFrame");
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::SetClip(std::optional<PixelRect> area) {
    clip_ = area;
    if (!area) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL reads an empty clip rectangle as no clip at all; a clip of nothing must hide everything.
    const SDL_Rect rect{area->x, area->y, std::max(area->width, 0), std::max(area->height, 0)};
    const SDL_Rect outside{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, rect.w > 0 && rect.h > 0 ? &rect : &outside);
}

void SdlRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* source = nullptr;
    if (texture != kNoTexture && !(source = Find(texture, "DrawTriangles"))) return;
    const auto corner = [&](std::size_t i) -> const Vertex& { return vertices[static_cast<std::size_t>(indices[i])]; };
    int width = 0;
    int height = 0;
    if (source) SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
    const double side = std::max(width, height);

    // In draw order: rectangles that can be copied are copied, which SDL's blitters do several times faster than its
    // triangle filler draws the same pair; other triangles go to SDL together. A triangle too large for the filler is
    // cut, and its pieces go one at a time: SDL copies two triangles in a row that share two corners as the rectangle
    // they seem to make, and two right-angled quarters of one cut that share a leg make none, so one went missing.
    std::vector<Vertex> rest;
    std::vector<Vertex> pieces;
    const auto flush = [&] {
        if (rest.empty()) return;
        std::vector<int> order(rest.size());
        for (std::size_t i = 0; i < rest.size(); ++i) order[i] = static_cast<int>(i);
        RenderGeometry(source, rest, order);
        rest.clear();
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex pair[6] = {corner(i),
                                corner(i + 1),
                                corner(i + 2),
                                i + 5 < indices.size() ? corner(i + 3) : Vertex{},
                                i + 5 < indices.size() ? corner(i + 4) : Vertex{},
                                i + 5 < indices.size() ? corner(i + 5) : Vertex{}};
        if (i + 5 < indices.size()) {
            if (const auto copy = AsRectangleCopy(pair, width, height)) {
                flush();
                CopyRectangle(source, *copy);
                i += 3;
                continue;
            }
        }
        if (DoubledArea(pair[0], pair[1], pair[2]) * side < kLargestAreaTimesSide) {
            rest.insert(rest.end(), {pair[0], pair[1], pair[2]});
            continue;
        }
        flush();
        pieces.clear();
        AppendSmallEnough(pair[0], pair[1], pair[2], side, pieces);
        const int order[] = {0, 1, 2};
        for (std::size_t piece = 0; piece + 2 < pieces.size(); piece += 3) {
            RenderGeometry(source, std::span<const Vertex>(pieces).subspan(piece, 3), order);
        }
    }
    flush();
}

void SdlRenderer::RenderGeometry(SDL_Texture* source, std::span<const Vertex> vertices, std::span<const int> indices) {
    static_assert(sizeof(Color32) == sizeof(SDL_Color));
    queued_ = true;
    const auto* first = reinterpret_cast<const std::byte*>(vertices.data());
    const int stride = sizeof(Vertex);
    const int drawn = SDL_RenderGeometryRaw(
        renderer_, source, reinterpret_cast<const float*>(first + offsetof(Vertex, position)), stride,
        reinterpret_cast<const SDL_Color*>(first + offsetof(Vertex, color)), stride,
        reinterpret_cast<const float*>(first + offsetof(Vertex, uv)), stride, static_cast<int>(vertices.size()),
        indices.data(), static_cast<int>(indices.size()), sizeof(int));
    if (drawn != 0) LogSdlError("DrawTriangles");
}

void SdlRenderer::CopyRectangle(SDL_Texture* source, const RectangleCopy& copy) {
    const SDL_FRect to{copy.target.x, copy.target.y, copy.target.width, copy.target.height};
    SDL_Surface* surface = DirectSurface();
    if (!source) {
        // As the software renderer fills: from the whole pixels at which the corner is cut off, at least one wide.
        const PixelRect area = CopiedArea(copy.target, true);
        if (surface) {
            FillDirect(surface, area, copy.tint);
            return;
        }
        queued_ = true;
        SDL_SetRenderDrawColor(renderer_, copy.tint.r, copy.tint.g, copy.tint.b, copy.tint.a);
        if (SDL_RenderFillRectF(renderer_, &to) != 0) LogSdlError("DrawTriangles");
        return;
    }
    // The software renderer copies onto the whole pixels at which the target's corner and size are cut off.
    const PixelRect copied = CopiedArea(copy.target, false);
    if (copied.width <= 0 || copied.height <= 0) return;
    const SDL_Rect onto{copied.x, copied.y, copied.width, copied.height};
    SDL_Texture* image = source;
    SDL_Rect from{copy.source.x, copy.source.y, copy.source.width, copy.source.height};
    const bool plain = onto.w == from.w && onto.h == from.h && !copy.mirroredX && !copy.mirroredY;
    if (!plain) {
        const FittedKey key{source, copy.source, onto.w, onto.h, copy.mirroredX, copy.mirroredY};
        if (surface && ResizeOnto(surface, key, copied, copy.tint)) return;
        image = FittedCopy(key);
        if (!image) return;
        from = {0, 0, onto.w, onto.h};
    }
    if (surface &&
        CopyDirect(surface, image, {from.x, from.y, from.w, from.h}, {onto.x, onto.y, onto.w, onto.h}, copy.tint)) {
        return;
    }
    queued_ = true;
    SDL_SetTextureColorMod(image, copy.tint.r, copy.tint.g, copy.tint.b);
    SDL_SetTextureAlphaMod(image, copy.tint.a);
    if (SDL_RenderCopy(renderer_, image, &from, &onto) != 0) LogSdlError("DrawTriangles");
    SDL_SetTextureColorMod(image, 255, 255, 255);
    SDL_SetTextureAlphaMod(image, 255);
}

SDL_Surface* SdlRenderer::DirectSurface() const {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (!window || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4 ||
        surface->format->Rmask != 0x00FF0000U || surface->format->Gmask != 0x0000FF00U ||
        surface->format->Bmask != 0x000000FFU) {
        return nullptr;
    }
    return surface;
}

std::optional<PixelRect> SdlRenderer::DirectArea(SDL_Surface* surface, PixelRect area) {
    const auto cut = [](PixelRect a, PixelRect b) {
        const int x0 = std::max(a.x, b.x);
        const int y0 = std::max(a.y, b.y);
        return PixelRect{x0, y0, std::min(a.x + a.width, b.x + b.width) - x0,
                         std::min(a.y + a.height, b.y + b.height) - y0};
    };
    area = cut(area, {0, 0, surface->w, surface->h});
    if (clip_) area = cut(area, *clip_);
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    // What SDL has queued before goes first.
    if (queued_) SDL_RenderFlush(renderer_);
    queued_ = false;
    return area;
}

void SdlRenderer::FillDirect(SDL_Surface* surface, PixelRect area, Color32 color) {
    const auto cut = DirectArea(surface, area);
    if (!cut) return;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    BlendFill({pixels + static_cast<std::ptrdiff_t>(cut->y) * pitch + cut->x, pitch}, cut->width, cut->height, color);
}

bool SdlRenderer::CopyDirect(SDL_Surface* surface, SDL_Texture* image, PixelRect from, PixelRect onto, Color32 tint) {
    Uint32 format = 0;
    if (SDL_QueryTexture(image, &format, nullptr, nullptr, nullptr) != 0) return false;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) return false;
    const auto cut = DirectArea(surface, onto);
    if (!cut) return true;
    void* texels = nullptr;
    int texelPitch = 0;
    if (SDL_LockTexture(image, nullptr, &texels, &texelPitch) != 0) return false;
    const int fromPitch = texelPitch / 4;
    const auto* first = static_cast<const std::uint32_t*>(texels) +
                        static_cast<std::ptrdiff_t>(from.y + cut->y - onto.y) * fromPitch + from.x + cut->x - onto.x;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    BlendPixels({first, fromPitch}, {pixels + static_cast<std::ptrdiff_t>(cut->y) * pitch + cut->x, pitch}, cut->width,
                cut->height, tint, format == SDL_PIXELFORMAT_ABGR8888);
    SDL_UnlockTexture(image);
    return true;
}

bool SdlRenderer::ResizeOnto(SDL_Surface* surface, const FittedKey& key, PixelRect onto, Color32 tint) {
    if (fitted_.contains(key)) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(key.source, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ABGR8888) {
        return false;
    }
    // A part stretched to many times its texels (the middle of a sliced panel) is cheap to resize and costly to hold;
    // any other is worth a copy once it is drawn again, in this frame or a later one.
    const bool stretched = static_cast<long long>(key.width) * key.height >=
                           kStretchedArea * static_cast<long long>(key.from.width) * key.from.height;
    if (!stretched) {
        const auto [seen, first] = drawnOnce_.try_emplace(key, frames_);
        if (!first) {
            drawnOnce_.erase(seen);
            return false;
        }
    }
    ++resizedOnto_;
    const auto cut = DirectArea(surface, onto);
    if (!cut) return true;
    void* texels = nullptr;
    int texelPitch = 0;
    if (SDL_LockTexture(key.source, nullptr, &texels, &texelPitch) != 0) return false;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(key.source, &scale);
    // Resized as its copy would be, red and blue swapped into the surface's order, then blended as the copy is.
    RowResizer resizer({static_cast<const std::uint32_t*>(texels), texelPitch / 4}, key.from, key.width, key.height,
                       cut->x - onto.x, cut->width,
                       {.smooth = scale != SDL_ScaleModeNearest,
                        .mirroredX = key.mirroredX,
                        .mirroredY = key.mirroredY,
                        .swapRedAndBlue = true});
    rowPixels_.resize(static_cast<std::size_t>(cut->width));
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    for (int y = cut->y; y < cut->y + cut->height; ++y) {
        resizer.Row(y - onto.y, rowPixels_.data());
        BlendPixels({rowPixels_.data(), cut->width}, {pixels + static_cast<std::ptrdiff_t>(y) * pitch + cut->x, pitch},
                    cut->width, 1, tint, false);
    }
    SDL_UnlockTexture(key.source);
    return true;
}

void SdlRenderer::OpaqueAreas(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              std::vector<PixelRect>& areas) {
    // Only rectangles that are blended here are known to replace what lies under them.
    if (!DirectSurface()) return;
    SDL_Texture* source = nullptr;
    int width = 0;
    int height = 0;
    if (texture != kNoTexture) {
        const auto found = textures_.find(texture);
        if (found == textures_.end()) return;
        source = found->second;
        if (SDL_QueryTexture(source, nullptr, nullptr, &width, &height) != 0) return;
    }
    const auto corner = [&](std::size_t i) -> const Vertex& { return vertices[static_cast<std::size_t>(indices[i])]; };
    // The triangles are taken as `DrawTriangles` takes them: two at a time where they make a rectangle, else one.
    for (std::size_t i = 0; i + 5 < indices.size();) {
        const Vertex pair[6] = {corner(i), corner(i + 1), corner(i + 2), corner(i + 3), corner(i + 4), corner(i + 5)};
        const auto copy = AsRectangleCopy(pair, width, height);
        if (!copy) {
            i += 3;
            continue;
        }
        i += 6;
        // Blended at a tint's full alpha, a texel of full alpha leaves nothing of the pixel under it; at any other,
        // it does.
        if (copy->tint.a != 255) continue;
        const PixelRect onto = CopiedArea(copy->target, !source);
        if (onto.width <= 0 || onto.height <= 0) continue;
        if (source && !OpaqueTexels(source, copy->source)) continue;
        areas.push_back(onto);
    }
}

bool SdlRenderer::OpaqueTexels(SDL_Texture* texture, PixelRect part) {
    const OpaqueKey key{texture, part};
    if (const auto found = opaque_.find(key); found != opaque_.end()) return found->second;
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
    void* texels = nullptr;
    int pitch = 0;
    // A picture that the rectangle's own copy would not read, or not blend here, counts as showing through.
    if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) == 0 &&
        (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) && part.x >= 0 && part.y >= 0 &&
        part.width > 0 && part.height > 0 && part.x + part.width <= width && part.y + part.height <= height &&
        SDL_LockTexture(texture, nullptr, &texels, &pitch) == 0) {
        const int rowPitch = pitch / 4;
        opaque = AllOpaque(
            {static_cast<const std::uint32_t*>(texels) + static_cast<std::ptrdiff_t>(part.y) * rowPitch + part.x,
             rowPitch},
            part.width, part.height);
        SDL_UnlockTexture(texture);
    }
    opaque_.emplace(key, opaque);
    return opaque;
}

void SdlRenderer::DropOpaque(SDL_Texture* texture) {
    std::erase_if(opaque_, [&](const auto& entry) { return entry.first.texture == texture; });
}

std::size_t SdlRenderer::OpaqueHash::operator()(const OpaqueKey& key) const {
    std::size_t hash = std::hash<const void*>()(key.texture);
    for (const int part : {key.part.x, key.part.y, key.part.width, key.part.height}) {
        hash = hash * 1000003U ^ static_cast<std::size_t>(static_cast<unsigned>(part));
    }
    return hash;
}

std::size_t SdlRenderer::FittedHash::operator()(const FittedKey& key) const {
    std::size_t hash = std::hash<const void*>()(key.source);
    for (const int part : {key.from.x, key.from.y, key.from.width, key.from.height, key.width, key.height,
                           (key.mirroredX ? 1 : 0) + (key.mirroredY ? 2 : 0)}) {
        hash = hash * 1000003U ^ static_cast<std::size_t>(static_cast<unsigned>(part));
    }
    return hash;
}

SDL_Texture* SdlRenderer::FittedCopy(const FittedKey& key) {
    if (const auto found = fitted_.find(key); found != fitted_.end()) {
        found->second.usedAt = frames_;
        return found->second.texture;
    }
    const auto failed = [&](SDL_Texture* made) {
        LogSdlError("a copy of " + std::to_string(key.width) + "x" + std::to_string(key.height));
        if (made) SDL_DestroyTexture(made);
        return nullptr;
    };
    // In the layout of the window's surface, so that drawing it is the blitter's plain blend.
    SDL_Texture* fitted = nullptr;
    {
        const TexturePixels pixels;
        fitted =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    }
    if (!fitted) return failed(nullptr);
    // The software renderer hands out the texels that it keeps: the copy is resized straight from the picture into
    // its own texels, with no drawing surface between them.
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    if (SDL_LockTexture(key.source, nullptr, &from, &fromPitch) != 0) return failed(fitted);
    if (SDL_LockTexture(fitted, nullptr, &to, &toPitch) != 0) {
        SDL_UnlockTexture(key.source);
        return failed(fitted);
    }
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(key.source, &scale);
    ResizePixels({static_cast<const std::uint32_t*>(from), fromPitch / 4}, key.from,
                 {static_cast<std::uint32_t*>(to), toPitch / 4}, key.width, key.height,
                 {.smooth = scale != SDL_ScaleModeNearest,
                  .mirroredX = key.mirroredX,
                  .mirroredY = key.mirroredY,
                  .swapRedAndBlue = true});
    SDL_UnlockTexture(fitted);
    SDL_UnlockTexture(key.source);
    SDL_SetTextureBlendMode(fitted, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
    fitted_.emplace(key, Fitted{fitted, bytes, frames_});
    ++fittedMade_;
    fittedBytes_ += bytes;
    return fitted;
}

void SdlRenderer::DropFitted(SDL_Texture* source) {
    std::erase_if(drawnOnce_, [&](const auto& entry) { return entry.first.source == source; });
    std::erase_if(fitted_, [&](const auto& entry) {
        if (entry.first.source != source) return false;
        SDL_DestroyTexture(entry.second.texture);
        fittedBytes_ -= entry.second.bytes;
        return true;
    });
}

void SdlRenderer::TrimFitted() {
    ++frames_;
    std::erase_if(drawnOnce_, [&](const auto& entry) { return entry.second + kFittedFrames < frames_; });
    std::erase_if(fitted_, [&](const auto& entry) {
        if (entry.second.usedAt + kFittedFrames >= frames_) return false;
        SDL_DestroyTexture(entry.second.texture);
        fittedBytes_ -= entry.second.bytes;
        return true;
    });
    // Over the limit, the copies that the frame just ended did not draw go, the oldest first. Those that it drew are
    // what the screen shows: freed, each would be made again in the next frame, and again in every frame after it.
    while (fittedBytes_ > kFittedBytes) {
        auto oldest = fitted_.end();
        for (auto entry = fitted_.begin(); entry != fitted_.end(); ++entry) {
            if (entry->second.usedAt + 1 >= frames_) continue;
            if (oldest == fitted_.end() || entry->second.usedAt < oldest->second.usedAt) oldest = entry;
        }
        if (oldest == fitted_.end()) break;
        SDL_DestroyTexture(oldest->second.texture);
        fittedBytes_ -= oldest->second.bytes;
        fitted_.erase(oldest);
    }
}

void SdlRenderer::DrawRotated(TextureId texture, PixelRect source, Rect target, double degrees, Vec2 pivot,
                              Color32 tint) {
    SDL_Texture* image = Find(texture, "DrawRotated");
    if (!image) return;
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    const SDL_FRect to{target.x, target.y, target.width, target.height};
    const SDL_FPoint center{pivot.x - target.x, pivot.y - target.y};
    queued_ = true;
    SDL_SetTextureColorMod(image, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(image, tint.a);
    if (SDL_RenderCopyExF(renderer_, image, &from, &to, degrees, &center, SDL_FLIP_NONE) != 0) {
        LogSdlError("DrawRotated");
    }
    SDL_SetTextureColorMod(image, 255, 255, 255);
    SDL_SetTextureAlphaMod(image, 255);
}

void SdlRenderer::EndFrame() {
    TrimFitted();
    queued_ = false;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (areas_.empty() || !window) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The software renderer draws straight onto the window's surface: once its commands have run, only the changed
    // areas are sent to the display.
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    rects.reserve(areas_.size());
    for (const PixelRect& area : areas_) rects.push_back({area.x, area.y, area.width, area.height});
    if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0) {
        LogSdlError("EndFrame");
    }
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    Image picture;
    if (!ReadPixels(picture)) {
        base::LogError("SavePng " + file.string() + ": the picture could not be read");
        return false;
    }
    return WritePng(file, picture);
}

bool SdlRenderer::ReadPixels(Image& picture) {
    const PixelRect size = Viewport();
    picture.width = size.width;
    picture.height = size.height;
    picture.pixels.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), size.width * 4) != 0) {
        LogSdlError("ReadPixels");
        return false;
    }
    // The surface keeps its alpha channel from the clear colour; a picture of the screen is opaque.
    for (auto& pixel : picture.pixels) pixel |= 0xFF000000U;
    return true;
}

SDL_Texture* SdlRenderer::Find(TextureId texture, const char* operation) const {
    const auto found = textures_.find(texture);
    if (found != textures_.end()) return found->second;
    base::LogError(std::string(operation) + ": no texture " + std::to_string(texture));
    return nullptr;
}

}  // namespace engine
