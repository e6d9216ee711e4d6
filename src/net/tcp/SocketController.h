#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "net/tcp/SocketTool.h"
#include "protocol/Packet.h"

namespace engine {
class Scene;
}

namespace PELQ {

/// A named TCP message channel on a scene object of its own: it owns one connection, hands every received packet to
/// the handlers of its opcode once a frame on the main thread, and keeps a registry of channels by name.
class SocketController : public engine::Component {
public:
    using ReceiveHandler = std::function<void(int protoId, const std::shared_ptr<google::protobuf::MessageLite>& msg)>;
    /// Names one registered handler, to take it off again.
    using HandlerId = int;

    /// The registered controller of that name, or a new object of that name with a new controller.
    static SocketController& AddSocketChannel(engine::Scene& scene, const std::string& channelName);
    static SocketController* GetSocketController(const std::string& channelName);
    /// Closes every registered connection and empties the registry, as when the application quits.
    static void CloseAll();

    ~SocketController() override;

    /// Drops any old connection and starts connecting. The heartbeat is noted but sends nothing.
    void InitSocket(const std::string& address, int port, float autoBeatTime, int timeout);
    bool IsReady() const { return socketTool && socketTool->State() == SocketState::WORKING; }
    SocketState State() const { return socketTool ? socketTool->State() : SocketState::NONE; }
    bool HasInit() const { return hasInit; }
    void Reconnect();
    /// Drops the connection and every receive handler.
    void Close();
    bool Send(const Packet& packet);
    bool Send(int protoId, const google::protobuf::MessageLite& msg);

    HandlerId RegistReceiveHandler(int protoId, ReceiveHandler handler);
    void UnregistReceiveHandler(int protoId, HandlerId handler);
    static void DefaultHandler(int /*protoId*/, const std::shared_ptr<google::protobuf::MessageLite>& /*msg*/) {}

    bool autoHeartBeat = false;
    float autoBeatTime = 0;
    /// Game time of the last send or connect.
    double lastSendTime = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnQuit() override;

private:
    static inline std::map<std::string, engine::Ref<SocketController>> socketDict;

    bool hasInit = false;
    std::unique_ptr<SocketTool> socketTool;
    std::map<int, std::vector<std::pair<HandlerId, ReceiveHandler>>> receiveHandlers;
    HandlerId nextHandler_ = 0;
    bool registered_ = false;
};

}  // namespace PELQ
