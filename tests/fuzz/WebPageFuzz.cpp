// A web page's body, as the notice and help pages fetch it, turned into the text that they show.
#include "engine/widgets/WebTextView.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::WebTextView::HtmlToText(fuzz::Text(data, size));
    return 0;
}
