/*
 * Makes textures from assets or images, cuts sprites out of atlases, and keeps the renderer's
 * copies of the textures in step with what is drawn. A picture may be decoded ahead on a thread;
 * `Upload` takes that result or decodes it itself, and hands out an id that `MarkDrawn` keeps
 * fresh. `EndFrame` advances the frame count by which copies age, then frees those that are no
 * longer needed. Ids freed while their texture may still be in use are noted, so that holders can
 * learn through `UsesFreed` that they must ask again.
 */
#include "engine/draw/Texture.h"

#include <algorithm>
#include <chrono>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/assets/ImageCodec.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromAsset(const AssetStore& assets, std::string_view path) {
    // A template holds the pictures of all its parts, also of those that stay hidden, and a page may be loaded long
    // before it is shown: where the size can be told without decoding, the pixels are decoded only for the upload.
    if (const auto size = assets.ImageSize(path)) {
        auto texture = std::make_shared<Texture>();
        texture->name_ = std::string(path);
        texture->width_ = size->first;
        texture->height_ = size->second;
        // Only the address is kept, so the store must outlive the texture and any decoding started
        // from it.
        texture->assets_ = &assets;
        return texture;
    }
    auto image = assets.LoadImage(path);
    if (!image) return nullptr;
    return FromImage(std::string(path), std::move(*image));
}

std::shared_ptr<Texture> Texture::FromImage(std::string name, Image image) {
    auto texture = std::make_shared<Texture>();
    texture->name_ = std::move(name);
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->pixels_ = std::move(image);
    return texture;
}

std::optional<Image> Texture::TakePixels() {
    // Pixels held in memory are handed over once, and a second call gives nothing. A texture
    // backed by the store decodes afresh on each call.
    if (pixels_ || !assets_) return std::exchange(pixels_, std::nullopt);
    auto picture = Decoder()();
    if (!picture) return std::nullopt;
    return picture->ToImage();
}

std::optional<DecodedPicture> Texture::TakePicture() {
    if (pixels_ || !assets_) {
        auto pixels = std::exchange(pixels_, std::nullopt);
        if (!pixels) return std::nullopt;
        return DecodedPicture::Of(std::move(*pixels));
    }
    return Decoder()();
}

// Gives no function when the pixels are already in memory or there is no store to read from;
// `DecodeAhead` then has nothing to do.
std::function<std::optional<DecodedPicture>()> Texture::Decoder() const {
    if (pixels_ || !assets_) return nullptr;
    // By value: the texture may go while a thread decodes.
    return [assets = assets_, name = name_, width = width_, height = height_]() -> std::optional<DecodedPicture> {
        auto image = assets->LoadPicture(name);
        // The size was given out before anything was decoded, and sprite coordinates are computed
        // from it, so a picture of another size is refused.
        if (image && (image->width != width || image->height != height)) {
            base::LogError("the picture " + name + " is no longer the size that its header gave");
            return std::nullopt;
        }
        return image;
    };
}

Vec2 Sprite::Size() const {
    return {static_cast<float>(info.area.width) + static_cast<float>(info.trim[0]) + static_cast<float>(info.trim[2]),
            static_cast<float>(info.area.height) + static_cast<float>(info.trim[1]) + static_cast<float>(info.trim[3])};
}

// Places the kept pixels within the frame of the untrimmed sprite. An area of 80 by 40 with trims
// 10, 5, 10, 5 is 100 by 50 whole; in a 200 by 100 frame at the origin both scales are 2, and the
// result is at 20, 10 with size 160 by 80.
Rect Sprite::Drawn(Rect frame) const {
    if (!Trimmed()) return frame;
    const Vec2 whole = Size();
    const float across = frame.width / whole.x;
    const float up = frame.height / whole.y;
    return {frame.x + static_cast<float>(info.trim[0]) * across, frame.y + static_cast<float>(info.trim[1]) * up,
            static_cast<float>(info.area.width) * across, static_cast<float>(info.area.height) * up};
}

