#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/assets/AssetStore.h"

namespace engine {

/// PNG or JPEG bytes to pixels; nothing, with a log line, when they are not a picture.
std::optional<Image> DecodeImage(std::span<const std::byte> encoded);
std::optional<Image> ReadImageFile(const std::filesystem::path& file);
/// Writes the pixels as a PNG file, making missing folders. False, with a log line, when it could not.
bool WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace engine
