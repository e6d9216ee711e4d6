#pragma once

#include <chrono>

#include <httplib.h>

namespace PELQ {

/// The library's HTTP server with a deadline for each whole request. The library bounds each read and write on its
/// own, so a peer that sends a request, or takes its answer, a byte every few seconds would keep its connection and
/// its thread for as long as it likes. Here a request must arrive whole within `requestTime` of its first byte, and
/// every part of its answer be taken within `requestTime` of its first byte out; the connection is closed when it is
/// not. The wait for a kept-alive connection's next request sleeps until that request or the idle timeout comes, and
/// a stop wakes every connection at once.
class BoundedHttpServer final : public httplib::Server {
public:
    explicit BoundedHttpServer(std::chrono::milliseconds requestTime);
    ~BoundedHttpServer() override;
    BoundedHttpServer(const BoundedHttpServer&) = delete;
    BoundedHttpServer& operator=(const BoundedHttpServer&) = delete;

    /// Wakes every connection that waits, which then closes, and stops listening.
    void Stop();

private:
    bool process_and_close_socket(socket_t sock) override;

    std::chrono::milliseconds requestTime_;
    /// Readable once the server stops; every wait watches it.
    int stopping_;
};

}  // namespace PELQ
