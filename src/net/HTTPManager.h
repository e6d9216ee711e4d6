#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "net/IHTTPUtil.h"
#include "protocol/Bytes.h"
#include "protocol/Packet.h"

namespace PELQ {

/// The reply handler: on success the reply; on a server error the reply, whose body is an ErrorMessage; on any other
/// failure the packet that was sent.
using HttpHandler = std::function<void(Packet receiveData, bool bSuccess)>;

/// One HTTP request channel to the game server. It frames a message, hands the frame to its poster, collects the
/// poster's completion, decodes the reply, and calls the request's handler exactly once when its owner ticks it. It
/// carries one request at a time and refuses a second one instead of queuing it.
///
/// Completions may arrive on another thread (the threaded poster); every queue and flag is guarded, and handlers run
/// outside the lock on the thread that ticks.
class HTTPManager {
public:
    enum class NET_RESULT_TYPE {
        NET_SUCCESS = 0,
        /// No answer, an HTTP status other than 200, or no complete answer in time.
        NET_ERROR_TIMEOUT = 1,
        /// The answer was not a complete reply frame.
        NET_ERROR_MSGFORMAT = 2,
        /// The reply did not decode, or it answers another request.
        NET_ERROR_TRANSLATE = 3,
    };

    /// `thread` true posts through the threaded poster, whose completions come on another thread (the load-test
    /// robots); false through the engine's web client on the main thread.
    explicit HTTPManager(bool thread);
    /// With a poster of the caller's own.
    explicit HTTPManager(std::unique_ptr<IHTTPUtil> poster);
    ~HTTPManager();
    HTTPManager(const HTTPManager&) = delete;
    HTTPManager& operator=(const HTTPManager&) = delete;

    /// Points the poster at `url` and clears the in-flight flag; `relativeUrl` is not used. A request in flight goes
    /// on and still completes.
    void SetServerUrl(std::string url, std::string relativeUrl);

    /// Frames and posts one request. False, without queuing anything or ever calling the handler, while a request is
    /// in flight or waits for dispatch, or when the poster refuses. Throws std::invalid_argument for an empty handler
    /// or body.
    bool Send(int id, std::shared_ptr<google::protobuf::MessageLite> pbData, bool background,
              HttpHandler successHandler);
    bool Send(Packet packet, HttpHandler handler);

    /// The poster's completion, once per accepted request, on any thread.
    void SessionCompleted(bool success, ByteView data);

    /// Hands every completed request to its handler, oldest first. A handler may send again on this channel, or drop
    /// the channel altogether.
    void Tick();

    int GetResultCount() const;
    bool sending() const;
    /// Forgets every queued request and reply; their handlers are never called.
    void CleanCatch();

    /// Called with the code and text of each server error reply, before its handler. Only the game channel sets it.
    std::function<void(std::string code, std::string msg)> netErrorHandle;

    /// Makes this the game channel, whose dispatch clears the wait mask of a request that locked the screen.
    void MarkGameChannel() { gameChannel_ = true; }

    /// The last accepted request, its frame and handler; also set again when a failure is dispatched.
    Packet LastSendPacket() const;

private:
    void HttpError(const Packet& sent, const HttpHandler& handler, NET_RESULT_TYPE result);
    void AddResult(NET_RESULT_TYPE result);

    mutable std::mutex mutex_;
    std::deque<Packet> sendDatas;
    std::deque<Packet> receivedDatas;
    std::deque<HttpHandler> handlers;
    std::deque<NET_RESULT_TYPE> results;
    /// Accepted requests whose completion has not come yet.
    std::size_t awaiting_ = 0;
    bool sending_ = false;
    bool gameChannel_ = false;
    Packet m_kLastSendPacket;
    Bytes m_arrLastSendPacket;
    HttpHandler m_dLastSendHandler;
    std::unique_ptr<IHTTPUtil> httpUtil;
    /// Falls to false when the channel is destroyed, which a handler may do in the middle of a dispatch.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace PELQ
