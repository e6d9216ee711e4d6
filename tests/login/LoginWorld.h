#pragma once

#include <memory>
#include <string>

#include "base/Files.h"
#include "data/TableFileSource.h"
#include "engine/widgets/WebTextView.h"
#include "login/LoginComponents.h"
#include "login/LoginPage.h"
#include "login/LoginSeams.h"
#include "model/GrowFun.h"
#include "model/HttpChannel.h"
#include "model/ServerClock.h"
#include "net/ServerTimerTool.h"
#include "resources/download/VersionTool.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "server/GameServer.h"
#include "server/TableRules.h"
#include "tests/platform/PlatformWorld.h"
#include "ui/pages/UIPageManager.h"

namespace test {

/// The game channel of the network manager as the player model sends on it.
class GameChannel : public PELQ::HttpChannel {
public:
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override {
        return PELQ::NetManager::Instance().SendHttp(
            opcode, std::move(message), [handler](PELQ::Packet packet, bool success) { handler(packet, success); },
            mask);
    }
    bool sending() const override { return PELQ::NetManager::Instance().httpManager().sending(); }
};

/// The network's server clock as the player model reads it.
class NetServerClock : public PELQ::ServerClock {
public:
    base::DateTime CurrentTime() const override { return PELQ::ServerTimerTool::CurrentTime(); }
    base::DateTime ToLocalTime(std::int64_t millis) const override {
        return PELQ::ServerTimerTool::Java2CSTime(millis);
    }
    std::int64_t ToServerMillis(base::DateTime local) const override {
        return PELQ::ServerTimerTool::Cs2JavaTime(local);
    }
};

class CountingStages : public PELQ::LoginStages {
public:
    void GotoMainStage() override { ++mainStages; }
    void ReturnLogin() override { ++returns; }
    int mainStages = 0;
    int returns = 0;
};

/// The real server on loopback with the built tables, and the login plugged in as the client plugs it: the stage
/// changes are counted, the tables are read from the built content.
class LoginWorld : public PlatformWorld {
protected:
    LoginWorld()
        : rules(base::AssetFolder()),
          server(PELQ::GameServerOptions{folder.Path() / "server"}, rules, serverClock),
          tables(base::AssetFolder()) {
        PELQ::RegisterLoginComponents();
        PELQ::VersionTool::url = server.Start();
        PELQ::LoginPlugs::stages = &stages;
        PELQ::LoginPlugs::tables = &tables;
        PELQ::HttpChannel::PlugGame(&channel);
        PELQ::ServerClock::Plug(&serverTime);
    }
    ~LoginWorld() override {
        PELQ::HttpChannel::PlugGame(nullptr);
        PELQ::ServerClock::Plug(nullptr);
        PELQ::LoginPlugs::stages = nullptr;
        PELQ::LoginPlugs::tables = nullptr;
        PELQ::UIPageManager::Release();
        PELQ::GrowFun::Release();
    }

    PELQ::LoginPage& OpenLogin() {
        auto* page = dynamic_cast<PELQ::LoginPage*>(PELQ::UIPageManager::Instance().OpenPage("LoginPage", ""));
        if (!page) throw std::runtime_error("the login page did not open");
        return *page;
    }
    /// Frames with the game channel's dispatch until `done` holds.
    template <class Condition>
    bool Until(Condition done) {
        return OrderFramesUntil(done);
    }
    bool Waiting(PELQ::LoginPage& page) {
        return page.controller && page.controller->CurrentStateIs(PELQ::LoginStateEnum::Wait);
    }

    PELQ::EngineResources engineStore{*app, *templates};
    PELQ::AssetLoaderManager loader{engineStore, app->GetScene()};
    base::Clock serverClock;
    PELQ::TableRules rules;
    PELQ::GameServer server;
    PELQ::FolderTableSource tables;
    CountingStages stages;
    // The order matters: the loader outlives the pages it filled.
    GameChannel channel;
    NetServerClock serverTime;
};

}  // namespace test
