/*
 * Runs one connection as a sequence of states on a worker thread: resolve, connect, then a poll
 * loop that both sends and receives. The main thread puts frames into the worker's outgoing queue
 * and wakes it through an eventfd; decoded packets come back through receivePackage, each queue
 * under its own mutex. The state is atomic and tells SendMessage whether frames are accepted.
 * Clear ends the thread, and Connect and the destructor both go through it, so at most one worker
 * runs per tool.
 */
#include "net/tcp/SocketTool.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/PELQDebug.h"
#include "protocol/ProtocolError.h"
#include "protocol/ReplyFrame.h"
#include "protocol/TcpFrameReader.h"

namespace PELQ {

/// The socket and what the worker thread shares with the main thread.
struct SocketTool::Worker {
    // Both descriptors use -1 for "not open". The tool and the thread share ownership of the
    // Worker, and the destructor closes what is still open when the last of them lets go.
    int socket = -1;
    int wake = -1;
    std::atomic<bool> stopping{false};
    std::mutex outMutex;
    std::deque<Bytes> outgoing;

    ~Worker() {
        if (socket >= 0) ::close(socket);
        if (wake >= 0) ::close(wake);
    }
    // Adds 1 to the eventfd's counter, which makes it readable and ends a poll in Wait. The result
    // can be ignored: a write refused because the counter is full means that the descriptor is
    // readable already.
    void Wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    }
    void CloseSocket() {
        if (socket < 0) return;
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        // Marks the socket as closed, so the destructor does not close the same number again after
        // the system has given it to another descriptor.
        socket = -1;
    }
};

namespace {

std::string SystemError(int number) {
    return std::strerror(number);
}

/// The IPv4 address of a dotted address or a host name.
std::optional<sockaddr_in> Resolve(const std::string& address, int port, std::string& error) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    // A dotted address is done here; anything else goes on to a name lookup.
    if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) == 1) return target;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int failure = ::getaddrinfo(address.c_str(), nullptr, &hints, &found); failure != 0) {
        error = ::gai_strerror(failure);
        return std::nullopt;
    }
    // Takes the first result and only its address: the lookup was given no service, so the port
    // set above must stay. The copy is made before the list is freed.
    target.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return target;
}

// Waits for the socket or the wake-up; false when the worker is to stop.
bool Wait(SocketTool::Worker& worker, short events, int timeoutMillis, short& revents) {
    // Watching both descriptors in one poll lets a new frame or a stop interrupt a wait for the
    // network. A time-out of -1 waits without limit.
    pollfd fds[2] = {{worker.socket, events, 0}, {worker.wake, POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMillis);
    if (fds[1].revents & POLLIN) {
        std::uint64_t count = 0;
        // Reading sets the counter back to zero; otherwise each later poll would return at once.
        [[maybe_unused]] const auto taken = ::read(worker.wake, &count, sizeof count);
    }
    // Zero stands for a time-out, a failed poll or a wake-up alone, so callers see no socket
    // event.
    revents = ready > 0 ? fds[0].revents : 0;
    return !worker.stopping;
}

}  // namespace

SocketTool::SocketTool(std::string name, std::string address, int port, int timeoutMillis)
    : name(std::move(name)),
      address(std::move(address)),
      port(port),
      sendTimeout(timeoutMillis),
      receiveTimeout(timeoutMillis) {}

SocketTool::~SocketTool() {
    Clear();
}

void SocketTool::Clear() {
    if (worker_) {
        // The order matters: the flag is set before the wake-up so that the woken thread sees it,
        // and the join comes before the queue and state are reset so that the worker can no longer
        // change either. It must not run on the worker thread, which cannot join itself.
        worker_->stopping = true;
        worker_->Wake();
    }
    if (thread_.joinable()) thread_.join();
    worker_.reset();
    {
        const std::lock_guard lock(queueMutex_);
        receivePackage.clear();
    }
    state_ = SocketState::CREATE;
}

