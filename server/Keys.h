#pragma once

#include <string>

namespace PELQ {

/// Session keys: 16 letters and digits from the system's source of randomness, so that no key can be guessed
/// from another.
std::string NewSessionKey();

}  // namespace PELQ
