/*
 * Encodes the body before anything else, because its length opens the frame and sets the buffer's
 * size, then fills in both header words and copies the body behind them.
 */
#include "protocol/ReplyFrame.h"

#include <algorithm>

#include "protocol/PBConvert.h"
#include "protocol/PacketBundle.h"

namespace PELQ {

Bytes ReplyFrame::Build(int opcode, const google::protobuf::MessageLite& message) {
    const Bytes body = PBConvert::toBytes(opcode, message);
    Bytes frame(PacketBundle::replyHeaderSize + body.size());
    BigEndian::WriteInt32(&frame[0], static_cast<std::int32_t>(body.size()));
    BigEndian::WriteInt32(&frame[4], opcode);
    std::ranges::copy(body, frame.begin() + PacketBundle::replyHeaderSize);
    return frame;
}

}  // namespace PELQ
