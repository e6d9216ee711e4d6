/*
 * Forwards the network layer's wait mask and error box calls to the shared UIBoxManager, keeping
 * no state of its own, so any screen object acts on the same boxes.
 */
#include "net/BoxManagerScreen.h"

#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

void BoxManagerScreen::CreateNetMask() {
    UIBoxManager::Instance().CreateNetMask();
}

void BoxManagerScreen::ClearNetMask() {
    UIBoxManager::Instance().ClearNetMask();
}

void BoxManagerScreen::CreatNetError(std::string_view buttonText, std::string_view content,
                                     std::function<void(bool)> callback) {
    UIBoxManager::Instance().CreatNetError(buttonText, content, std::move(callback));
}

}  // namespace PELQ
