#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "protocol/Bytes.h"
#include "protocol/Packet.h"

namespace PELQ {

/// Reassembles the frames of the TCP channel from the bytes as its socket delivers them, whether a frame comes split
/// over several reads or several frames come joined in one. Each frame is a 4-byte length, read first, then the
/// opcode and the body, read into a fixed buffer. It is the socket-free part of the channel's receiving.
class TcpFrameReader {
public:
    static constexpr std::size_t bufferSize = 8092;
    static constexpr std::size_t lengthSize = 4;
    static constexpr std::size_t opcodeSize = 4;
    /// The longest body whose opcode and bytes still fit the buffer.
    static constexpr std::size_t maxBodyLength = bufferSize - opcodeSize;

    /// Takes all of `bytes` and hands each frame that they complete to `deliver`, in order, as a packet of the opcode
    /// and its decoded message (null for an opcode without a class). Throws ProtocolError for a negative length, a
    /// frame that does not fit the buffer, or a body that does not decode; frames completed before the fault have
    /// been delivered, the reader is empty again, and the rest of `bytes` is dropped.
    void Feed(ByteView bytes, const std::function<void(Packet)>& deliver);

    /// Bytes still missing for the current step: the length, or the opcode and body.
    std::size_t Wanted() const { return required_ - received_; }
    /// Bytes of an unfinished frame are held.
    bool Partial() const { return !readingLength_ || received_ > 0; }

    /// Forgets an unfinished frame and zeroes the buffer.
    void Clear();

private:
    void StartFrame();
    void FinishFrame(const std::function<void(Packet)>& deliver);

    std::array<std::uint8_t, bufferSize> buffer_{};
    bool readingLength_ = true;
    std::size_t received_ = 0;
    std::size_t required_ = lengthSize;
};

}  // namespace PELQ
