/*
 * Keeps channels findable by name and moves packets from each channel's SocketTool to the
 * registered handlers. OnCreated enters a controller in the registry and OnDestroyed takes it out,
 * while InitSocket creates the connection that Send and OnFrame use. Without a connection, Send
 * returns false and OnFrame does nothing.
 */
#include "net/tcp/SocketController.h"

#include "engine/frame/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace PELQ {

SocketController& SocketController::AddSocketChannel(engine::Scene& scene, const std::string& channelName) {
    if (SocketController* existing = GetSocketController(channelName)) return *existing;
    engine::GameObject& holder = scene.Create(channelName);
    scene.KeepAcrossLoads(holder);
    return holder.Add<SocketController>();
}

SocketController* SocketController::GetSocketController(const std::string& channelName) {
    const auto found = socketDict.find(channelName);
    return found == socketDict.end() ? nullptr : found->second.Get();
}

void SocketController::CloseAll() {
    const auto controllers = std::move(socketDict);
    // A moved-from map has no guaranteed content, so the clear makes the registry surely empty
    // before the connections close.
    socketDict.clear();
    for (const auto& [name, controller] : controllers) {
        if (SocketController* live = controller.Get()) {
            // Without this, destroying the object later would erase the entry that a newer channel
            // of the same name may have taken.
            live->registered_ = false;
            live->Close();
        }
    }
}

SocketController::~SocketController() = default;

void SocketController::OnCreated() {
    // A second object of the same name works, but the registry keeps the first.
    if (GetSocketController(Owner().Name())) return;
    socketDict[Owner().Name()] = engine::Ref<SocketController>(*this);
    registered_ = true;
}

void SocketController::OnDestroyed() {
    // A second object of the same name has the flag unset and so leaves the first one's entry
    // alone.
    if (registered_) socketDict.erase(Owner().Name());
    registered_ = false;
    socketTool.reset();
}

void SocketController::OnQuit() {
    CloseAll();
}

void SocketController::InitSocket(const std::string& address, int port, float beatTime, int timeout) {
    // The old tool's destructor joins its worker thread, so the old connection has ended before
    // the new one starts. Receive handlers stay, unlike in Close.
    socketTool.reset();
    autoBeatTime = beatTime;
    autoHeartBeat = beatTime != 0;
    socketTool = std::make_unique<SocketTool>(Owner().Name(), address, port, timeout);
    socketTool->Connect();
    lastSendTime = GetTime().Seconds();
    hasInit = true;
}

void SocketController::Reconnect() {
    if (socketTool) socketTool->Reconnect();
}

void SocketController::Close() {
    socketTool.reset();
    receiveHandlers.clear();
}

bool SocketController::Send(const Packet& packet) {
    if (!packet.kBody) return false;
    return Send(packet.nOpCode, *packet.kBody);
}

bool SocketController::Send(int protoId, const google::protobuf::MessageLite& msg) {
    if (!socketTool) return false;
    lastSendTime = GetTime().Seconds();
    return socketTool->SendMessage(protoId, msg);
}

SocketController::HandlerId SocketController::RegistReceiveHandler(int protoId, ReceiveHandler handler) {
    // Ids start at 1 and count across all opcodes, so an id is not shared by two opcodes of this
    // controller.
    const HandlerId id = ++nextHandler_;
    receiveHandlers[protoId].emplace_back(id, std::move(handler));
    return id;
}

void SocketController::UnregistReceiveHandler(int protoId, HandlerId handler) {
    const auto found = receiveHandlers.find(protoId);
    if (found == receiveHandlers.end()) return;
    std::erase_if(found->second, [handler](const auto& entry) { return entry.first == handler; });
    if (found->second.empty()) receiveHandlers.erase(found);
}

void SocketController::OnFrame() {
    // Empties the whole queue in one frame: three waiting packets are all handed out now. The tool
    // is tested again for each packet because a handler may call Close, which resets it.
    while (socketTool) {
        std::optional<Packet> packet = socketTool->CheckReceivePacket();
        if (!packet) return;
        const auto found = receiveHandlers.find(packet->nOpCode);
        if (found == receiveHandlers.end()) continue;
        // A handler may register, unregister or close while the packet is handed out.
        const auto handlers = found->second;
        // The loop runs over a copy, so a handler taken off during this packet still receives it,
        // and one added now starts with the next packet.
        for (const auto& [id, handler] : handlers) handler(packet->nOpCode, packet->kBody);
    }
}

}  // namespace PELQ
