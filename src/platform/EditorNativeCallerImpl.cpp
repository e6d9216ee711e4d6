/*
 * A purchase is answered inside the sdkPay call itself, before it returns, by handing its pairs to
 * the callback object as one text.
 */
#include "platform/EditorNativeCallerImpl.h"

#include "base/Log.h"
#include "platform/NativeCallback.h"

namespace PELQ {

void EditorNativeCallerImpl::loadDeviceInfo() {
    base::LogInfo("EditorNativeCallerImpl");
}

void EditorNativeCallerImpl::sdkPay(PayInfo& payInfo, const std::string& /*pluginId*/) {
    payInfo.Set("payType", "Editor");
    std::string text;
    // Pairs a=1 and b=2 become "a=1&b=2&", trailing separator included.
    for (const auto& [key, value] : payInfo) text += key + "=" + value + "&";
    if (auto* callback = NativeCallback::Reachable()) callback->onPaySuccessed(text);
}

}  // namespace PELQ
