#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "base/Strings.h"
#include "engine/assets/AssetStore.h"

namespace test {

/// Assets held in memory, set up by a test.
class MemoryAssetStore : public engine::AssetStore {
public:
    void AddText(const std::string& path, std::string text) { texts_[base::ToLower(path)] = std::move(text); }
    void AddImage(const std::string& path, int width, int height) {
        images_[base::ToLower(path)] = {width, height, std::vector<std::uint32_t>(std::size_t(width * height), ~0U)};
    }
    /// An atlas image of `width` x `height` with the given sprites.
    void AddAtlas(const std::string& path, int width, int height, std::vector<engine::SpriteInfo> sprites) {
        AddImage(path, width, height);
        for (auto& sprite : sprites) sprite.atlas = path;
        atlases_[base::ToLower(path)] = std::move(sprites);
    }

    std::optional<std::string> Text(std::string_view path) const override { return Find(texts_, path); }
    std::optional<engine::Image> LoadImage(std::string_view path) const override {
        ++decodes;
        // Pictures may decode on other threads: how many at once is kept.
        const int now = ++decodingNow;
        for (int most = mostDecodingAtOnce; now > most && !mostDecodingAtOnce.compare_exchange_weak(most, now);) {
        }
        if (decodeTime.count() > 0) std::this_thread::sleep_for(decodeTime);
        --decodingNow;
        return Find(images_, path);
    }
    /// Like the packed store, tells an image's size without decoding it when `sizesKnown` is set.
    std::optional<std::pair<int, int>> ImageSize(std::string_view path) const override {
        if (!sizesKnown) return std::nullopt;
        const auto image = Find(images_, path);
        if (!image) return std::nullopt;
        return std::pair{image->width, image->height};
    }

    bool sizesKnown = false;
    /// The images handed out so far.
    mutable std::atomic<int> decodes = 0;
    /// How long each image takes to decode, and the most that decoded at the same time.
    std::chrono::milliseconds decodeTime{0};
    mutable std::atomic<int> mostDecodingAtOnce = 0;
    std::optional<std::vector<engine::SpriteInfo>> Atlas(std::string_view path) const override {
        return Find(atlases_, path);
    }
    std::optional<std::filesystem::path> SoundFile(std::string_view) const override { return std::nullopt; }

private:
    mutable std::atomic<int> decodingNow = 0;
    template <class Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, std::string_view path) {
        const auto found = map.find(base::ToLower(path));
        if (found == map.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, std::string> texts_;
    std::map<std::string, engine::Image> images_;
    std::map<std::string, std::vector<engine::SpriteInfo>> atlases_;
};

}  // namespace test
