#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace PELQ {

/// One row of an atlas's sprite table. Rectangles are in texture pixels from the bottom-left corner; the pivot is a
/// fraction of the rectangle; borders are left, bottom, right, top.
struct SpriteData {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;
    std::int32_t alignment = 0;
    float pivotX = 0, pivotY = 0;
    float border[4] = {0, 0, 0, 0};
    /// The transparent columns and rows cut from a trimmed frame: left, bottom, right, top.
    std::int32_t trim[4] = {0, 0, 0, 0};

    friend bool operator==(const SpriteData&, const SpriteData&) = default;
};

/// A big texture as the resource publisher ships it: a 16-byte little-endian header (width, height and two unused
/// words) and the encoded image.
struct DownloadedTextureFile {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string image;

    /// Nothing, after an error line that names `fileName`, when the file is short or its size is not positive.
    static std::optional<DownloadedTextureFile> Read(std::string_view bytes, std::string_view fileName);
    std::string Write() const;
};

/// An atlas as the resource publisher ships it: a 16-byte header (width, height, image length, unused), the encoded
/// image, then the sprite table as UTF-8 text with one tab-separated line per sprite.
struct DownloadedAtlasFile {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string image;
    /// In the order of the table; a later line of the same name replaces the earlier in its place.
    base::OrderedMap<std::string, SpriteData> sprites;

    /// Nothing, after an error line that names `fileName`, when the header or image runs past the end of the file or
    /// a line of the table is malformed: a file that is only partly sound is not used at all.
    static std::optional<DownloadedAtlasFile> Read(std::string_view bytes, std::string_view fileName);
    std::string Write() const;
};

}  // namespace PELQ
