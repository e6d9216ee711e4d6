/*
 * Stands between the engine and its real renderer, passing calls on while it can copy the drawing
 * calls into a list, leave out the rasterising, or both. Texture calls reach the real renderer in
 * either case, and a listener then hears of them under the same ids. StraightSdl uses such notices
 * to keep its own copies of the textures, and its Draw replays a recorded list with plain SDL
 * calls. The time spent on those copies adds up in copying_, so that a measurement can subtract
 * it.
 */
#include "tools/bench/FrameTap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include <SDL.h>

namespace bench {

engine::TextureId FrameTap::CreateTexture(int width, int height, std::span<const std::uint32_t> rgba, bool smooth) {
    const engine::TextureId id = real_.CreateTexture(width, height, rgba, smooth);
    if (listener_ && id != engine::kNoTexture) listener_->Created(id, width, height, rgba, smooth);
    return id;
}

engine::TextureId FrameTap::CreateTextureWritten(
    int width, int height, bool smooth, const std::function<void(std::uint32_t* rows, std::size_t pitch)>& write) {
    if (!listener_) return real_.CreateTextureWritten(width, height, smooth, write);
    // The listener is given the rows where the real renderer keeps them, when they lie one after another, so that the
    // pixels are not written out twice; otherwise they are written out apart first.
    std::span<const std::uint32_t> written;
    // The span taken in the callback is read only after this call returns, so the real renderer
    // must still hold the rows in place by then.
    const engine::TextureId id =
        real_.CreateTextureWritten(width, height, smooth, [&](std::uint32_t* rows, std::size_t pitch) {
            write(rows, pitch);
            // The pitch counts pixels, not bytes. With a width of 100 and a pitch of 128, each row
            // ends in 28 spare pixels, and one span over the picture would take them in.
            if (pitch == static_cast<std::size_t>(width)) {
                written = {rows, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
            }
        });
    if (id == engine::kNoTexture) return id;
    // The listener has not heard of this texture yet, so it goes through real_ alone. The
    // qualified call below picks the base class's version instead of coming back here, and write
    // may run a second time, so it must give the same pixels again.
    if (written.empty()) {
        real_.DestroyTexture(id);
        return Renderer::CreateTextureWritten(width, height, smooth, write);
    }
    listener_->Created(id, width, height, written, smooth);
    return id;
}

void FrameTap::UpdateTexture(engine::TextureId texture, engine::PixelRect area, std::span<const std::uint32_t> rgba) {
    real_.UpdateTexture(texture, area, rgba);
    if (listener_) listener_->Updated(texture, area, rgba);
}

void FrameTap::DestroyTexture(engine::TextureId texture) {
    real_.DestroyTexture(texture);
    if (listener_) listener_->Destroyed(texture);
}

void FrameTap::BeginFrame(engine::Color32 clear) {
    // The list is emptied when a recorded frame begins, not when one ends, so it can still be read
    // after EndFrame and after recording is switched off.
    if (recording_) {
        recorded_.clear();
        clear_ = clear;
    }
    // Rasterising must not be switched between BeginFrame and EndFrame, or the real renderer would
    // see only one of the two.
    if (rasterising_) real_.BeginFrame(clear);
}

void FrameTap::BeginPartialFrame(engine::Color32 clear, std::span<const engine::PixelRect> cleared,
                                 std::span<const engine::PixelRect> over) {
    // Not recorded: the comparison with SDL by hand is of whole frames, which the benchmarks ask for.
    if (rasterising_) real_.BeginPartialFrame(clear, cleared, over);
}

void FrameTap::SetClip(std::optional<engine::PixelRect> area) {
    // Clips go into the same list as the draws, because each one governs the draws that follow it.
    // No area means no clipping.
    if (recording_) recorded_.emplace_back(Clip{area});
    if (rasterising_) real_.SetClip(area);
}

void FrameTap::DrawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices,
                             std::span<const int> indices) {
    if (recording_) {
        // Vertices and indices are copied, since the spans belong to the caller and the list is
        // replayed after the frame.
        recorded_.emplace_back(
            Triangles{texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    if (rasterising_) real_.DrawTriangles(texture, vertices, indices);
}

void FrameTap::DrawRotated(engine::TextureId texture, engine::PixelRect source, engine::Rect target, double degrees,
                           engine::Vec2 pivot, engine::Color32 tint) {
    if (recording_) recorded_.emplace_back(Rotated{texture, source, target, degrees, pivot, tint});
    if (rasterising_) real_.DrawRotated(texture, source, target, degrees, pivot, tint);
}

void FrameTap::EndFrame() {
    if (rasterising_) real_.EndFrame();
}

StraightSdl::StraightSdl(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("no software renderer for the comparison: ") + SDL_GetError());
    // This covers fills and triangles without a texture; each texture gets its own blend mode in
    // Created.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Textures go before the renderer that owns them, and the renderer before the surface it draws
// into.
StraightSdl::~StraightSdl() {
    for (const auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void StraightSdl::Created(engine::TextureId id, int width, int height, std::span<const std::uint32_t> rgba,
                          bool smooth) {
    copying_ += Time([&] {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        // Without an entry in textures_, later updates and draws that name this id are passed
        // over.
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // SDL wants the pitch in bytes, four to a pixel, so the rows must lie without gaps.
        SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
        textures_[id] = texture;
    });
}

void StraightSdl::Updated(engine::TextureId id, engine::PixelRect area, std::span<const std::uint32_t> rgba) {
    const auto found = textures_.find(id);
    if (found == textures_.end()) return;
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    // The pitch is that of the area, so rgba holds the area's pixels alone and not whole rows of
    // the texture.
    copying_ += Time([&] { SDL_UpdateTexture(found->second, &rect, rgba.data(), area.width * 4); });
}

void StraightSdl::Destroyed(engine::TextureId id) {
    const auto found = textures_.find(id);
    if (found == textures_.end()) return;
    // Freeing a copy of a megabyte or more gives its pages back to the system in the frame: the client's work no more
    // than making it is.
    copying_ += Time([&] { SDL_DestroyTexture(found->second); });
    textures_.erase(found);
}

void StraightSdl::Draw(engine::Color32 clear, const std::vector<FrameTap::Call>& calls) {
    rectangles_ = 0;
    triangles_ = 0;
    // Drops the clip that the last list may have left, which would otherwise cut the draws before
    // this list's first clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    for (const FrameTap::Call& call : calls) {
        if (const auto* clip = std::get_if<FrameTap::Clip>(&call)) {
            if (!clip->area) {
                SDL_RenderSetClipRect(renderer_, nullptr);
            } else {
                // SDL is never handed an empty rectangle: an area of 0 by 40 becomes 1 by 40.
                const SDL_Rect rect{clip->area->x, clip->area->y, std::max(clip->area->width, 1),
                                    std::max(clip->area->height, 1)};
                SDL_RenderSetClipRect(renderer_, &rect);
            }
        } else if (const auto* triangles = std::get_if<FrameTap::Triangles>(&call)) {
            DrawTriangles(*triangles);
        } else if (const auto* rotated = std::get_if<FrameTap::Rotated>(&call)) {
            const auto found = textures_.find(rotated->texture);
            if (found == textures_.end()) continue;
            const SDL_Rect from{rotated->source.x, rotated->source.y, rotated->source.width, rotated->source.height};
            const SDL_FRect to{rotated->target.x, rotated->target.y, rotated->target.width, rotated->target.height};
            // SDL takes the centre relative to the target's corner, while the call holds it in the
            // target's own coordinates: a pivot at x 130 in a target at x 100 becomes 30.
            const SDL_FPoint center{rotated->pivot.x - rotated->target.x, rotated->pivot.y - rotated->target.y};
            SDL_SetTextureColorMod(found->second, rotated->tint.r, rotated->tint.g, rotated->tint.b);
            SDL_SetTextureAlphaMod(found->second, rotated->tint.a);
            SDL_RenderCopyExF(renderer_, found->second, &from, &to, rotated->degrees, &center, SDL_FLIP_NONE);
            ++rectangles_;
        }
    }
    // Makes SDL carry out any drawing it still holds queued, so that it falls within the caller's
    // timing.
    SDL_RenderPresent(renderer_);
}

// Draws upright quads of one colour as rectangle copies or fills, and gathers everything else in
// rest to go out as triangles. A texture id without a copy drops the whole call, while kNoTexture
// draws in plain colour.
void StraightSdl::DrawTriangles(const FrameTap::Triangles& call) {
    SDL_Texture* texture = nullptr;
    int width = 1;
    int height = 1;
    if (call.texture != engine::kNoTexture) {
        const auto found = textures_.find(call.texture);
        if (found == textures_.end()) return;
        texture = found->second;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    }
    std::vector<engine::Vertex> rest;
    const auto flush = [&] {
        if (rest.empty()) return;
        const auto* first = reinterpret_cast<const std::byte*>(rest.data());
        const int stride = sizeof(engine::Vertex);
        // SDL reads the fields straight out of the vertex array by stride, so position and uv must
        // stay pairs of floats and color four bytes in SDL_Color's order. The indices are already
        // resolved, hence none are passed.
        SDL_RenderGeometryRaw(renderer_, texture,
                              reinterpret_cast<const float*>(first + offsetof(engine::Vertex, position)), stride,
                              reinterpret_cast<const SDL_Color*>(first + offsetof(engine::Vertex, color)), stride,
                              reinterpret_cast<const float*>(first + offsetof(engine::Vertex, uv)), stride,
                              static_cast<int>(rest.size()), nullptr, 0, 0);
        triangles_ += static_cast<int>(rest.size() / 3);
        rest.clear();
    };
    const auto corner = [&](std::size_t i) -> const engine::Vertex& {
        return call.vertices[static_cast<std::size_t>(call.indices[i])];
    };
    for (std::size_t i = 0; i + 2 < call.indices.size(); i += 3) {
        if (i + 5 < call.indices.size()) {
            // A quad of one colour whose six corners lie on the four corners of its bounds, the texture upright.
            float minX = corner(i).position.x, maxX = minX, minY = corner(i).position.y, maxY = minY;
            float minU = corner(i).uv.x, maxU = minU, minV = corner(i).uv.y, maxV = minV;
            bool plain = true;
            for (std::size_t k = i; k < i + 6; ++k) {
                const engine::Vertex& v = corner(k);
                minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
                minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
                minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
                minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
                plain = plain && v.color == corner(i).color;
            }
            // Exact comparison works because the bounds are themselves values of these corners. A
            // mirrored picture, with u falling as x rises, fails here and goes out as triangles.
            for (std::size_t k = i; k < i + 6 && plain; ++k) {
                const engine::Vertex& v = corner(k);
                const bool right = v.position.x == maxX;
                const bool bottom = v.position.y == maxY;
                plain = (right || v.position.x == minX) && (bottom || v.position.y == minY) &&
                        v.uv.x == (right ? maxU : minU) && v.uv.y == (bottom ? maxV : minV);
            }
            if (plain && minX < maxX && minY < maxY) {
                // Triangles gathered so far come earlier in the call and must lie beneath this
                // rectangle.
                flush();
                const SDL_FRect to{minX, minY, maxX - minX, maxY - minY};
                const engine::Color32 color = corner(i).color;
                if (texture) {
                    // Rounds to the nearest texel, so that 63.9999 from float error becomes 64 and
                    // not 63. In a texture 256 wide, u from 0.25 to 0.75 gives a source at 64, 128
                    // wide.
                    const auto texel = [](float f, int size) { return static_cast<int>(std::lround(f * size)); };
                    const SDL_Rect from{texel(minU, width), texel(minV, height),
                                        texel(maxU, width) - texel(minU, width),
                                        texel(maxV, height) - texel(minV, height)};
                    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
                    SDL_SetTextureAlphaMod(texture, color.a);
                    SDL_RenderCopyF(renderer_, texture, &from, &to);
                } else {
                    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
                    SDL_RenderFillRectF(renderer_, &to);
                }
                ++rectangles_;
                // With the loop's own step of 3 this passes all six indices of the quad.
                i += 3;
                continue;
            }
        }
        // Only one triangle is taken, and the next is tried as the start of a quad again, so a
        // lone triangle does not put the quads after it out of step.
        rest.insert(rest.end(), {corner(i), corner(i + 1), corner(i + 2)});
    }
    flush();
    // Takes off the tint that the last rectangle set on the shared texture.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

}  // namespace bench
