#include "server/BoundedHttpServer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace PELQ {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Duration(time_t seconds, time_t microseconds) {
    return std::chrono::milliseconds(seconds * 1000 + microseconds / 1000);
}

/// Waits until the socket is ready for `events`, the time runs out or the server stops: true only in the first case.
bool WaitFor(int sock, short events, int stopping, std::chrono::milliseconds time) {
    std::array<pollfd, 2> watched{pollfd{sock, events, 0}, pollfd{stopping, POLLIN, 0}};
    const auto until = Clock::now() + time;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return false;
        watched[0].revents = watched[1].revents = 0;
        const int ready = ::poll(watched.data(), watched.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || watched[1].revents != 0) return false;
        // A closed or broken peer is ready too: the read or write that follows finds out.
        return watched[0].revents != 0;
    }
}

void AddressOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                      service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host.data();
    port = std::atoi(service.data());
}

/// One connection's socket as the library reads and writes it, each request within its deadlines.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(int sock, int stopping, std::chrono::milliseconds eachRead, std::chrono::milliseconds eachWrite,
                  std::chrono::milliseconds requestTime)
        : sock_(sock), stopping_(stopping), eachRead_(eachRead), eachWrite_(eachWrite), requestTime_(requestTime) {}

    /// Whether bytes of a next request are read already.
    bool Buffered() const { return buffered_ < filled_; }

    /// Starts the deadline of a request whose first byte has come.
    void BeginRequest() {
        readUntil_ = Clock::now() + requestTime_;
        writing_ = false;
    }

    bool is_readable() const override {
        return Buffered() || WaitFor(sock_, POLLIN, stopping_, Within(readUntil_, eachRead_));
    }

    bool is_writable() const override {
        return WaitFor(sock_, POLLOUT, stopping_,
                       Within(writing_ ? writeUntil_ : Clock::now() + requestTime_, eachWrite_));
    }

    ssize_t read(char* ptr, size_t size) override {
        writing_ = false;
        if (buffered_ < filled_) {
            const std::size_t taken = std::min(size, filled_ - buffered_);
            std::memcpy(ptr, buffer_.data() + buffered_, taken);
            buffered_ += taken;
            return static_cast<ssize_t>(taken);
        }
        if (!is_readable()) return -1;
        if (size >= buffer_.size()) return Receive(ptr, size);
        const ssize_t received = Receive(buffer_.data(), buffer_.size());
        if (received <= 0) return received;
        filled_ = static_cast<std::size_t>(received);
        buffered_ = std::min(size, filled_);
        std::memcpy(ptr, buffer_.data(), buffered_);
        return static_cast<ssize_t>(buffered_);
    }

    /// Writes all or fails: the library takes a short count from some of its writes as the whole.
    ssize_t write(const char* ptr, size_t size) override {
        // Each stretch of writing, the answer or an interim "continue", has the deadline of its own.
        if (!writing_) {
            writing_ = true;
            writeUntil_ = Clock::now() + requestTime_;
        }
        std::size_t done = 0;
        while (done < size) {
            if (!is_writable()) return -1;
            const ssize_t sent = ::send(sock_, ptr + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
            if (sent > 0) done += static_cast<std::size_t>(sent);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            AddressOf(address, length, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            AddressOf(address, length, ip, port);
        }
    }

    socket_t socket() const override { return sock_; }

private:
    /// The time to wait: the step's own bound, cut to what the deadline leaves.
    static std::chrono::milliseconds Within(Clock::time_point deadline, std::chrono::milliseconds step) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        return std::min(step, left);
    }

    ssize_t Receive(char* into, std::size_t size) {
        for (;;) {
            const ssize_t received = ::recv(sock_, into, size, MSG_DONTWAIT);
            if (received < 0 && errno == EINTR) continue;
            return received;
        }
    }

    int sock_;
    int stopping_;
    std::chrono::milliseconds eachRead_;
    std::chrono::milliseconds eachWrite_;
    std::chrono::milliseconds requestTime_;
    Clock::time_point readUntil_;
    Clock::time_point writeUntil_;
    bool writing_ = false;
    std::array<char, 4096> buffer_{};
    std::size_t buffered_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace

BoundedHttpServer::BoundedHttpServer(std::chrono::milliseconds requestTime)
    : requestTime_(requestTime), stopping_(::eventfd(0, EFD_CLOEXEC)) {
    if (stopping_ < 0) throw std::runtime_error(std::string("cannot make an event: ") + std::strerror(errno));
}

BoundedHttpServer::~BoundedHttpServer() {
    ::close(stopping_);
}

void BoundedHttpServer::Stop() {
    const std::uint64_t one = 1;
    (void)::write(stopping_, &one, sizeof one);
    stop();
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    BoundedStream stream(sock, stopping_, Duration(read_timeout_sec_, read_timeout_usec_),
                         Duration(write_timeout_sec_, write_timeout_usec_), requestTime_);
    const auto idle = std::chrono::seconds(keep_alive_timeout_sec_);
    bool served = false;
    for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        // The next request, or nothing: an idle connection is closed.
        if (!stream.Buffered() && !WaitFor(sock, POLLIN, stopping_, idle)) break;
        stream.BeginRequest();
        bool closed = false;
        served = process_request(stream, left == 1, closed, nullptr);
        if (!served || closed) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace PELQ
