#pragma once

#include <string_view>

namespace engine {

/// Whether the address is one that the game may request or open: http or https, with a host, and without a blank or a
/// control character.
bool IsWebAddress(std::string_view url);

}  // namespace engine
