#include <string>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tools/drive/proxy/NetFaultProxy.h"

namespace {

/// A socket that closes with the test.
struct Socket {
    explicit Socket(int fd) : fd(fd) {
        const timeval limit{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void Send(const std::string& text) const {
        ASSERT_EQ(::send(fd, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
    }
    /// What comes next, or empty when the other side has closed.
    std::string Receive() const {
        char buffer[64];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }

    int fd;
};

int Listen(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof local;
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    ::listen(fd, 4);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
    return fd;
}

int ConnectTo(const std::string& address) {
    // "http://127.0.0.1:PORT/..."
    const std::size_t colon = address.rfind(':');
    const int port = std::stoi(address.substr(colon + 1));
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
    return fd;
}

/// An answer as the game server sends it: a head that gives the body's length, then the body.
std::string Head(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
}

std::string Reply(const std::string& body) {
    return Head(body) + body;
}

/// What comes until `size` bytes have, or the other side closes.
std::string ReceiveUpTo(const Socket& socket, std::size_t size) {
    std::string all;
    while (all.size() < size) {
        const std::string part = socket.Receive();
        if (part.empty()) break;
        all += part;
    }
    return all;
}

}  // namespace

// A reply lost is that of the next request sent: the reply to one already on its way, which the game may have sent
// unasked just before, still comes back.
TEST(NetFaultProxyTest, TheLostReplyIsThatOfTheNextRequestNotOfOneAlreadySent) {
    int port = 0;
    const Socket listener(Listen(port));
    NetFaultProxy proxy("http://127.0.0.1:" + std::to_string(port) + "/game");

    const Socket earlier(ConnectTo(proxy.Address()));
    earlier.Send("earlier");
    const Socket earlierAtServer(::accept(listener.fd, nullptr, nullptr));
    ASSERT_EQ(earlierAtServer.Receive(), "earlier");

    proxy.LoseNextReply();
    const Socket next(ConnectTo(proxy.Address()));
    next.Send("next");
    const Socket nextAtServer(::accept(listener.fd, nullptr, nullptr));
    ASSERT_EQ(nextAtServer.Receive(), "next");

    earlierAtServer.Send(Reply("reply to earlier"));
    EXPECT_EQ(ReceiveUpTo(earlier, Reply("reply to earlier").size()), Reply("reply to earlier"));
    // Its head comes through and the rest does not: a client that has had no byte of an answer on a kept-alive
    // connection would send the request again on a fresh one, and hear the server's answer to that.
    nextAtServer.Send(Reply("reply to next"));
    EXPECT_EQ(ReceiveUpTo(next, Reply("reply to next").size()), Head("reply to next"))
        << "the reply to the request sent after the loss was asked for is lost";

    // The loss was used up: a later request is answered.
    const Socket later(ConnectTo(proxy.Address()));
    later.Send("later");
    const Socket laterAtServer(::accept(listener.fd, nullptr, nullptr));
    ASSERT_EQ(laterAtServer.Receive(), "later");
    laterAtServer.Send(Reply("reply to later"));
    EXPECT_EQ(ReceiveUpTo(later, Reply("reply to later").size()), Reply("reply to later"));
}

// Down holds from the moment it is asked: what the client sends next on a connection that was open never reaches the
// server, however soon it comes.
TEST(NetFaultProxyTest, DownCutsOpenConnectionsBeforeTheNextRequestGoesOut) {
    int port = 0;
    const Socket listener(Listen(port));
    NetFaultProxy proxy("http://127.0.0.1:" + std::to_string(port) + "/game");
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        proxy.SetDown(false);
        const Socket client(ConnectTo(proxy.Address()));
        client.Send("before");
        const Socket atServer(::accept(listener.fd, nullptr, nullptr));
        ASSERT_EQ(atServer.Receive(), "before");
        proxy.SetDown(true);
        ::send(client.fd, "after", 5, MSG_NOSIGNAL);
        EXPECT_EQ(atServer.Receive(), "");
        EXPECT_EQ(client.Receive(), "");
    }
}
