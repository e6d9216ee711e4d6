/*
 * Relays TCP bytes between loopback clients and one upstream host, with a single thread that polls
 * a wake pipe, the listener and both ends of each connection. The constructor splits the address,
 * opens the listener and the pipe and starts the thread, which alone owns the list of connections.
 * Other threads steer it through atomic flags, and a byte in the pipe ends its wait early. SetDown
 * also counts its requests under a mutex and waits until the thread reports the cut as made.
 */
#include "tools/drive/proxy/NetFaultProxy.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// One client connection and its connection to the server.
struct Pair {
    int client = -1;
    int server = -1;
    /// Its request is the one whose reply is lost.
    bool loseReply = false;
    /// What has come of that reply so far, while its head is not complete.
    std::string lostReply;
};

// Both descriptors become -1, so a second call does nothing and Serve can tell a finished pair by
// its client.
void Close(Pair& pair) {
    if (pair.client >= 0) ::close(pair.client);
    if (pair.server >= 0) ::close(pair.server);
    pair.client = pair.server = -1;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a peer that has gone into an error return, where SIGPIPE could end
        // the process. A call may take only part of the data, hence the loop.
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

/// Passes on the head of a lost reply once it is all there, then nothing more: true when the connection is to be cut.
bool PassHeadOnly(Pair& pair, const char* data, std::size_t size) {
    // The head can arrive in pieces, even with its closing blank line split between two reads, so
    // the search covers all that has come so far. Body bytes that came with the head are dropped.
    pair.lostReply.append(data, size);
    const std::size_t end = pair.lostReply.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    WriteAll(pair.client, pair.lostReply.data(), end + 4);
    return true;
}

int Connect(const std::string& host, const std::string& port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (addrinfo* entry = found; entry; entry = entry->ai_next) {
        fd = ::socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (fd < 0) continue;
        if (::connect(fd, entry->ai_addr, entry->ai_addrlen) == 0) break;
        ::close(fd);
        // Keeps a closed descriptor from being returned when the last address fails.
        fd = -1;
    }
    ::freeaddrinfo(found);
    if (fd >= 0) {
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    return fd;
}

}  // namespace

NetFaultProxy::NetFaultProxy(const std::string& upstream) {
    const std::string scheme = "http://";
    if (!upstream.starts_with(scheme)) {
        throw std::runtime_error("network faults need a server with an http address, not " + upstream);
    }
    const std::size_t hostStart = scheme.size();
    const std::size_t pathStart = upstream.find('/', hostStart);
    // Without a path, pathStart is npos and substr takes all that is left. After the scheme,
    // "localhost:8080/api" gives host localhost, port 8080 and path /api; without a colon the port
    // is 80.
    const std::string authority = upstream.substr(hostStart, pathStart - hostStart);
    const std::string path = pathStart == std::string::npos ? "/" : upstream.substr(pathStart);
    const std::size_t colon = authority.rfind(':');
    upstreamHost_ = colon == std::string::npos ? authority : authority.substr(0, colon);
    upstreamPort_ = colon == std::string::npos ? "80" : authority.substr(colon + 1);

    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one, which getsockname then writes back
    // here.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof local;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        if (listener_ >= 0) ::close(listener_);
        throw std::runtime_error("the network fault proxy cannot listen on loopback");
    }
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port)) + path;
    std::array<int, 2> wake{};
    if (::pipe(wake.data()) != 0) {
        ::close(listener_);
        throw std::runtime_error("the network fault proxy cannot make its pipe");
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    // Started last, since Serve reads the descriptors and the upstream host and port without a
    // lock.
    thread_ = std::thread([this] { Serve(); });
}

NetFaultProxy::~NetFaultProxy() {
    stopping_ = true;
    const char byte = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &byte, 1);
    // The descriptors may be closed only after the join, as Serve uses them until it returns.
    thread_.join();
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

void NetFaultProxy::SetDown(bool down) {
    down_ = down;
    if (!down) return;
    std::unique_lock lock(cutMutex_);
    const std::uint64_t asked = ++cutsAsked_;
    const char byte = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &byte, 1);
    // The wait releases the mutex, which Serve needs to report the cut. Calling this on the
    // serving thread would wait forever.
    cutDone_.wait(lock, [&] { return cutsMade_ >= asked; });
}

void NetFaultProxy::Serve() {
    std::vector<Pair> pairs;
    std::array<char, 64 * 1024> buffer{};
    while (!stopping_) {
        if (down_) {
            std::uint64_t asked = 0;
            {
                std::lock_guard lock(cutMutex_);
                // Read before the closing, so that a request arriving meanwhile is not reported as
                // done. If 3 is read and a fourth comes during the closing, cutsMade_ becomes 3
                // and the fourth caller waits for another pass.
                asked = cutsAsked_;
            }
            for (Pair& pair : pairs) Close(pair);
            pairs.clear();
            {
                std::lock_guard lock(cutMutex_);
                cutsMade_ = asked;
            }
            cutDone_.notify_all();
        }
        // Slots 0 and 1 are the pipe and the listener; pair n has its client at 2n + 2 and its
        // server at 2n + 3.
        std::vector<pollfd> watched{{wakeRead_, POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Pair& pair : pairs) {
            watched.push_back({pair.client, POLLIN, 0});
            watched.push_back({pair.server, POLLIN, 0});
        }
        // A short timeout lets a change to `down_` cut open connections soon.
        if (::poll(watched.data(), watched.size(), 20) < 0) continue;
        if (watched[0].revents & POLLIN) {
            char wakes[16];
            [[maybe_unused]] const ssize_t drained = ::read(wakeRead_, wakes, sizeof wakes);
        }
        if (watched[1].revents & POLLIN) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client >= 0) {
                const int server = down_ ? -1 : Connect(upstreamHost_, upstreamPort_);
                if (server < 0) {
                    ::close(client);
                } else {
                    const int on = 1;
                    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                    pairs.push_back({client, server});
                }
            }
        }
        // Bounded by watched, not pairs: a connection accepted in this pass has no poll result
        // yet. Closed pairs stay in place until after the loop, so the indices keep matching.
        for (std::size_t i = 0; i + 2 < watched.size(); i += 2) {
            Pair& pair = pairs[i / 2];
            // Taken down while waiting: what came meanwhile is not passed on.
            if (down_) {
                Close(pair);
                continue;
            }
            const short fromClient = watched[i + 2].revents;
            const short fromServer = watched[i + 3].revents;
            if (fromClient & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = ::recv(pair.client, buffer.data(), buffer.size(), 0);
                // The exchange lets one connection alone take the flag, and testing got first
                // keeps a closing connection from using it up.
                if (got > 0 && loseNextReply_.exchange(false)) pair.loseReply = true;
                if (got <= 0 || !WriteAll(pair.server, buffer.data(), static_cast<std::size_t>(got))) {
                    Close(pair);
                    continue;
                }
            }
            if (fromServer & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = ::recv(pair.server, buffer.data(), buffer.size(), 0);
                if (got <= 0) {
                    Close(pair);
                } else if (pair.loseReply) {
                    if (PassHeadOnly(pair, buffer.data(), static_cast<std::size_t>(got))) Close(pair);
                } else if (!WriteAll(pair.client, buffer.data(), static_cast<std::size_t>(got))) {
                    Close(pair);
                }
            }
        }
        std::erase_if(pairs, [](const Pair& pair) { return pair.client < 0; });
    }
    for (Pair& pair : pairs) Close(pair);
}
