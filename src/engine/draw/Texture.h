#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Geometry.h"
#include "engine/assets/AssetStore.h"
#include "engine/draw/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A picture that graphics draw from: an image asset (an atlas or a big texture) or pixels made at run time. The
/// renderer's copy is made when it is first drawn and dropped when the last holder lets go, or, for an image asset,
/// once it has not been drawn for a while.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Null when the asset store has no image at `path`.
    static std::shared_ptr<Texture> FromAsset(const AssetStore& assets, std::string_view path);
    static std::shared_ptr<Texture> FromImage(std::string name, Image image);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    /// The pixels, for the upload; released after it. A picture from the asset store is decoded here, so a second
    /// upload, after the renderer's copy was freed, decodes it again.
    std::optional<Image> TakePixels();
    /// As `TakePixels`, the pixels not yet written out, so that the upload writes them straight into the renderer's
    /// copy.
    std::optional<DecodedPicture> TakePicture();
    /// The picture decoded from the asset store, on any thread: what `TakePicture` gives for a texture that holds no
    /// pixels. None for a texture made from pixels.
    std::function<std::optional<DecodedPicture>()> Decoder() const;
    /// Whether the pixels can be had again after the upload, by decoding the asset anew.
    bool Reloadable() const { return assets_ != nullptr; }

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool smooth_ = true;
    std::optional<Image> pixels_;
    /// Where the pixels are decoded from at the upload, when they are not held.
    const AssetStore* assets_ = nullptr;
};

/// One sprite of an atlas: its part of the atlas texture, pivot and nine-slice borders. One sprite pixel is one unit.
struct Sprite {
    SpriteInfo info;
    std::shared_ptr<Texture> atlas;

    /// The size of the sprite's whole frame, the trimmed columns and rows too.
    Vec2 Size() const;
    /// The sprite's part of its atlas as texture coordinates, v downwards.
    Rect Uv() const;
    /// The part of `frame`, a rectangle that the whole sprite is drawn over (y up), that the atlas's pixels cover:
    /// all of it unless the sprite is trimmed.
    Rect Drawn(Rect frame) const;
    bool Trimmed() const { return info.trim[0] > 0 || info.trim[1] > 0 || info.trim[2] > 0 || info.trim[3] > 0; }
    bool Sliced() const { return info.border[0] > 0 || info.border[1] > 0 || info.border[2] > 0 || info.border[3] > 0; }
};

/// The textures and atlases that the scene has loaded, and their copies on the renderer.
class TextureCache {
public:
    explicit TextureCache(const AssetStore* assets) : assets_(assets) {}

    const AssetStore* Assets() const { return assets_; }
    /// The image asset at `path`, loaded once and kept; null when missing.
    std::shared_ptr<Texture> Load(std::string_view path);
    /// The image asset at `path` for a holder that lets it go when it is done with it; null when missing. While any
    /// holder has the picture, this cache's or another's, every request gets that same one, so that a picture that
    /// both templates and code draw is decoded and held on the renderer once.
    std::shared_ptr<Texture> Share(std::string_view path);
    /// The sprites of the atlas at `path` in the atlas's order; empty when missing.
    const std::vector<std::shared_ptr<const Sprite>>& Atlas(std::string_view path);
    /// A sprite written "atlas/name", the atlas path below "atlas/": null when there is none.
    std::shared_ptr<const Sprite> FindSprite(std::string_view atlasAndName);
    std::shared_ptr<const Sprite> FindSprite(std::string_view atlasPath, std::string_view name);
    /// Forgets every texture and atlas loaded from assets.
    void Clear();

    /// The renderer's copy of `texture`, made on first use. `shown` is the pixel size at which the whole picture is
    /// drawn, where the caller knows it: a picture from the asset store as big as a backdrop that is drawn smaller is
    /// held at that size, so that drawing it is a plain copy and no resized copy is held beside it. Drawn smaller than
    /// that later, it is drawn from that copy; drawn larger (the window grew, or another graphic shows it bigger), it
    /// is held whole for a while (see kWholeFrames).
    TextureId Upload(Renderer& renderer, Texture& texture, std::optional<std::pair<int, int>> shown = std::nullopt);
    /// Starts decoding `texture` on another thread when it comes from the asset store and has no copy on the renderer
    /// yet, so that its upload in this frame waits only for what is left of the decoding. What no upload took by the
    /// frame's end is dropped. Whether it decodes ahead.
    bool DecodeAhead(const std::shared_ptr<Texture>& texture);
    /// At most this many pictures decode ahead at once; the others decode at their upload.
    static constexpr std::size_t kMostDecodingAhead = 6;
    /// The pixel size of a texture that this cache made.
    std::optional<std::pair<int, int>> SizeOf(TextureId id) const;
    /// Notes that the renderer's copy `id` was drawn in this frame.
    void MarkDrawn(TextureId id);
    /// Whether one of `textures` (those that a mesh names) is a renderer's copy that was freed since the last time
    /// that `seen` was passed, so that the mesh must be built again; updates `seen`.
    bool UsesFreed(std::span<const TextureId> textures, unsigned long long& seen) const;
    /// Frees the renderer's copies of textures that nobody holds any more, and of image assets that were not drawn
    /// for a while (see kIdleFrames and kUndrawnBytes), which are decoded and uploaded again when they are next drawn.
    void Collect(Renderer& renderer);
    /// Ends a drawn frame, which counts towards a copy's time without drawing, and collects.
    void EndFrame(Renderer& renderer);
    /// Frees every copy that this cache made on `renderer`, as its scene goes while the renderer stays.
    void Release(Renderer& renderer);

