#include "net/NetErrorHandle.h"

#include <functional>

#include "net/NetManager.h"

namespace PELQ {

bool NetErrorHandle::IsSessionOut(const std::string& code) {
    // "sync_stale_record": the server holds a change that this client never saw (its answer was lost), so the model
    // is out of date and only a new login loads it afresh.
    return code.empty() || code == "update_new_dict_version" || code == "Info_StopServer" ||
           code == "sync_stale_record";
}

void NetErrorHandle::ErrorMessage(const std::string& sErrorCode, const std::string& sErrorText) {
    std::function<void(bool)> callback;
    if (IsSessionOut(sErrorCode)) callback = &NetErrorHandle::SessionOut;
    NetManager::Screen().CreatNetError("确定", sErrorText, std::move(callback));
}

void NetErrorHandle::SessionOut(bool /*ok*/) {
    if (NetManager::loginReturn) NetManager::loginReturn->ReturnLogin();
}

}  // namespace PELQ
