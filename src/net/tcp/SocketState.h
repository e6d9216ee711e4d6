#pragma once

namespace PELQ {

/// Where a TCP connection stands.
enum class SocketState { NONE = 0, CREATE = 1, CONNECTING = 2, WORKING = 3, CLOSE = 4, ERROR = 5 };

}  // namespace PELQ
