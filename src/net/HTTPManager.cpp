/*
 * Carries one request at a time from Send to its reply handler. Send queues the packet with its
 * handler and gives the frame to the poster, which reports back through SessionCompleted, possibly
 * on another thread. That method only decodes and queues a result; Tick later takes it out and
 * runs the handler on its own caller's thread. The mutex guards the queues, and sendDatas and
 * handlers stay in step, with one entry for each result waiting plus each request in flight.
 */
#include "net/HTTPManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/PELQDebug.h"
#include "net/HttpUtil.h"
#include "net/NetManager.h"
#include "net/ReplyOpcode.h"
#include "net/VetraWebRequestUtil.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/schema/ErrorMessage.pb.h"

namespace PELQ {

namespace {

// The queue must not be empty; the caller holds the lock.
template <class T>
T TakeFront(std::deque<T>& queue) {
    T element = std::move(queue.front());
    queue.pop_front();
    return element;
}

}  // namespace

HTTPManager::HTTPManager(bool thread)
    : HTTPManager(thread ? std::unique_ptr<IHTTPUtil>(std::make_unique<HttpUtil>())
                         : std::unique_ptr<IHTTPUtil>(std::make_unique<VetraWebRequestUtil>())) {}

HTTPManager::HTTPManager(std::unique_ptr<IHTTPUtil> poster) : httpUtil(std::move(poster)) {}

HTTPManager::~HTTPManager() {
    *alive_ = false;
    // The poster goes first: from then on no completion can reach this channel.
    httpUtil.reset();
}

void HTTPManager::SetServerUrl(std::string url, std::string /*relativeUrl*/) {
    // Registers this channel as the receiver of the poster's completions.
    httpUtil->Init(std::move(url), this);
    const std::lock_guard lock(mutex_);
    sending_ = false;
}

bool HTTPManager::Send(int id, std::shared_ptr<google::protobuf::MessageLite> pbData, bool background,
                       HttpHandler successHandler) {
    Packet packet(id, std::move(pbData));
    packet.background = background;
    return Send(std::move(packet), std::move(successHandler));
}

bool HTTPManager::Send(Packet packet, HttpHandler handler) {
    // Both checks come before any state changes, so a throw leaves the channel as it was.
    if (!handler) throw std::invalid_argument("a request needs a reply handler");
    if (!packet.kBody) throw std::invalid_argument("a request needs a message");
    {
        const std::lock_guard lock(mutex_);
        // A finished request blocks the channel too until Tick has taken its result. Tick does so
        // before it runs the handler, so a handler may send the next request.
        if (sending_ || !results.empty()) {
            base::LogError("时机不对 sending:" + OpName(packet.nOpCode));
            return false;
        }
        // Marked before the poster starts: the threaded poster may complete before Send returns.
        sending_ = true;
        ++awaiting_;
        sendDatas.push_back(packet);
        handlers.push_back(handler);
    }
    Bytes frame;
    bool posted = false;
    try {
        // Runs without the lock, because a completion that arrives during the call needs the same
        // mutex.
        posted = PacketBundle::ToMsg(packet.nOpCode, *packet.kBody, frame) && httpUtil->Send(frame);
    } catch (...) {
        const std::lock_guard lock(mutex_);
        sending_ = false;
        --awaiting_;
        sendDatas.pop_back();
        handlers.pop_back();
        throw;
    }
    const std::lock_guard lock(mutex_);
    if (!posted) {
        sending_ = false;
        --awaiting_;
        sendDatas.pop_back();
        handlers.pop_back();
        return false;
    }
    m_kLastSendPacket = packet;
    m_dLastSendHandler = std::move(handler);
    m_arrLastSendPacket = std::move(frame);
    PELQDebug::Log("[PACKET] Tomsg :" + OpName(packet.nOpCode));
    return true;
}

// The caller must hold the mutex.
void HTTPManager::AddResult(NET_RESULT_TYPE result) {
    results.push_back(result);
}

// Every path past the first check adds exactly one result, which keeps the results matched with
// the queued requests.
void HTTPManager::SessionCompleted(bool success, ByteView data) {
    const std::lock_guard lock(mutex_);
    if (awaiting_ == 0) {
        base::LogError("Msg Error: a completion came with no request in flight");
        return;
    }
    // The request that this completion ends: the oldest one not yet completed.
    const int sentOpcode = sendDatas[results.size()].nOpCode;
    --awaiting_;
    sending_ = false;
    if (!success) {
        AddResult(NET_RESULT_TYPE::NET_ERROR_TIMEOUT);
        base::LogError("Msg Error: 网络底层错误");
        return;
    }
    try {
        int opcode = -1;
        std::shared_ptr<google::protobuf::MessageLite> message;
        if (!PacketBundle::ToObject(data, opcode, message)) {
            AddResult(NET_RESULT_TYPE::NET_ERROR_MSGFORMAT);
            return;
        }
        if (!IsAnswerTo(opcode, sentOpcode)) {
            AddResult(NET_RESULT_TYPE::NET_ERROR_TRANSLATE);
            base::LogError("Msg Error: 数据转换错误 a reply " + OpName(opcode) + " does not answer " +
                           OpName(sentOpcode));
            return;
        }
        PELQDebug::Log("Receive Packet is " + OpName(opcode));
        // Only a success has an entry in receivedDatas, and Tick takes one for a success only; the
        // two must stay paired.
        receivedDatas.emplace_back(opcode, std::move(message));
        AddResult(NET_RESULT_TYPE::NET_SUCCESS);
    } catch (const std::exception& error) {
        AddResult(NET_RESULT_TYPE::NET_ERROR_TRANSLATE);
        base::LogError(std::string("Msg Error: 数据转换错误 ") + error.what());
    }
}

void HTTPManager::Tick() {
    // A handler may destroy this object. The shared flag outlives it, and the loop reads the flag
    // before it touches a member again.
    const std::shared_ptr<bool> alive = alive_;
    httpUtil->CheckOverdue();
    while (*alive) {
        NET_RESULT_TYPE result{};
        Packet sent;
        Packet received;
        HttpHandler handler;
        {
            const std::lock_guard lock(mutex_);
            if (results.empty()) return;
            result = TakeFront(results);
            sent = TakeFront(sendDatas);
            handler = TakeFront(handlers);
            if (result == NET_RESULT_TYPE::NET_SUCCESS) received = TakeFront(receivedDatas);
        }
        // The mask goes before the handler runs, so a mask that the handler's next request puts up
        // is not removed.
        if (gameChannel_ && !sent.background) {
            PELQDebug::LogWarning("BoxManager.ClearNetMask()");
            NetManager::Screen().ClearNetMask();
        }
        if (result != NET_RESULT_TYPE::NET_SUCCESS) {
            HttpError(sent, handler, result);
            continue;
        }
        if (received.nOpCode != OpDefine::ErrorMessage) {
            handler(std::move(received), true);
            continue;
        }
        // An error message from the server arrives as a transport success, but the handler is told
        // false and gets the error packet instead of the answer.
        const auto& error = received.Body<pb::ErrorMessage>();
        base::LogError(error.code() + ":" + error.msg());
        // The error callback may also destroy the channel, in which case the reply handler is not
        // run.
        if (const auto onError = netErrorHandle) onError(error.code(), error.msg());
        if (!*alive) return;
        handler(std::move(received), false);
    }
}

// Hands the handler the request packet itself with false, so a handler must check the flag before
// reading the body as an answer. The handler comes last, as nothing may touch the object after it.
void HTTPManager::HttpError(const Packet& sent, const HttpHandler& handler, NET_RESULT_TYPE result) {
    {
        const std::lock_guard lock(mutex_);
        m_kLastSendPacket = sent;
        m_dLastSendHandler = handler;
    }
    switch (result) {
        case NET_RESULT_TYPE::NET_ERROR_TIMEOUT: base::LogError("Mask time over"); break;
        case NET_RESULT_TYPE::NET_ERROR_MSGFORMAT: base::LogError("Message Format Error: 底层传输协议格式异常"); break;
        default: base::LogError("Message Translate Error: 服务器通信协议异常！请检查通信协议是否为最新"); break;
    }
    handler(sent, false);
}

int HTTPManager::GetResultCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(results.size());
}

// Turns false when the request completes, which can be before its handler has run.
bool HTTPManager::sending() const {
    const std::lock_guard lock(mutex_);
    return sending_;
}

// Drops everything queued without calling the handlers. The count is cleared with the queues, so
// that SessionCompleted does not index into an empty sendDatas.
void HTTPManager::CleanCatch() {
    const std::lock_guard lock(mutex_);
    sendDatas.clear();
    receivedDatas.clear();
    handlers.clear();
    results.clear();
    awaiting_ = 0;
}

Packet HTTPManager::LastSendPacket() const {
    const std::lock_guard lock(mutex_);
    return m_kLastSendPacket;
}

}  // namespace PELQ
