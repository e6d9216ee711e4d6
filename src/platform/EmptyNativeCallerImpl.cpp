/*
 * Logout, account switch and quit call the callback object directly, before they return; when
 * there is none, Reachable logs an error and nothing else happens.
 */
#include "platform/EmptyNativeCallerImpl.h"

#include "base/Log.h"
#include "platform/NativeCallback.h"

namespace PELQ {

void EmptyNativeCallerImpl::loadDeviceInfo() {
    base::LogInfo("EmptyNativeCallerImpl");
}

void EmptyNativeCallerImpl::logout() {
    if (auto* callback = NativeCallback::Reachable()) callback->onLogout();
}

void EmptyNativeCallerImpl::accountSwitch() {
    if (auto* callback = NativeCallback::Reachable()) callback->onbackLogin();
}

void EmptyNativeCallerImpl::quit() {
    if (auto* callback = NativeCallback::Reachable()) callback->onQuit();
}

}  // namespace PELQ