Rect Sprite::Uv() const {
    if (!atlas || atlas->Width() <= 0 || atlas->Height() <= 0) return {0, 0, 1, 1};
    const auto width = static_cast<float>(atlas->Width());
    const auto height = static_cast<float>(atlas->Height());
    return {static_cast<float>(info.area.x) / width, static_cast<float>(info.area.y) / height,
            static_cast<float>(info.area.width) / width, static_cast<float>(info.area.height) / height};
}

std::shared_ptr<Texture> TextureCache::Held(const std::string& key) const {
    const auto found = made_.find(key);
    return found == made_.end() ? nullptr : found->second.lock();
}

// Keeps the texture alive until `Clear`. Paths that differ only in case share one entry.
std::shared_ptr<Texture> TextureCache::Load(std::string_view path) {
    const std::string key = base::ToLower(path);
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    std::shared_ptr<Texture> texture = Held(key);
    if (!texture && assets_) texture = Texture::FromAsset(*assets_, path);
    if (texture) made_[key] = texture;
    // A failed load is stored as null too, so a missing picture is not looked for again until
    // `Clear`.
    loaded_[key] = texture;
    return texture;
}

// Unlike `Load`, this leaves ownership to the caller and notes the texture only weakly. While
// someone holds it, both functions return the same object; a failure is not remembered here and is
// tried again.
std::shared_ptr<Texture> TextureCache::Share(std::string_view path) {
    const std::string key = base::ToLower(path);
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    if (auto held = Held(key)) return held;
    std::shared_ptr<Texture> texture = assets_ ? Texture::FromAsset(*assets_, path) : nullptr;
    if (texture) made_[key] = texture;
    return texture;
}

// The result is kept even when it is empty. The reference points into the cache, so it must not be
// used after `Clear`.
const std::vector<std::shared_ptr<const Sprite>>& TextureCache::Atlas(std::string_view path) {
    const std::string key = base::ToLower(path);
    if (const auto found = atlases_.find(key); found != atlases_.end()) return found->second;
    std::vector<std::shared_ptr<const Sprite>> sprites;
    if (assets_) {
        if (const auto infos = assets_->Atlas(path)) {
            std::unordered_map<std::string, std::shared_ptr<Texture>> images;
            for (const SpriteInfo& info : *infos) {
                auto& image = images[info.atlas];
                if (!image) image = Load(info.atlas);
                // Sprites whose image cannot be loaded are left out, and the rest of the atlas
                // still works.
                if (!image) continue;
                sprites.push_back(std::make_shared<const Sprite>(Sprite{info, image}));
            }
        }
    }
    return atlases_[key] = std::move(sprites);
}

std::shared_ptr<const Sprite> TextureCache::FindSprite(std::string_view atlasPath, std::string_view name) {
    for (const auto& sprite : Atlas(atlasPath)) {
        // The name must match exactly, case included, although the atlas path ignores case. Of
        // equal names the first wins.
        if (sprite->info.name == name) return sprite;
    }
    return nullptr;
}

std::shared_ptr<const Sprite> TextureCache::FindSprite(std::string_view atlasAndName) {
    const std::size_t slash = atlasAndName.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    // Split at the last slash: "ui/icons/star" looks for "star" in "atlas/ui/icons".
    return FindSprite("atlas/" + std::string(atlasAndName.substr(0, slash)), atlasAndName.substr(slash + 1));
}

// Forgets the textures but not the renderer's copies: `Collect` frees those once nobody holds
// their texture. One still held elsewhere is no longer found, so a later load of its path makes a
// second object.
void TextureCache::Clear() {
    loaded_.clear();
    atlases_.clear();
    made_.clear();
}

