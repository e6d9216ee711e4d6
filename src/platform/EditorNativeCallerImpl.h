#pragma once

#include "platform/EmptyNativeCallerImpl.h"

namespace PELQ {

/// The bridge of a build without a store, for working on the game: a purchase succeeds at once and logout, account
/// switch and quit answer at once; everything else does nothing.
class EditorNativeCallerImpl : public EmptyNativeCallerImpl {
public:
    void loadDeviceInfo() override;
    /// Adds "payType=Editor" and reports the purchase paid with every pair as "key=value&".
    void sdkPay(PayInfo& payInfo, const std::string& pluginId) override;
};

}  // namespace PELQ
