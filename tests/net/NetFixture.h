#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <google/protobuf/message_lite.h>
#include <httplib.h>

#include "engine/frame/Application.h"
#include "engine/web/WebClient.h"
#include "net/NetEngine.h"
#include "net/NetManager.h"
#include "net/NetScreen.h"
#include "protocol/ReplyFrame.h"
#include "resources/download/VersionTool.h"
#include "tests/engine/support/EngineFixture.h"

namespace test {

/// A game server on a free loopback port whose answer to each post is up to the test.
class LoopbackGameServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackGameServer() {
        server_.set_tcp_nodelay(true);
        // One request a connection: a server that goes away never waits for an idle client.
        server_.set_keep_alive_max_count(1);
        server_.Post(R"(/zone/entry/)", [this](const httplib::Request& request, httplib::Response& response) {
            Handler answer;
            {
                const std::lock_guard lock(mutex_);
                requests.push_back(request);
                answer = answer_;
            }
            if (answer) answer(request, response);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackGameServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    std::string ZoneUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/zone/"; }

    void Answer(Handler answer) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    /// Answers every post with this reply frame.
    void Reply(int opcode, const google::protobuf::MessageLite& message) {
        const auto frame = PELQ::ReplyFrame::Build(opcode, message);
        Raw(std::string(frame.begin(), frame.end()));
    }
    void Raw(std::string body, int status = 200) {
        Answer([body, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/octet-stream");
        });
    }
    /// Holds every post until released.
    void Stall() {
        Answer([this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            response.set_content("late", "text/plain");
        });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }
    std::size_t Posts() const {
        const std::lock_guard lock(mutex_);
        return requests.size();
    }
    httplib::Request LastPost() const {
        const std::lock_guard lock(mutex_);
        return requests.back();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::vector<httplib::Request> requests;
    Handler answer_;
};

/// The wait mask and the error box as the network sees them.
class RecordingScreen : public PELQ::NetScreen {
public:
    struct Box {
        std::string buttonText;
        std::string content;
        std::function<void(bool)> callback;
    };
    void CreateNetMask() override { ++masksOpened; }
    void ClearNetMask() override { ++masksCleared; }
    void CreatNetError(std::string_view buttonText, std::string_view content,
                       std::function<void(bool)> callback) override {
        boxes.push_back({std::string(buttonText), std::string(content), std::move(callback)});
    }
    /// Presses the one button of the last box.
    void Press() {
        auto callback = boxes.back().callback;
        if (callback) callback(true);
    }

    int masksOpened = 0;
    int masksCleared = 0;
    std::vector<Box> boxes;
};

class CountingLoginReturn : public PELQ::LoginReturn {
public:
    void ReturnLogin() override { ++returns; }
    int returns = 0;
};

/// Hands out the web client's finished requests at the start of every frame.
struct WebPump : engine::FramePump {
    explicit WebPump(engine::WebClient& web) : web(web) {}
    void Pump() override { web.Poll(); }
    engine::WebClient& web;
};

/// An application in the stepped mode whose web client is pumped each frame, with the network bound to it and a
/// recording screen plugged in.
class NetFixture : public EngineFixture {
protected:
    NetFixture() {
        App().AddPump(pump);
        PELQ::NetEngine::Bind(&web, &Scene(), &clock);
        PELQ::NetManager::screen = &screen;
        PELQ::NetManager::loginReturn = &loginReturn;
    }
    ~NetFixture() override {
        PELQ::NetManager::Release();
        PELQ::NetManager::screen = nullptr;
        PELQ::NetManager::loginReturn = nullptr;
        PELQ::NetEngine::Bind(nullptr, nullptr, nullptr);
        PELQ::VersionTool::zoneUrl.clear();
        App().RemovePump(pump);
    }

    /// One frame with the game channel's fixed-step dispatch, and a moment for the loopback to answer.
    void Frame() {
        Step();
        PELQ::NetManager::Instance().NetTick(0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// Frames until `done` holds, for ten seconds of wall time at most.
    template <class Condition>
    bool FramesUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }

    LoopbackGameServer server;
    engine::WebClient web;
    WebPump pump{web};
    RecordingScreen screen;
    CountingLoginReturn loginReturn;
};

}  // namespace test