// Returns the id to draw with, reusing the copy held where it will do. `shown` is the size in
// pixels at which the picture appears; without it the picture is wanted whole.
TextureId TextureCache::Upload(Renderer& renderer, Texture& texture, std::optional<std::pair<int, int>> shown) {
    // The maps are keyed by address, which a new texture can inherit from a freed one; the weak
    // pointer tells the two apart.
    if (const auto found = keptWhole_.find(&texture); found != keptWhole_.end() && found->second.texture.expired()) {
        keptWhole_.erase(found);
    }
    if (const auto found = uploaded_.find(&texture); found != uploaded_.end()) {
        const Uploaded& uploaded = found->second;
        if (!uploaded.texture.expired()) {
            // Shown no larger than the copy held, it is drawn from that copy.
            if (!uploaded.shrunk || !shown || (shown->first <= uploaded.width && shown->second <= uploaded.height)) {
                return uploaded.id;
            }
            // Shown larger: held whole, and what drew the smaller copy is built again. This frame may still draw it;
            // it goes at the frame's end.
            KeepWhole(texture, uploaded.texture);
            // Noted as freed at once, so that `UsesFreed` reports it, but destroyed only in
            // `EndFrame`.
            freed_.insert(uploaded.id);
            ++freeings_;
            retired_.push_back(uploaded.id);
        } else {
            // A new texture at the address of a freed one.
            Free(renderer, uploaded);
        }
        // Erased last, since `uploaded` refers into this entry.
        uploaded_.erase(found);
    }
    auto pixels = PixelsOf(texture);
    // Nothing is recorded on failure, so the next call tries again.
    if (!pixels) return kNoTexture;
    // Only a large picture that can be decoded again is shrunk, and only when it is shown smaller
    // both ways. One shown at 1000 by 500 is then held at that size; a later request for 800 by
    // 400 uses the same copy, while 1200 by 600 replaces it with the whole picture.
    const bool shrink = shown && texture.Reloadable() && !keptWhole_.contains(&texture) &&
                        static_cast<long long>(pixels->width) * pixels->height >= kBackdropPixels && shown->first > 0 &&
                        shown->second > 0 && shown->first < pixels->width && shown->second < pixels->height;
    if (shrink) {
        auto smaller = pixels->image ? ResizeImage(*pixels->image, shown->first, shown->second)
                                     : ResizeImage(pixels->ToImage(), shown->first, shown->second);
        if (smaller) {
            pixels = DecodedPicture::Of(std::move(*smaller));
        }
    }
    // Written straight into the renderer's copy: a landscape brought back is one fresh copy of its pixels, not three.
    const TextureId id = renderer.CreateTextureWritten(pixels->width, pixels->height, texture.Smooth(), pixels->write);
    // Comparing widths is enough, because shrinking requires a smaller width.
    const bool shrunk = pixels->width != texture.Width();
    // The picture's own size decides: a landscape held at a smaller shown size is still a landscape.
    const bool heldUndrawn =
        shown && !shrunk && static_cast<long long>(pixels->width) * pixels->height < kBackdropPixels;
    uploaded_[&texture] = {texture.weak_from_this(), id,     pixels->width, pixels->height,
                           texture.Reloadable(),     shrunk, heldUndrawn};
    // A new copy counts as drawn in this frame, so it does not start out idle.
    drawnAt_[id] = frame_;
    return id;
}

// True means that a decoding is under way for this texture. False means that there is nothing to
// wait for: the copy exists, the pixels are at hand, or too many decodings are already pending.
bool TextureCache::DecodeAhead(const std::shared_ptr<Texture>& texture) {
    if (!texture) return false;
    if (decoding_.contains(texture.get())) return true;
    if (decoding_.size() >= kMostDecodingAhead) return false;
    if (const auto found = uploaded_.find(texture.get());
        found != uploaded_.end() && !found->second.texture.expired()) {
        return false;
    }
    auto decoder = texture->Decoder();
    if (!decoder) return false;
    // Shared between the thread and the cache, so it lives until both have let go of it.
    auto job = std::make_shared<DecodingJob>();
    job->decode = std::move(decoder);
    std::future<void> done = std::async(std::launch::async, [job] {
        // Whoever sets `claimed` first does the decoding. If `Upload` or `EndFrame` got there
        // before the thread ran, the thread has nothing left to do.
        if (job->claimed.exchange(true)) return;
        // Written out as RGBA here, off the main thread, whose upload then only copies the rows into the renderer's
        // texture; an upload that decodes the picture itself writes it straight there.
        auto picture = job->decode();
        if (picture) picture = DecodedPicture::Of(picture->ToImage());
        job->pixels = std::move(picture);
    });
    decoding_[texture.get()] = {texture, std::move(job), std::move(done)};
    return true;
}

