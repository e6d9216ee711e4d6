#pragma once

#include "net/NetScreen.h"

namespace PELQ {

/// The network's screen on the interface's box manager: its wait mask and its one network error box under the
/// network layer.
class BoxManagerScreen : public NetScreen {
public:
    void CreateNetMask() override;
    void ClearNetMask() override;
    void CreatNetError(std::string_view buttonText, std::string_view content,
                       std::function<void(bool)> callback) override;
};

}  // namespace PELQ
