#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Log.h"

namespace fuzz {

/// The input as text, and the log kept off standard error: bad input is logged on every run, and millions of lines
/// would slow the fuzzer to a crawl.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool quiet = [] {
        base::SetLogEcho(false);
        return true;
    }();
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
