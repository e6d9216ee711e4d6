#include "engine/render/SdlRenderer.h"

#include <cstddef>
#include <string>

#include <SDL.h>

#include "base/Log.h"
#include "engine/assets/ImageCodec.h"

namespace engine {
namespace {

void LogSdlError(const std::string& what) {
    base::LogError(what + ": " + SDL_GetError());
}

bool FitsArea(std::size_t pixels, int width, int height) {
    return width > 0 && height > 0 && pixels >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (const auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
}

TextureId SdlRenderer::CreateTexture(int width, int height, std::span<const std::uint32_t> rgba, bool smooth) {
    if (!FitsArea(rgba.size(), width, height)) {
        base::LogError("CreateTexture: " + std::to_string(width) + "x" + std::to_string(height) +
                       " needs more pixels than were given");
        return kNoTexture;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogSdlError("CreateTexture " + std::to_string(width) + "x" + std::to_string(height));
        return kNoTexture;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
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
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (SDL_UpdateTexture(target, &rect, rgba.data(), area.width * 4) != 0) LogSdlError("UpdateTexture");
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    const auto found = textures_.find(texture);
    if (found == textures_.end()) return;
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
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClip(std::optional<PixelRect> area) {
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
    static_assert(sizeof(Color32) == sizeof(SDL_Color));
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
    SDL_SetTextureColorMod(image, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(image, tint.a);
    if (SDL_RenderCopyExF(renderer_, image, &from, &to, degrees, &center, SDL_FLIP_NONE) != 0) {
        LogSdlError("DrawRotated");
    }
    SDL_SetTextureColorMod(image, 255, 255, 255);
    SDL_SetTextureAlphaMod(image, 255);
}

void SdlRenderer::EndFrame() {
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    const PixelRect size = Viewport();
    Image picture{size.width, size.height, {}};
    picture.pixels.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), size.width * 4) != 0) {
        LogSdlError("SavePng " + file.string());
        return false;
    }
    // The surface keeps its alpha channel from the clear colour; a picture of the screen is opaque.
    for (auto& pixel : picture.pixels) pixel |= 0xFF000000U;
    return WritePng(file, picture);
}

SDL_Texture* SdlRenderer::Find(TextureId texture, const char* operation) const {
    const auto found = textures_.find(texture);
    if (found != textures_.end()) return found->second;
    base::LogError(std::string(operation) + ": no texture " + std::to_string(texture));
    return nullptr;
}

}  // namespace engine
