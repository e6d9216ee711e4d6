// The gift code's answer: unless it is one of the frame-rate counter's two words, its text is shown in a toast.
#include "protocol/schema/Payment.pb.h"
#include "tests/fuzz/GameAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto answer = fuzz::Parsed<pb::SCGetCodeMail>(data, size);
    if (!answer) return 0;
    fuzz::Text(data, size);
    fuzz::Shown(answer->ret(), 520);
    return 0;
}
