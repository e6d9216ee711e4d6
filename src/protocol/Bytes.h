#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace PELQ {

/// Raw bytes of a frame or a message body.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Frame integers are big-endian whatever the machine's own order. Callers make sure the bytes are there.
namespace BigEndian {

inline void WriteInt32(std::uint8_t* at, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 3; i >= 0; --i, bits >>= 8) at[i] = static_cast<std::uint8_t>(bits);
}

inline void WriteInt64(std::uint8_t* at, std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 7; i >= 0; --i, bits >>= 8) at[i] = static_cast<std::uint8_t>(bits);
}

inline std::int32_t ReadInt32(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | at[i];
    return static_cast<std::int32_t>(bits);
}

inline std::int64_t ReadInt64(const std::uint8_t* at) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | at[i];
    return static_cast<std::int64_t>(bits);
}

}  // namespace BigEndian
}  // namespace PELQ
