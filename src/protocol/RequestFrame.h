#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/Bytes.h"

namespace google::protobuf {
class MessageLite;
}

namespace PELQ {

/// A request frame as the server reads it: the header fields that the opcode's header kind carries, and the decoded
/// body. Fields of a shorter header stay zero or empty; a key is its slot up to the first zero byte.
struct RequestFrame {
    int opcode = 0;
    std::size_t headerSize = 0;
    std::int32_t serverId = 0;
    std::int64_t playerId = 0;
    std::string playerKey;
    std::string randomKey;
    std::string accountLoginKey;
    /// Null for an opcode without a message class.
    std::shared_ptr<google::protobuf::MessageLite> body;

    /// Throws ProtocolError unless the bytes are exactly one request frame with a body of the opcode's class.
    static RequestFrame Read(ByteView frame);
};

}  // namespace PELQ