// Takes the decoded picture if a thread has begun it, waiting if need be. If the thread has not
// started, the work is done here at once.
std::optional<DecodedPicture> TextureCache::PixelsOf(Texture& texture) {
    const auto found = decoding_.find(&texture);
    if (found == decoding_.end()) return texture.TakePicture();
    Decoding decoding = std::move(found->second);
    decoding_.erase(found);
    // Destroying a future from `std::async` blocks until its thread ends, so it is moved to
    // `ending_`, where `EndFrame` drops it once it is ready.
    ending_.push_back(std::move(decoding.done));
    // A texture made at the address of one that went is not the one that was decoded.
    if (decoding.texture.lock().get() != &texture) return texture.TakePicture();
    if (!decoding.job->claimed.exchange(true)) return decoding.job->decode();
    // The thread writes `pixels` before its future becomes ready, so they may be read only after
    // this wait.
    ending_.back().wait();
    return std::move(decoding.job->pixels);
}

// The size of the copy held, which for a shrunk picture is less than the texture's own. Ids
// already retired are not found.
std::optional<std::pair<int, int>> TextureCache::SizeOf(TextureId id) const {
    for (const auto& [texture, uploaded] : uploaded_) {
        if (uploaded.id == id) return std::pair{uploaded.width, uploaded.height};
    }
    return std::nullopt;
}

void TextureCache::MarkDrawn(TextureId id) {
    // Looked up rather than inserted, so that an id already destroyed does not come back into the
    // map.
    if (const auto found = drawnAt_.find(id); found != drawnAt_.end()) found->second = frame_;
}

// `seen` belongs to the caller and holds the count at its last check, so the search runs only
// after something was freed. A freed id is therefore reported once, and the caller must act on it
// then.
bool TextureCache::UsesFreed(std::span<const TextureId> textures, unsigned long long& seen) const {
    if (seen == freeings_) return false;
    seen = freeings_;
    return std::any_of(textures.begin(), textures.end(), [&](TextureId texture) { return freed_.contains(texture); });
}

void TextureCache::KeepWhole(const Texture& texture, const std::weak_ptr<Texture>& holder) {
    bool forGood = false;
    if (const auto found = shrunkAgain_.find(&texture); found != shrunkAgain_.end()) {
        // A picture that was shrunk again and is soon wanted large again would go back and forth,
        // decoded each time; one that returns within `kWholeFrames` stays whole for good.
        forGood = !found->second.first.expired() && frame_ - found->second.second <= kWholeFrames;
        shrunkAgain_.erase(found);
    }
    keptWhole_[&texture] = {holder, frame_, forGood};
}

// Lets pictures held whole for `kWholeFrames` be shrunk again. Dropping the entry from
// `keptWhole_` is what allows `Upload` to choose a smaller size next time.
void TextureCache::ShrinkKeptWhole() {
    std::erase_if(shrunkAgain_, [](const auto& entry) { return entry.second.first.expired(); });
    for (auto it = keptWhole_.begin(); it != keptWhole_.end();) {
        const KeptWhole& kept = it->second;
        if (kept.texture.expired()) {
            it = keptWhole_.erase(it);
            continue;
        }
        const auto uploaded = uploaded_.find(it->first);
        // A whole copy that nothing draws now is left to go as any undrawn picture does, or to be drawn whole again
        // when its page shows again.
        const bool drawn = uploaded != uploaded_.end() && frame_ - drawnAt_[uploaded->second.id] <= 1;
        // `EndFrame` has already advanced the count, so a copy drawn in the frame just ended has
        // an age of 1 and counts as drawn.
        if (kept.forGood || frame_ - kept.since < kWholeFrames || (uploaded != uploaded_.end() && !drawn)) {
            ++it;
            continue;
        }
        // The whole copy goes at the end of the next frame, whose graphics are built again first and ask for the
        // picture at the sizes they show it at.
        if (uploaded != uploaded_.end()) {
            freed_.insert(uploaded->second.id);
            ++freeings_;
            retired_.push_back(uploaded->second.id);
            uploaded_.erase(uploaded);
        }
        // The frame is remembered so that `KeepWhole` can tell how soon the picture was wanted
        // large again.
        shrunkAgain_[it->first] = {kept.texture, frame_};
        it = keptWhole_.erase(it);
    }
}

