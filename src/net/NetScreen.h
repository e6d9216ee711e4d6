#pragma once

#include <functional>
#include <string_view>

namespace PELQ {

/// What the network shows on screen: the wait mask of a locking request and the network error box. The interface's box
/// manager fills it; tests plug in their own.
class NetScreen {
public:
    virtual ~NetScreen() = default;
    /// Adds one to the mask count and shows the mask when none is shown.
    virtual void CreateNetMask() = 0;
    /// Removes the mask, whatever the count.
    virtual void ClearNetMask() = 0;
    /// Shows the error box with one button unless one is open already; pressing the button closes the box, then calls
    /// `callback` with true when there is one.
    virtual void CreatNetError(std::string_view buttonText, std::string_view content,
                               std::function<void(bool)> callback) = 0;
};

/// Tears the client down to the login stage, as after a server error that ends the session.
class LoginReturn {
public:
    virtual ~LoginReturn() = default;
    virtual void ReturnLogin() = 0;
};

}  // namespace PELQ
