#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

#include "engine/assets/AssetStore.h"

namespace engine {

/// PNG or JPEG bytes to pixels; nothing, with a log line, when they are not a picture.
std::optional<Image> DecodeImage(std::span<const std::byte> encoded);
std::optional<Image> ReadImageFile(const std::filesystem::path& file);
/// As `DecodeImage` and `ReadImageFile`, the pixels not yet written out.
std::optional<DecodedPicture> DecodePicture(std::span<const std::byte> encoded);
std::optional<DecodedPicture> ReadPictureFile(const std::filesystem::path& file);
/// A PNG file whose rows are stored uncompressed and unfiltered, as the packer stores the big textures, read without
/// decoding: its rows are copied, or widened from RGB, straight from the file into wherever the picture is written.
/// Nothing, and no log line, when the file is not such a PNG. Should the file turn out otherwise as its rows are
/// written (a row filtered after all, or the file cut short since), it is decoded as any other there and then.
/// `ReadPictureFile` tries this first.
std::optional<DecodedPicture> ReadStoredPng(const std::filesystem::path& file);
/// The width and height in a PNG file's header; nothing when the file is not a PNG or its header is unsound.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);
/// The picture scaled to `width` x `height` with the same filter that the renderer uses for a resized copy; nothing,
/// with a log line, when it cannot be.
std::optional<Image> ResizeImage(const Image& image, int width, int height);
/// Writes the pixels as a PNG file, making missing folders. False, with a log line, when it could not.
bool WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace engine
