#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/HttpChannel.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/EntryPoint.h"
#include "tests/server/TestClient.h"

namespace test {

/// The game channel of a test: one request at a time, framed under the test client's session and answered by the
/// real server in this process when the test delivers, as the network manager hands replies out on a later frame.
class ServerChannel final : public PELQ::HttpChannel {
public:
    ServerChannel(PELQ::EntryPoint& entry, TestClient& client) : entry_(entry), client_(client) {}

    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override {
        if (pending_) return false;
        pending_ = std::make_unique<Request>(Request{opcode, std::move(message), std::move(handler), mask});
        ++sent;
        lastOpcode = opcode;
        return true;
    }
    bool sending() const override { return pending_ != nullptr; }

    /// Posts the request in flight to the server and hands its reply to the request's handler.
    bool Deliver() {
        if (!pending_) return false;
        const std::unique_ptr<Request> request = std::move(pending_);
        const bool through = letThrough > 0;
        if (through) --letThrough;
        if ((down || errorReply) && !through) refusedKinds.push_back(KindOf(*request));
        if (down && !through) {
            // The network is cut: the request fails without reaching the server.
            ++refused;
            request->handler(PELQ::Packet(0, nullptr), false);
            return true;
        }
        if (errorReply && !through) {
            // The server turns the request down as it does when its store fails, and nothing of it is kept.
            ++refused;
            auto error = std::make_shared<pb::ErrorMessage>();
            error->set_code("server_error");
            error->set_msg("服务器繁忙，请稍后再试");
            request->handler(PELQ::Packet(PELQ::OpDefine::ErrorMessage, std::move(error)), false);
            return true;
        }
        const auto answer = entry_.Post("CLOUDSTAIR", client_.Frame(request->opcode, *request->message));
        int replyOpcode = 0;
        std::shared_ptr<google::protobuf::MessageLite> body;
        if (answer.status != 200 || !PELQ::PacketBundle::ToObject(answer.body, replyOpcode, body) || !body) {
            throw std::runtime_error("the server gave no reply frame to opcode " + std::to_string(request->opcode));
        }
        const bool success = replyOpcode != PELQ::OpDefine::ErrorMessage;
        if (!success) ++refused;
        if (loseReply) {
            // The server did the work, but its answer never arrives.
            loseReply = false;
            request->handler(PELQ::Packet(0, nullptr), false);
            return true;
        }
        request->handler(PELQ::Packet(replyOpcode, body), success);
        return true;
    }

    /// Answers the request in flight with a failure without posting it, as a dropped connection does once the
    /// network layer has shown its box.
    bool Fail() {
        if (!pending_) return false;
        const std::unique_ptr<Request> request = std::move(pending_);
        ++refused;
        request->handler(PELQ::Packet(PELQ::OpDefine::ErrorMessage, nullptr), false);
        return true;
    }

    int sent = 0;
    int refused = 0;
    /// Requests fail as with the network cut.
    bool down = false;
    /// Requests are answered with the server's error reply without reaching it.
    bool errorReply = false;
    /// So many of the next requests reach the server and are answered, whether the network is down or not.
    int letThrough = 0;
    /// The next request reaches the server, and its answer is lost.
    bool loseReply = false;
    int lastOpcode = 0;
    /// What each request refused by `down` or `errorReply` was: its opcode, or for a state sync its action kind.
    std::vector<std::string> refusedKinds;

private:
    struct Request {
        int opcode;
        std::shared_ptr<google::protobuf::MessageLite> message;
        HttpHandler handler;
        bool mask;
    };

    static std::string KindOf(const Request& request) {
        if (request.opcode == PELQ::OpDefine::CSSyncInstData) {
            const auto& sync = static_cast<const pb::CSSyncInstData&>(*request.message);
            return "sync " + std::to_string(sync.cstype());
        }
        return "opcode " + std::to_string(request.opcode);
    }

    PELQ::EntryPoint& entry_;
    TestClient& client_;
    std::unique_ptr<Request> pending_;
};

}  // namespace test
