#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

/// Stands between the client and the game server on loopback and passes bytes both ways, so that a script can make
/// the network fail: while it is down every connection is cut and new ones are closed at once, and a lost reply's
/// request reaches the server but its reply breaks off after its head. A reply that never began would not do: an
/// HTTP client sends a request again on a fresh connection when a kept-alive one dies before any answer, and the
/// server answers that resend as it answered the request.
class NetFaultProxy {
public:
    /// Forwards to the host and port of `upstream`, an http address; throws std::runtime_error for anything else.
    explicit NetFaultProxy(const std::string& upstream);
    ~NetFaultProxy();
    NetFaultProxy(const NetFaultProxy&) = delete;
    NetFaultProxy& operator=(const NetFaultProxy&) = delete;

    /// The upstream address with the proxy's host and port in its place.
    const std::string& Address() const { return address_; }

    /// Down cuts every open connection before it returns, so that nothing the client sends afterwards gets through.
    void SetDown(bool down);
    /// The reply to the next request that the client sends ends its connection instead of reaching the client.
    /// Replies to requests sent before still come back.
    void LoseNextReply() { loseNextReply_ = true; }

private:
    void Serve();

    std::string upstreamHost_;
    std::string upstreamPort_;
    std::string address_;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> down_ = false;
    std::atomic<bool> loseNextReply_ = false;
    std::atomic<bool> stopping_ = false;
    /// The times the network was taken down, and how many of them the serving thread has carried out.
    std::mutex cutMutex_;
    std::condition_variable cutDone_;
    std::uint64_t cutsAsked_ = 0;
    std::uint64_t cutsMade_ = 0;
    std::thread thread_;
};
