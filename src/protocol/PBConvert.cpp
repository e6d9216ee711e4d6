#include "protocol/PBConvert.h"

#include <climits>
#include <mutex>
#include <string>

#include <fmt/format.h>
#include <google/protobuf/stubs/logging.h>

#include "base/Log.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Payment.pb.h"
#include "protocol/schema/SectBoss.pb.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Social.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "protocol/schema/Tcp.pb.h"

namespace PELQ {
namespace {

using google::protobuf::MessageLite;

// The library's own complaints (bad text in a string field, for one) belong in our log, not on the terminal alone.
void RouteLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        google::protobuf::SetLogHandler(
            [](google::protobuf::LogLevel level, const char* /*file*/, int /*line*/, const std::string& message) {
                if (level >= google::protobuf::LOGLEVEL_ERROR) {
                    base::LogError("Protocol Buffers: " + message);
                } else {
                    base::LogWarning("Protocol Buffers: " + message);
                }
            });
    });
}

}  // namespace

std::shared_ptr<MessageLite> PBConvert::Create(int opCode) {
    switch (opCode) {
#define CLOUDSTAIR_OPCODE_FACTORY(name, value) \
    case value: return std::make_shared<pb::name>();
        CLOUDSTAIR_OPCODES(CLOUDSTAIR_OPCODE_FACTORY)
#undef CLOUDSTAIR_OPCODE_FACTORY
        default: return nullptr;
    }
}

Bytes PBConvert::toBytes(int /*opCode*/, const MessageLite& obj) {
    RouteLibraryLog();
    const std::size_t size = obj.ByteSizeLong();
    if (size > INT_MAX) throw ProtocolError(obj.GetTypeName() + " is too large to encode");
    Bytes bytes(size);
    if (!obj.SerializeToArray(bytes.data(), static_cast<int>(size))) {
        throw ProtocolError(obj.GetTypeName() + " could not be encoded");
    }
    return bytes;
}

std::shared_ptr<MessageLite> PBConvert::toObject(int opCode, ByteView objectBytes) {
    return toObject(opCode, objectBytes, 0, objectBytes.size());
}

std::shared_ptr<MessageLite> PBConvert::toObject(int opCode, ByteView objectBytes, std::size_t start,
                                                 std::size_t count) {
    auto message = Create(opCode);
    if (!message) return nullptr;
    if (start > objectBytes.size() || count > objectBytes.size() - start || count > INT_MAX) {
        throw ProtocolError(fmt::format("a body of {} bytes at {} lies outside the {} bytes received", count, start,
                                        objectBytes.size()));
    }
    RouteLibraryLog();
    if (!message->ParseFromArray(objectBytes.data() + start, static_cast<int>(count))) {
        throw ProtocolError(fmt::format("the body of {} bytes is not a valid {}", count, OpName(opCode)));
    }
    return message;
}

}  // namespace PELQ
