#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "base/Checked.h"

namespace google::protobuf {
class MessageLite;
}

namespace PELQ {

/// One request or reply as a channel sees it: the opcode and the message that travels under it.
struct Packet {
    int nOpCode = 0;
    /// The request, or the decoded reply; null for an opcode without a message class.
    std::shared_ptr<google::protobuf::MessageLite> kBody;
    /// The request opened no wait mask.
    bool background = false;

    Packet() = default;
    Packet(int code, std::shared_ptr<google::protobuf::MessageLite> buff) : nOpCode(code), kBody(std::move(buff)) {}

    /// The body as the class that the caller expects. Throws base::MissingError when there is none or it is of
    /// another class, as a reply under a foreign opcode would be.
    template <class T>
    T& Body() const {
        auto* body = dynamic_cast<T*>(kBody.get());
        if (!body) base::ThrowMissing(typeid(T));
        return *body;
    }
};

}  // namespace PELQ
