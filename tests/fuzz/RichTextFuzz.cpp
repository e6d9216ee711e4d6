// Text with markup, as players' names, mails and chat bring it: parsed, and measured with the game's font at a wrap
// width that the first byte gives.
#include <memory>

#include "engine/text/FreeTypeTextEngine.h"
#include "engine/text/Markup.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (text.empty()) return 0;
    static const std::unique_ptr<engine::FreeTypeTextEngine> fonts = engine::FreeTypeTextEngine::Open();
    engine::TextStyle style;
    style.bold = (data[0] & 0x80) != 0;
    const float wrapWidth = static_cast<float>(data[0] & 0x7F) * 4;
    engine::ParseMarkup(text.substr(1), style);
    fonts->Measure(text.substr(1), style, wrapWidth);
    style.richText = false;
    fonts->Measure(text.substr(1), style, wrapWidth);
    return 0;
}
