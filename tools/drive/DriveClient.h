#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/headless/DriveScript.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "platform/SystemBrowser.h"
#include "server/GameServer.h"
#include "server/TableRules.h"
#include "startup/GameClient.h"
#include "tools/drive/NetFaultProxy.h"

/// The real client in the stepped mode, without a window, against a real server over loopback: a local one in a
/// fresh folder of its own, started in this process on the client's clock, unless an address is given. Every request
/// passes a fault proxy, so that scripts can cut the network.
///
/// Its own commands:
/// - `server restart`: stops the local server and starts it again on the same folder and port;
/// - `server set NAME VALUE`: writes one entry of the local server's settings file, then restarts it;
/// - `server publish TABLE KEY VALUE`: offers a download of the data table file TABLE (`dict_system_language.txt`)
///   in which the row whose first cell is KEY has VALUE in its second; the other kinds offer nothing new;
/// - `store paid|failed|canceled|silent`: how the desktop store answers the next purchases;
/// - `pay ID`: opens an order of recharge item ID on the server, as the recharge page does, pays it and steps until
///   the store has answered;
/// - `await-grant`: steps until a verified order's grant is on its way, then lets the server answer it while no frame
///   runs, so that a `restart` next kills the client with the grant made but its answer unread;
/// - `refute-secrets`: no log line of the run and no file of the profile holds a session key, the account's password
///   or a store receipt;
/// - `return-to-login`: tears the client down to a fresh login, as the button of the error box does;
/// - `opened URL`: the last address that the client asked the system browser to open was URL. No browser starts;
/// - `action TYPE PARAM...`: runs a jump-to action as a table row names it (`action battle_chapter 1006` queues that
///   chapter's first fight in the secret realm, as a task's or a module's prompt does), so that a script reaches what
///   the pages of later features would.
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

    engine::Application& Restart() override;
    void MoveCalendar(double seconds) override;
    void SetNet(NetFault fault) override;
    bool Run(std::string_view command, std::string_view argument) override;

private:
    std::unique_ptr<PELQ::GameClient> MakeClient();
    void StartServer();
    void RestartServer();
    void SetServerSetting(std::string_view argument);
    void PublishTable(std::string_view argument);
    void WriteServerSetting(const std::string& name, std::string_view value);
    void Pay(std::string_view rechargeId);
    void AwaitGrant();
    void RememberSecrets();
    void RefuteSecrets();
    void RunAction(std::string_view argument);
    /// Steps the client until `done` holds; throws after 300 game seconds.
    void StepUntil(const std::function<bool()>& done, std::string_view what);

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
    int serverPort_ = 0;
    /// The proxy's address, which the local server announces as its zone's.
    std::string announcedAddress_;
    /// Every line logged in this run, and the secrets that it must not show, for `refute-secrets`.
    std::vector<std::string> logged_;
    std::mutex loggedMutex_;
    base::LogListener listener_;
    std::vector<std::string> secrets_;
    std::vector<std::string> receipts_;
    /// Records the addresses that the client opens instead of starting a browser.
    class Browser final : public PELQ::SystemBrowser {
    public:
        void Open(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    } browser_;
};
