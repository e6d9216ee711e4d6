#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "protocol/Bytes.h"

namespace google::protobuf {
class MessageLite;
}

namespace PELQ {

/// One session value of the request header. The login flow writes it from the main thread while the load-test robots
/// read and write it from theirs, so every access is locked.
template <class T>
class SessionKey {
public:
    SessionKey& operator=(T value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
        return *this;
    }
    T Get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

/// Builds request frames from an opcode and a message, reads reply frames back, and keeps the session keys that the
/// full request header carries. A frame is a big-endian body length and opcode, a header whose size depends on the
/// opcode, then the body; a reply frame has no header.
class PacketBundle {
public:
    /// Opcodes framed with the simple header (length and opcode) and with the special one (plus the server id).
    static constexpr std::array<std::int32_t, 2> sim{20006, 20004};
    static constexpr std::array<std::int32_t, 1> spe{20010};

    static constexpr std::size_t simpleHeaderSize = 8;
    static constexpr std::size_t specialHeaderSize = 12;
    static constexpr std::size_t fullHeaderSize = 58;
    static constexpr std::size_t replyHeaderSize = 8;
    static constexpr std::size_t keySlotSize = 16;
    static constexpr std::size_t randomKeySize = 6;

    /// The session keys. Nothing clears them: a return to login keeps them until the next login replaces them.
    static inline SessionKey<std::string> m_sAccountLoginKey;
    static inline SessionKey<std::int32_t> m_nServerID;
    static inline SessionKey<std::int64_t> m_lPlayerID;
    static inline SessionKey<std::string> m_sPlayerKey;

    /// The request frame of one message; always true. An error of encoding passes to the caller.
    static bool ToMsg(int nOpCode, const google::protobuf::MessageLite& data, Bytes& msg);

    /// Reads one reply frame. False, with no message, for fewer than 8 bytes (opcode -1) or fewer body bytes than
    /// declared (opcode as read); bytes after the body are ignored. True otherwise, with a null message for an
    /// opcode without a class. Throws ProtocolError for a negative declared length or a body that does not decode.
    static bool ToObject(ByteView msg, int& nOpCode, std::shared_ptr<google::protobuf::MessageLite>& obj);

    /// The first four bytes as a big-endian int32. Throws ProtocolError for fewer than four.
    static int GetMsgLength(ByteView msg);

    /// A new random key for a full header: six letters and digits, never the one drawn before.
    static std::string m_s6RandomKey();

    /// The size of the request header that the opcode is framed with.
    static std::size_t HeaderSize(int nOpCode);

private:
    static bool IsSim(int nOpcode);
    static bool IsSpe(int nOpcode);
};

}  // namespace PELQ
