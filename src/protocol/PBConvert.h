#pragma once

#include <cstddef>
#include <memory>

#include <google/protobuf/message_lite.h>

#include "protocol/Bytes.h"
#include "protocol/ProtocolError.h"

namespace PELQ {

/// The message factory: turns a message into its body bytes, and a body into the message class of its opcode.
/// Messages are written by the wire rules of the schema: a scalar at its default is left out, lists are never
/// packed, and fields of numbers that a class does not know are kept with the message and written out again.
class PBConvert {
public:
    /// Encodes by the message's own class; the opcode is not consulted. Throws ProtocolError when the message is too
    /// large to encode.
    static Bytes toBytes(int opCode, const google::protobuf::MessageLite& obj);

    static std::shared_ptr<google::protobuf::MessageLite> toObject(int opCode, ByteView objectBytes);
    /// Decodes `count` bytes from `start` as the class of `opCode`, requests included. An opcode outside the table
    /// gives null without reading. Throws ProtocolError for a malformed body, or for a range outside the bytes.
    static std::shared_ptr<google::protobuf::MessageLite> toObject(int opCode, ByteView objectBytes, std::size_t start,
                                                                   std::size_t count);

    /// A new message of the opcode's class with every field at its default, or null outside the table.
    static std::shared_ptr<google::protobuf::MessageLite> Create(int opCode);

    /// A copy that shares nothing with `record`, made by encoding it and decoding the bytes, so that it holds what
    /// would reach the server, fields of unknown numbers included.
    template <class T>
    static T DeepCopy(const T& record) {
        T copy;
        if (!copy.ParseFromString(record.SerializeAsString())) {
            throw ProtocolError("a copy of " + record.GetTypeName() + " does not decode");
        }
        return copy;
    }
};

}  // namespace PELQ