    /// Drawn frames (about thirty seconds of a fight) after which the copy of an image asset that none of them drew
    /// is freed. A hidden tab and the login's pictures would otherwise stay on the renderer for good, next to what is
    /// shown; the effects of the heroes who fight, drawn in every fight, stay, and are not decoded again in the middle
    /// of one, while those of the enemies of earlier waves go.
    static constexpr unsigned long long kIdleFrames = 900;
    /// A picture as big as a backdrop (a whole small screen) goes after ten seconds of a fight undrawn: the landscape
    /// of a tab left costs as much as a dozen effects, and is decoded again in the frame that shows its tab.
    static constexpr unsigned long long kIdleBackdropFrames = 300;
    /// A picture smaller than a backdrop that an image shows whole, such as a portrait, is held undrawn beyond
    /// kIdleFrames while such pictures take no more than this together, the longest undrawn freed first beyond it: a
    /// page opened again a minute later, as by a player who looks around the game, then shows at once instead of
    /// decoding its pictures again. Atlases, the effects' too, and backdrops go as before.
    static constexpr std::size_t kUndrawnBytes = 16U << 20U;
    /// Drawn frames (two minutes of a fight) after which such a picture is freed however little the undrawn ones
    /// hold: a player who stays on one screen gets the memory of the others back.
    static constexpr unsigned long long kLongestUndrawnFrames = 3600;
    static constexpr long long kBackdropPixels = 640LL * 1136;
    /// Drawn frames after which a backdrop held whole because it was shown larger is held at the size it is shown at
    /// again: the page that showed it so has mostly closed by then, and the whole picture with the resized copy drawn
    /// from it costs as much as two backdrops more. The graphics on the screen then ask for it anew; when they show it
    /// larger again within as many frames, it stays whole while it lives.
    static constexpr unsigned long long kWholeFrames = 300;

private:
    struct Uploaded {
        std::weak_ptr<Texture> texture;
        TextureId id;
        int width;
        int height;
        bool reloadable;
        /// Held at the size it is shown at, smaller than the picture.
        bool shrunk = false;
        /// Shown whole by an image and smaller than a backdrop: held undrawn within kUndrawnBytes.
        bool heldUndrawn = false;
    };

    void Free(Renderer& renderer, const Uploaded& uploaded);
    /// Frees the copy of a picture that lives on, which the meshes that name it must be built again without.
    void FreeUndrawn(Renderer& renderer, const Uploaded& uploaded);
    /// Holds `texture` whole from now on, as it was shown larger than its copy.
    void KeepWhole(const Texture& texture, const std::weak_ptr<Texture>& holder);
    /// Lets the backdrops held whole for long enough go back to the size they are shown at.
    void ShrinkKeptWhole();
    /// The picture of `texture` decoded ahead, or decoded now.
    std::optional<DecodedPicture> PixelsOf(Texture& texture);

    /// A picture's decoding, done by whichever comes to it first: its thread, or the upload, which then does not wait
    /// for a thread that has not had its turn yet.
    struct DecodingJob {
        std::function<std::optional<DecodedPicture>()> decode;
        std::atomic<bool> claimed = false;
        std::optional<DecodedPicture> pixels;
    };
    struct Decoding {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<DecodingJob> job;
        std::future<void> done;
    };
    std::unordered_map<const Texture*, Decoding> decoding_;
    /// The threads of jobs that were taken or dropped, until they end.
    std::vector<std::future<void>> ending_;

    /// The picture at `key` that a holder still has, or null.
    std::shared_ptr<Texture> Held(const std::string& key) const;

    const AssetStore* assets_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> loaded_;
    /// Every picture made from assets, the shared ones too, while somebody holds it.
    std::unordered_map<std::string, std::weak_ptr<Texture>> made_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<const Sprite>>> atlases_;
    std::unordered_map<const Texture*, Uploaded> uploaded_;
    /// The undrawn copies found by the last collection, each with the drawn frames since it was drawn.
    std::vector<std::pair<unsigned long long, const Texture*>> undrawn_;
    /// Pictures shown larger than the copy first made of them, which are held whole.
    struct KeptWhole {
        std::weak_ptr<Texture> texture;
        /// The drawn frame from which it was held whole.
        unsigned long long since = 0;
        /// Shown larger again soon after it went back to its shown size: whole while it lives.
        bool forGood = false;
    };
    std::unordered_map<const Texture*, KeptWhole> keptWhole_;
    /// The drawn frame in which a picture held whole went back to the size it is shown at.
    std::unordered_map<const Texture*, std::pair<std::weak_ptr<Texture>, unsigned long long>> shrunkAgain_;
    /// Copies replaced in this frame, freed at its end.
    std::vector<TextureId> retired_;
    /// The drawn frame in which each copy was last drawn or made.
    std::unordered_map<TextureId, unsigned long long> drawnAt_;
    unsigned long long frame_ = 0;
    /// Copies freed while their textures lived on, which meshes may still name; the renderer never reuses an id.
    std::unordered_set<TextureId> freed_;
    unsigned long long freeings_ = 0;
};

}  // namespace engine
