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
#include "engine/render/RectangleCopy.h"

namespace engine {
namespace {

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

}  // namespace

void SdlRenderer::LogSdlError(const std::string& what) {
    base::LogError(what + ": " + SDL_GetError());
}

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
