#pragma once

#include "protocol/Bytes.h"

namespace google::protobuf {
class MessageLite;
}

namespace PELQ {

/// The frame without a header: body length and opcode, big-endian, then the body. The server answers every request
/// with one, and the TCP channel frames both directions this way. The client reads it with `PacketBundle::ToObject`.
class ReplyFrame {
public:
    /// Throws ProtocolError when the message cannot be encoded.
    static Bytes Build(int opcode, const google::protobuf::MessageLite& message);
};

}  // namespace PELQ
