/*
 * Drives the TCP channel against a raw socket peer, so that a test decides exactly which bytes
 * arrive and when. Connect starts the controller, accepts on the peer and steps frames until the
 * channel is ready. What the peer writes then comes out through registered handlers or as a state
 * change, and both are seen only by stepping further frames. The last test exercises the queue on
 * its own between two threads.
 */
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/tcp/LockFreeQueue.h"
#include "net/tcp/SocketController.h"
#include "protocol/OpDefine.h"
#include "protocol/ReplyFrame.h"
#include "protocol/schema/Tcp.pb.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// A TCP peer on a free loopback port that takes one connection.
class LoopbackPeer {
public:
    // Port 0 is left in the address, so the system picks a free port; getsockname reads back which
    // one it was.
    LoopbackPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~LoopbackPeer() {
        if (peer_ >= 0) ::close(peer_);
        ::close(listener_);
    }

    // Blocks until a connection is there, so InitSocket has to be called first. An earlier
    // connection is closed, which lets one peer serve several connects in a row.
    void Accept() {
        if (peer_ >= 0) ::close(peer_);
        peer_ = ::accept(listener_, nullptr, nullptr);
    }
    // MSG_NOSIGNAL keeps a write to a closed connection from ending the test process with SIGPIPE.
    void Write(const std::string& bytes) const { ::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Hang() {
        ::close(peer_);
        // The reset keeps Accept and the destructor from closing the same descriptor twice.
        peer_ = -1;
    }
    // Blocks until count bytes are in; if the connection ends or fails earlier, the result is
    // shorter.
    std::string Read(std::size_t count) const {
        std::string bytes(count, '\0');
        std::size_t got = 0;
        while (got < count) {
            const auto n = ::recv(peer_, bytes.data() + got, count - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }

    int port = 0;

private:
    int listener_ = -1;
    int peer_ = -1;
};

std::string FrameOf(int opcode, const google::protobuf::MessageLite& message) {
    const auto frame = ReplyFrame::Build(opcode, message);
    return {frame.begin(), frame.end()};
}

class SocketControllerTest : public test::EngineFixture {
protected:
    SocketControllerTest() : controller(SocketController::AddSocketChannel(Scene(), "game")) {}
    ~SocketControllerTest() override { SocketController::CloseAll(); }

    void Connect() {
        controller.InitSocket("127.0.0.1", peer.port, 0, 1000);
        peer.Accept();
        ASSERT_TRUE(FramesUntil([&] { return controller.IsReady(); }));
    }
    template <class Condition>
    bool FramesUntil(Condition done) {
        // Gives up after 5000 frames with at least 1 ms between them, so a condition that never
        // holds fails the test instead of hanging it.
        for (int i = 0; i < 5000 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    LoopbackPeer peer;
    SocketController& controller;
};

TEST_F(SocketControllerTest, ReassemblesSplitAndJoinedFramesInOrder) {
    std::vector<int> results;
    controller.RegistReceiveHandler(OpDefine::SCLoginTcp, [&](int protoId, const auto& message) {
        EXPECT_EQ(protoId, OpDefine::SCLoginTcp);
        // The cast is to a reference, so a message of the wrong type throws instead of yielding a
        // null pointer.
        results.push_back(dynamic_cast<const pb::SCLoginTcp&>(*message).loginret());
    });
    Connect();
    EXPECT_EQ(SocketController::GetSocketController("game"), &controller);
    // Adding a channel under a name already in use returns the existing controller.
    EXPECT_EQ(&SocketController::AddSocketChannel(Scene(), "game"), &controller);

    std::string stream;
    for (int i = 1; i <= 4; ++i) {
        pb::SCLoginTcp reply;
        reply.set_loginret(i);
        stream += FrameOf(OpDefine::SCLoginTcp, reply);
    }
    pb::SGRegisterTcp unheard;
    unheard.set_registerret(9);
    // A message without a handler goes in front: it has to be consumed whole, or the four replies
    // behind it would not be read correctly.
    stream.insert(0, FrameOf(OpDefine::SGRegisterTcp, unheard));
    // Split inside the first length field, then inside a body, then the rest joined.
    peer.Write(stream.substr(0, 2));
    // The pause makes it likely that each piece arrives in a read of its own; without it TCP may
    // join them and the split goes untested.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peer.Write(stream.substr(2, 9));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peer.Write(stream.substr(11));
    ASSERT_TRUE(FramesUntil([&] { return results.size() == 4; }));
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3, 4}));

    pb::CSLoginTcp login;
    login.set_sessionkey("k");
    ASSERT_TRUE(controller.Send(OpDefine::CSLoginTcp, login));
    // The frame is 11 bytes long: four of length, four of opcode and three of protobuf for the
    // one-letter key.
    EXPECT_EQ(peer.Read(11), FrameOf(OpDefine::CSLoginTcp, login));
}

TEST_F(SocketControllerTest, AHostileLengthEndsTheConnectionWithAnError) {
    Connect();
    // Read as signed 32-bit numbers, high byte first, the lengths are -16 and 2147483647, so both
    // a negative and a huge value are tried.
    for (const char* length : {"\xFF\xFF\xFF\xF0", "\x7F\xFF\xFF\xFF"}) {
        // The first round uses the connection made above. Its error ends that connection, so the
        // second round needs a new one.
        if (controller.State() != SocketState::WORKING) {
            controller.InitSocket("127.0.0.1", peer.port, 0, 1000);
            peer.Accept();
            ASSERT_TRUE(FramesUntil([&] { return controller.IsReady(); }));
        }
        // Without this the second round could pass on the error logged by the first.
        log.Clear();
        // The explicit size 4 is needed because the opcode bytes begin with zeros, where a plain C
        // string would stop.
        peer.Write(std::string(length, 4) + std::string("\0\0\x4E\x21", 4));
        ASSERT_TRUE(FramesUntil([&] { return controller.State() == SocketState::ERROR; }));
        EXPECT_THAT(log.Errors(), Contains(HasSubstr("Exception happens in socket receive data. Exception ")));
    }
    pb::CSLoginTcp login;
    EXPECT_FALSE(controller.Send(OpDefine::CSLoginTcp, login));
}

TEST_F(SocketControllerTest, APeerThatHangsUpClosesAndARefusedConnectFails) {
    Connect();
    peer.Hang();
    // A hang-up by the peer ends in CLOSE, while a refused connect or a bad length ends in ERROR.
    ASSERT_TRUE(FramesUntil([&] { return controller.State() == SocketState::CLOSE; }));

    controller.InitSocket("127.0.0.1", 1, 0, 1000);
    ASSERT_TRUE(FramesUntil([&] { return controller.State() == SocketState::ERROR; }));
    EXPECT_THAT(log.Errors(), Contains("Socket connect Error"));
    // An explicit Close also clears the failed state and takes the channel back to NONE.
    controller.Close();
    EXPECT_EQ(controller.State(), SocketState::NONE);
}

TEST(LockFreeQueue, HandsEveryItemFromOneThreadToAnotherInOrder) {
    LockFreeQueue<int> queue;
    // An empty queue returns 0, the same as a stored 0 would, so the producer starts at 1 and the
    // consumer asks IsEmpty before it dequeues.
    EXPECT_EQ(queue.Dequeue(), 0) << "empty gives the empty value";
    constexpr int count = 5000;
    std::thread producer([&] {
        for (int i = 1; i <= count; ++i) queue.Enqueue(i);
    });
    int expected = 1;
    while (expected <= count) {
        if (queue.IsEmpty()) continue;
        ASSERT_EQ(queue.Dequeue(), expected);
        ++expected;
    }
    producer.join();
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
}  // namespace PELQ