void TextureCache::Free(Renderer& renderer, const Uploaded& uploaded) {
    renderer.DestroyTexture(uploaded.id);
    drawnAt_.erase(uploaded.id);
}

void TextureCache::EndFrame(Renderer& renderer) {
    // Advanced before anything ages: what was drawn in the frame just ended is now 1 frame old.
    ++frame_;
    // Decoded for graphics that did not draw after all: dropped, and their threads let end.
    for (auto& [texture, decoding] : decoding_) {
        // A thread that has not begun finds the job claimed and returns at once; one already
        // decoding runs to its end, and its result is dropped.
        decoding.job->claimed = true;
        ending_.push_back(std::move(decoding.done));
    }
    decoding_.clear();
    std::erase_if(ending_, [](const std::future<void>& done) {
        // Asks without waiting, so a slow decoding does not hold up the frame.
        return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    for (const TextureId id : retired_) {
        renderer.DestroyTexture(id);
        drawnAt_.erase(id);
    }
    retired_.clear();
    // Runs after the retired ids are destroyed: those that `ShrinkKeptWhole` retires now must last
    // through the next frame.
    Collect(renderer);
}

// Frees the copies of textures that are gone, and those that can be decoded again and have not
// been drawn for a while. Small pictures marked `heldUndrawn` get longer: they stay until
// `kLongestUndrawnFrames` has passed or together they exceed `kUndrawnBytes`.
void TextureCache::Collect(Renderer& renderer) {
    std::erase_if(made_, [](const auto& entry) { return entry.second.expired(); });
    ShrinkKeptWhole();
    undrawn_.clear();
    std::size_t undrawnBytes = 0;
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        const Uploaded& uploaded = it->second;
        if (uploaded.texture.expired()) {
            Free(renderer, uploaded);
            it = uploaded_.erase(it);
            continue;
        }
        const long long pixels = static_cast<long long>(uploaded.width) * uploaded.height;
        const unsigned long long undrawnFor = frame_ - drawnAt_[uploaded.id];
        const bool idle =
            uploaded.reloadable && undrawnFor > (pixels >= kBackdropPixels ? kIdleBackdropFrames : kIdleFrames);
        if (idle && uploaded.heldUndrawn && undrawnFor <= kLongestUndrawnFrames) {
            undrawn_.push_back({undrawnFor, it->first});
            // Four bytes for each pixel, so a 512 by 512 copy counts as 1,048,576.
            undrawnBytes += static_cast<std::size_t>(pixels) * 4;
        } else if (idle) {
            FreeUndrawn(renderer, uploaded);
            it = uploaded_.erase(it);
            continue;
        }
        ++it;
    }
    if (undrawnBytes <= kUndrawnBytes) return;
    // The longest undrawn go first, and only until the rest fit.
    std::sort(undrawn_.begin(), undrawn_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [undrawnFor, texture] : undrawn_) {
        if (undrawnBytes <= kUndrawnBytes) break;
        // Always found: the loop above left these entries in place, and each is erased here only
        // once.
        const auto found = uploaded_.find(texture);
        undrawnBytes -=
            static_cast<std::size_t>(found->second.width) * static_cast<std::size_t>(found->second.height) * 4;
        FreeUndrawn(renderer, found->second);
        uploaded_.erase(found);
    }
}

// The texture still lives, so graphics may hold this id; unlike plain `Free`, this notes it for
// `UsesFreed`.
void TextureCache::FreeUndrawn(Renderer& renderer, const Uploaded& uploaded) {
    freed_.insert(uploaded.id);
    ++freeings_;
    Free(renderer, uploaded);
}

// Gives up all copies on this renderer, retired ones included, while the textures themselves stay.
void TextureCache::Release(Renderer& renderer) {
    for (const auto& [texture, uploaded] : uploaded_) {
        Free(renderer, uploaded);
        freed_.insert(uploaded.id);
    }
    for (const TextureId id : retired_) renderer.DestroyTexture(id);
    retired_.clear();
    // One step covers all the ids, since `UsesFreed` only checks whether the count changed.
    ++freeings_;
    uploaded_.clear();
}

}  // namespace engine
