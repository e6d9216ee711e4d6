#pragma once

#include <stdexcept>

namespace PELQ {

/// Raised for bytes from the peer that are not a frame or a body of the protocol, and for a message that cannot be
/// encoded. The channels turn it into a failed request; it never means a fault of the caller's own code.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace PELQ
