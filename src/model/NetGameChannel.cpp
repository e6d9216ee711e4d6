/*
 * Carries the model's requests to the network layer, by way of the network manager or of one given
 * channel. Both ways wrap the handler in Forward and pass the network's own answer back to the
 * caller.
 */
#include "model/NetGameChannel.h"

#include <utility>

#include "net/HTTPManager.h"
#include "net/NetManager.h"

namespace PELQ {

namespace {

/// The network hands its handlers the packet by value; the model's take it by reference.
HttpHandler Forward(HttpChannel::HttpHandler handler) {
    return [handler = std::move(handler)](Packet packet, bool success) {
        // The local copy keeps the handler and its captures alive during the call, even if the
        // handler causes this closure to be destroyed.
        const HttpChannel::HttpHandler callback = handler;
        if (callback) callback(packet, success);
    };
}

}  // namespace

HttpChannel& HttpChannel::Game() {
    static NetGameChannel network;
    // The plugged channel is asked for on every call, so plugging takes effect at once; callers
    // should not keep the reference across a change.
    return game_ ? *game_ : network;
}

bool NetGameChannel::SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                              bool mask) {
    return NetManager::Instance().SendHttp(opcode, std::move(message), Forward(std::move(handler)), mask);
}

bool NetGameChannel::sending() const {
    return NetManager::Instance().httpManager().sending();
}

bool NetHttpChannel::SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                              bool /*mask*/) {
    return httpManager_.Send(opcode, std::move(message), true, Forward(std::move(handler)));
}

bool NetHttpChannel::sending() const {
    return httpManager_.sending();
}

}  // namespace PELQ