void SocketTool::Connect() {
    Clear();
    auto worker = std::make_shared<Worker>();
    worker->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    worker->wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (worker->socket < 0 || worker->wake < 0) {
        state_ = SocketState::ERROR;
        base::LogError("Connect error,Exception " + SystemError(errno));
        return;
    }
    worker_ = worker;
    // Set before the thread starts, so it cannot overwrite a state that the thread has already
    // reached.
    state_ = SocketState::CONNECTING;
    thread_ = std::thread([this, worker] {
        const auto fail = [this, &worker](const std::string& line) {
            // During a stop nothing is logged and the state is left to Clear.
            if (worker->stopping) return;
            base::LogError(line);
            worker->CloseSocket();
            state_ = SocketState::ERROR;
        };

        std::string error;
        const auto target = Resolve(address, port, error);
        if (!target) return fail("Connect error,Exception " + error);
        // On a non-blocking socket, EINPROGRESS only means that the connect goes on in the
        // background; writability reports its end.
        if (::connect(worker->socket, reinterpret_cast<const sockaddr*>(&*target), sizeof *target) != 0 &&
            errno != EINPROGRESS) {
            return fail("Socket connect Error");
        }
        short revents = 0;
        if (!Wait(*worker, POLLOUT, sendTimeout > 0 ? sendTimeout : -1, revents)) return;
        int status = 0;
        socklen_t length = sizeof status;
        ::getsockopt(worker->socket, SOL_SOCKET, SO_ERROR, &status, &length);
        // A missing POLLOUT means the time ran out. A refused connect can also make the socket
        // writable, so SO_ERROR has to be 0 as well.
        if (!(revents & POLLOUT) || status != 0) return fail("Socket connect Error");
        state_ = SocketState::WORKING;

        TcpFrameReader reader;
        std::vector<std::uint8_t> buffer(TcpFrameReader::bufferSize);
        Bytes sendingNow;
        std::size_t sent = 0;
        auto sendStarted = std::chrono::steady_clock::now();
        const auto deliver = [this](Packet packet) {
            const std::lock_guard lock(queueMutex_);
            receivePackage.push_back(std::move(packet));
        };
        while (!worker->stopping) {
            // The next frame is taken only when the last one is fully sent, which keeps frames
            // whole and in order. The send time starts here, so waiting in the queue does not
            // count.
            if (sendingNow.empty()) {
                const std::lock_guard lock(worker->outMutex);
                if (!worker->outgoing.empty()) {
                    sendingNow = std::move(worker->outgoing.front());
                    worker->outgoing.pop_front();
                    sent = 0;
                    sendStarted = std::chrono::steady_clock::now();
                }
            }
            const bool writing = !sendingNow.empty();
            // POLLOUT is asked for only while writing, since an idle socket is nearly always
            // writable and poll would spin. The 100 ms limit lets the time-out check below run
            // even if the peer takes nothing: with a sendTimeout of 250, the frame fails at about
            // the third round, near 300 ms.
            if (!Wait(*worker, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), writing ? 100 : -1, revents)) {
                return;
            }
            // Hang-ups and errors also go to recv, which tells an orderly close (0) from a failure
            // (negative with errno).
            if (revents & (POLLIN | POLLHUP | POLLERR)) {
                const auto received = ::recv(worker->socket, buffer.data(), buffer.size(), 0);
                if (received == 0) {
                    PELQDebug::Log("remote close the socket");
                    worker->CloseSocket();
                    state_ = SocketState::CLOSE;
                    return;
                }
                if (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    return fail("Exception happens in socket receive data. Exception " + SystemError(errno));
                }
                if (received > 0) {
                    try {
                        // TCP keeps no message borders, so a read may hold part of a frame or
                        // several; one reader serves the whole connection.
                        reader.Feed(ByteView(buffer.data(), static_cast<std::size_t>(received)), deliver);
                    } catch (const ProtocolError& fault) {
                        return fail(std::string("Exception happens in socket receive data. Exception ") + fault.what());
                    }
                }
            }
            if (writing && (revents & POLLOUT)) {
                const auto written =
                    ::send(worker->socket, sendingNow.data() + sent, sendingNow.size() - sent, MSG_NOSIGNAL);
                if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    return fail("End send error " + SystemError(errno));
                }
                // The system may take only a part: if 3000 of 5000 bytes go out, the next round
                // sends the other 2000 from offset 3000.
                if (written > 0) sent += static_cast<std::size_t>(written);
                if (sent == sendingNow.size()) sendingNow.clear();
            }
            if (!sendingNow.empty() && sendTimeout > 0 &&
                std::chrono::steady_clock::now() - sendStarted > std::chrono::milliseconds(sendTimeout)) {
                return fail("End send error " + SystemError(ETIMEDOUT));
            }
        }
    });
}

bool SocketTool::SendMessage(int msgId, const google::protobuf::MessageLite& msg) {
    if (state_ != SocketState::WORKING) return false;
    if (!worker_) {
        base::LogError("SocketTool SendMessage, socket is null");
        return false;
    }
    // Built before the lock is taken, so an encoding failure leaves the queue untouched. True
    // means queued, not sent.
    Bytes frame = ReplyFrame::Build(msgId, msg);
    {
        const std::lock_guard lock(worker_->outMutex);
        worker_->outgoing.push_back(std::move(frame));
    }
    worker_->Wake();
    return true;
}

std::optional<Packet> SocketTool::CheckReceivePacket() {
    // Returns at once when nothing waits. Packets received before the peer closed can still be
    // taken until Clear.
    const std::lock_guard lock(queueMutex_);
    if (receivePackage.empty()) return std::nullopt;
    Packet packet = std::move(receivePackage.front());
    receivePackage.pop_front();
    return packet;
}

}  // namespace PELQ
