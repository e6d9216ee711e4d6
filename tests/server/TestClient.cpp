/*
 * Plays one device against the server: it frames a message, posts it and turns the answer back
 * into a message. Enter comes first in a session, because it collects the keys and ids that Frame
 * writes into later headers. Requests go straight to the entry point until OverLoopback sets up an
 * HTTP client. A refusal is kept for the caller to read, while a failed transport or an unreadable
 * answer throws.
 */
#include "tests/server/TestClient.h"

#include <algorithm>
#include <stdexcept>

#include <httplib.h>

#include "protocol/OpDefine.h"
#include "protocol/PBConvert.h"
#include "protocol/PacketBundle.h"

namespace test {

using PELQ::Bytes;
using PELQ::OpDefine;
using PELQ::PacketBundle;

Bytes TestClient::Frame(int opcode, const google::protobuf::MessageLite& message) const {
    const Bytes body = PELQ::PBConvert::toBytes(opcode, message);
    // The opcode decides how long the header is. Length and opcode take bytes 0 to 7, and the
    // length counts the body alone. Longer headers add the server id at 8, and the full one adds
    // the player id at 12 and the keys from 20 on.
    const std::size_t header = PacketBundle::HeaderSize(opcode);
    Bytes frame(header + body.size(), 0);
    PELQ::BigEndian::WriteInt32(&frame[0], static_cast<std::int32_t>(body.size()));
    PELQ::BigEndian::WriteInt32(&frame[4], opcode);
    if (header >= PacketBundle::specialHeaderSize) PELQ::BigEndian::WriteInt32(&frame[8], serverId);
    if (header == PacketBundle::fullHeaderSize) {
        PELQ::BigEndian::WriteInt64(&frame[12], playerId);
        // At most 16 bytes are copied, so a long key cannot run into the field at 36. A shorter or
        // still empty key leaves the zeros of the new frame.
        std::copy_n(playerKey.begin(), std::min<std::size_t>(16, playerKey.size()), frame.begin() + 20);
        std::ranges::copy(std::string_view("abc123"), frame.begin() + 36);
        std::copy_n(accountKey.begin(), std::min<std::size_t>(16, accountKey.size()), frame.begin() + 42);
    }
    std::ranges::copy(body, frame.begin() + static_cast<std::ptrdiff_t>(header));
    return frame;
}

void TestClient::OverLoopback(const std::string& baseAddress) {
    // The base address ends in a slash, which is dropped because the request path brings its own.
    http_ = std::make_shared<httplib::Client>(baseAddress.substr(0, baseAddress.size() - 1));
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(10);
}

PELQ::EntryReply TestClient::PostBytes(PELQ::ByteView frame) {
    // Only this direct call passes on the peer address; over loopback the server sees the real
    // connection.
    if (!http_) return entry_.Post(clearance_, frame, peer);
    const auto answer =
        http_->Post("/entry/", {{"CLEARANCE", clearance_}},
                    std::string(reinterpret_cast<const char*>(frame.data()), frame.size()), "application/octet-stream");
    if (!answer) throw std::runtime_error("no answer over loopback: " + httplib::to_string(answer.error()));
    return {answer->status, PELQ::Bytes(answer->body.begin(), answer->body.end())};
}

bool TestClient::Post(int opcode, const google::protobuf::MessageLite& message, google::protobuf::MessageLite& reply) {
    const auto frame = Frame(opcode, message);
    const auto answer = PostBytes(frame);
    if (answer.status != 200) throw std::runtime_error("HTTP status " + std::to_string(answer.status));
    int replyOpcode = 0;
    std::shared_ptr<google::protobuf::MessageLite> body;
    if (!PacketBundle::ToObject(answer.body, replyOpcode, body) || !body) {
        throw std::runtime_error("not a reply frame");
    }
    // This comes before the class check, which would otherwise report a refusal as a reply of the
    // wrong class. The caller's reply stays untouched.
    if (replyOpcode == OpDefine::ErrorMessage) {
        error_ = dynamic_cast<pb::ErrorMessage&>(*body);
        return false;
    }
    // The merge below requires both messages to be of one type, so a mismatch is thrown here with
    // the name of what came.
    if (body->GetTypeName() != reply.GetTypeName()) throw std::runtime_error("a reply of " + body->GetTypeName());
    reply.CheckTypeAndMergeFrom(*body);
    return true;
}

std::string TestClient::Refusal(int opcode, const google::protobuf::MessageLite& message) {
    // Any answer but the error reply, whatever its class, fails the expectation.
    pb::ErrorMessage notExpected;
    if (Post(opcode, message, notExpected)) throw std::runtime_error("answered, not refused");
    return error_.code();
}

pb::SCBeginGame TestClient::Enter(int zone) {
    pb::CSCheckVersion check;
    check.set_appversion(14);
    check.set_funversion(5);
    Send<pb::SCCheckVersion>(OpDefine::CSCheckVersion, check);
    pb::CSLogin login;
    login.set_platformuid("android");
    login.set_authcode(name_);
    login.set_zoneid(zone);
    const auto loggedIn = Send<pb::SCLogin>(OpDefine::CSLogin, login);
    // Stored before the begin-game request is framed, since Frame reads these members. The zone is
    // the one the server answered, not the one asked for.
    accountKey = loggedIn.accountkey();
    serverId = loggedIn.zoneid();
    accountId = loggedIn.instaccount().id();
    pb::CSBeginGame begin;
    begin.set_accountuid(accountId);
    auto game = Send<pb::SCBeginGame>(OpDefine::CSBeginGame, begin);
    playerId = game.instplayer().id();
    playerKey = game.playerkey();
    return game;
}

}  // namespace test
