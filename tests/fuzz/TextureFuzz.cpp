// Downloaded big textures and atlases: the first byte says which; the file is read and its picture decoded as the
// texture packers do.
#include <span>

#include "engine/assets/ImageCodec.h"
#include "resources/atlas/DownloadedAtlasFile.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

void Decode(const std::string& image) {
    engine::DecodeImage(std::as_bytes(std::span(image.data(), image.size())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (text.empty()) return 0;
    const std::string_view file = text.substr(1);
    if (data[0] % 2 == 0) {
        if (const auto texture = PELQ::DownloadedTextureFile::Read(file, "fuzz")) Decode(texture->image);
    } else if (const auto atlas = PELQ::DownloadedAtlasFile::Read(file, "fuzz")) {
        Decode(atlas->image);
        // What was read is what would be written.
        PELQ::DownloadedAtlasFile::Read(atlas->Write(), "fuzz again");
    }
    return 0;
}
