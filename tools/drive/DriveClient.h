#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/headless/DriveScript.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "server/GameServer.h"
#include "server/TableRules.h"
#include "startup/GameClient.h"
#include "tools/drive/NetFaultProxy.h"

/// The real client in the stepped mode, without a window, against a real server over loopback: a local one in a
/// fresh folder of its own, started in this process on the client's clock, unless an address is given. Every request
/// passes a fault proxy, so that scripts can cut the network.
class DriveClient final : public engine::ClientControl {
public:
    struct Options {
        /// Empty: a fresh folder that goes with the run.
        std::filesystem::path profile;
        /// Empty: a local server of its own.
        std::string server;
        int width = 640;
        int height = 1136;
    };

    explicit DriveClient(const Options& options);
    ~DriveClient() override;

    engine::Application& App() { return client_->App(); }
    const std::filesystem::path& Profile() const { return profile_; }

    engine::Application& Restart() override;
    void MoveCalendar(double seconds) override;
    void SetNet(NetFault fault) override;

private:
    std::unique_ptr<PELQ::GameClient> MakeClient();

    base::Clock& clock_;
    std::optional<base::TemporaryFolder> ownProfile_;
    std::filesystem::path profile_;
    std::optional<base::TemporaryFolder> serverFolder_;
    std::unique_ptr<PELQ::TableRules> rules_;
    std::unique_ptr<PELQ::GameServer> server_;
    std::unique_ptr<NetFaultProxy> proxy_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::FreeTypeTextEngine> fonts_;
    engine::PackedAssetStore assets_;
    std::string serverAddress_;
    std::unique_ptr<PELQ::GameClient> client_;
};
