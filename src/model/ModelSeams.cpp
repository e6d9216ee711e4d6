/*
 * Shows a message on the plugged board, or logs it when none is plugged in.
 */
#include "base/Log.h"
#include "model/Seams.h"

namespace PELQ {

void PopMessageBoard::Show(std::string_view text) {
    if (PopMessageBoard* board = Plugged()) {
        board->CreatePopMessage(text);
    } else {
        base::LogInfo(std::string("pop message: ") + std::string(text));
    }
}

}  // namespace PELQ
