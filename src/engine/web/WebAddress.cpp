#include "engine/web/WebAddress.h"

#include <string>

#include "base/Strings.h"

namespace engine {

bool IsWebAddress(std::string_view url) {
    const std::string scheme = base::ToLower(url.substr(0, 8));
    const std::size_t host = scheme.starts_with("https://") ? 8 : scheme.starts_with("http://") ? 7 : 0;
    if (host == 0 || url.size() <= host || url[host] == '/') return false;
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    }
    return true;
}

}  // namespace engine
