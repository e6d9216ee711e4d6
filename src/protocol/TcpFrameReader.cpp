/*
 * Runs two alternating steps over one buffer: the length, then the opcode and body. Feed copies no
 * more than the current step lacks, so a step never takes bytes of the next. A full step goes to
 * StartFrame or FinishFrame, which set the size of the step after it.
 */
#include "protocol/TcpFrameReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "protocol/PBConvert.h"
#include "protocol/ProtocolError.h"

namespace PELQ {

void TcpFrameReader::Clear() {
    buffer_.fill(0);
    readingLength_ = true;
    received_ = 0;
    required_ = lengthSize;
}

void TcpFrameReader::Feed(ByteView bytes, const std::function<void(Packet)>& deliver) {
    while (!bytes.empty()) {
        const std::size_t take = std::min(bytes.size(), Wanted());
        std::copy_n(bytes.begin(), take, buffer_.begin() + static_cast<std::ptrdiff_t>(received_));
        received_ += take;
        bytes = bytes.subspan(take);
        // The input ended inside a step; the next call goes on from received_.
        if (Wanted() > 0) return;
        if (readingLength_) {
            StartFrame();
        } else {
            FinishFrame(deliver);
        }
    }
}

void TcpFrameReader::StartFrame() {
    // The length comes from the peer: it is checked before it serves as a size.
    const std::int32_t length = BigEndian::ReadInt32(buffer_.data());
    if (length < 0 || static_cast<std::size_t>(length) > maxBodyLength) {
        Clear();
        throw ProtocolError(fmt::format("a frame declares a body of {} bytes; at most {} fit", length, maxBodyLength));
    }
    readingLength_ = false;
    received_ = 0;
    // A body of 10 bytes makes a step of 14; an empty body still waits for its 4 opcode bytes.
    required_ = opcodeSize + static_cast<std::size_t>(length);
}

void TcpFrameReader::FinishFrame(const std::function<void(Packet)>& deliver) {
    const int opcode = BigEndian::ReadInt32(buffer_.data());
    const std::size_t length = required_ - opcodeSize;
    std::shared_ptr<google::protobuf::MessageLite> body;
    try {
        body = PBConvert::toObject(opcode, buffer_, opcodeSize, length);
    } catch (...) {
        Clear();
        throw;
    }
    // The reader is back at a frame boundary before the callback runs, so it stays usable if
    // deliver throws.
    readingLength_ = true;
    received_ = 0;
    required_ = lengthSize;
    deliver(Packet(opcode, std::move(body)));
}

}  // namespace PELQ
