#pragma once

#include <array>
#include <cstdint>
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
#include "tools/drive/PropWatch.h"
#include "tools/drive/proxy/NetFaultProxy.h"

class DriverLink;
class SecondClient;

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
///   the pages of later features would;
/// - `server grant [--player NAME] WHAT ...`: writes a grant into the local server's store (the kinds are those of
///   `ServerGrants`) for the current client's player (the last one logged in, while it is logged out), or the one
///   named. A logged-in client sees it only at a new login, mails aside: until a `restart` or `return-to-login`, a
///   command that reads its screen fails, and so does `client`, as a client left goes on syncing what it holds;
/// - `watch PROP`: from now on, until the next restart, records each change of the total of the player prop PROP that
///   the client holds, frame by frame; every answer applied changes it in a frame of its own;
/// - `rises PROP AMOUNT TIMES`: of the changes recorded since `watch PROP`, exactly TIMES were rises by AMOUNT;
/// - `agree PROP`: steps until the client holds the total of PROP that the server keeps, with no request on its way;
///   the idle fights' syncs come and go, so a client that stays apart fails after 300 s;
/// - `state time-scale|music|clip VALUE`: the game clock's scale, or the volume that the music or the effects play
///   at, is VALUE (to within 0.01);
/// - `client first|second`: which of two clients, each with its own profile, proxy and player, the commands drive.
///   Both run side by side, on the one clock against the one server: the one not driven goes on with its frames,
///   its tick pulls and its idle fights. The second starts at its login page when first taken; it runs in a process
///   of its own (`SecondClient`), as the client's managers are one a process.
class DriveClient final : public engine::ClientControl {
public:
    struct Options {
        /// Empty: a fresh folder that goes with the run.
        std::filesystem::path profile;
        /// Empty: a local server of its own.
        std::string server;
        int width = 640;
        int height = 1136;
        /// Where the picture of a failure of the second client goes.
        std::filesystem::path failurePicture;
        /// The folder of pictures of every page (`PagePictures`) that the second client fills too; none when empty.
        std::filesystem::path pagePictures;
        /// Set for a script's second client, run by the driver in a process of its own: it reaches the server as
        /// given, through the proxy that the driver keeps for it, logs in under a name of its own and hands its frames
        /// on through the link.
        DriverLink* link = nullptr;
    };

    explicit DriveClient(const Options& options);
    ~DriveClient() override;

    engine::Application& App() override { return client_->App(); }
    const std::filesystem::path& Profile() const { return seats_[seat_].profile; }

    engine::Application& Restart() override;
    void MoveCalendar(double seconds) override;
    void SetNet(NetFault fault) override;
    void BeforeCommand(std::string_view command) override;
    void BeforeInput(const engine::InputEvent& event) override;
    void AfterFrame() override;
    bool Run(std::string_view command, std::string_view argument) override;
    bool Forward(std::string_view command, std::string_view argument) override;

    /// The second client's process: follows the driver over `socket` until it closes. Gives the exit status.
    static int Follow(int socket, Options options);

private:
    /// One of the script's clients: where its profile lies and the proxy it reaches the server through.
    struct Seat {
        std::optional<base::TemporaryFolder> ownProfile;
        std::filesystem::path profile;
        std::unique_ptr<NetFaultProxy> proxy;
        /// The server's address as the client is given it, ending in "/".
        std::string address;
        /// A grant that the seat's logged-in client has not seen.
        std::optional<std::string> unseenGrant;
    };

    /// Gives the seat its profile (a fresh one when `profile` is empty) and its proxy to the upstream server.
    void OpenSeat(Seat& seat, const std::filesystem::path& profile);
    void SwitchClient(std::string_view which);
    void Grant(std::string_view argument);
    void StartSecond();
    /// The player whom the seat's client is logged in as (the current seat's by default).
    std::optional<std::int64_t> LoggedInPlayer() const { return LoggedInPlayer(seat_); }
    std::optional<std::int64_t> LoggedInPlayer(std::size_t seat) const;
    void NoteLogin();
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
    void Rises(std::string_view argument);
    void Agree(std::string_view prop);
    void ExpectState(std::string_view argument);
    /// Steps the client until no request is on the game channel.
    void AwaitFreeChannel();
    /// Arms the proxy for a reply lost at a touch, if one is asked for.
    void ArmTouchLoss();
    /// Steps the client one frame, which the other client runs too.
    void Frame();
    /// Steps the client until `done` holds; throws after 300 game seconds.
    void StepUntil(const std::function<bool()>& done, std::string_view what);

    base::Clock& clock_;
    Options options_;
    std::array<Seat, 2> seats_;
    std::size_t seat_ = 0;
    /// The server that the seats' proxies forward to.
    std::string upstream_;
    std::optional<std::int64_t> lastPlayer_;
    /// The next touch, key, text or jump loses the reply to its request.
    bool loseAtTouch_ = false;
    /// The prop that `watch` follows.
    PropWatch watch_;
    /// The second client, once taken; and the lines that both clients' scripts keep (`answer`, `allow-error`).
    std::unique_ptr<SecondClient> second_;
    std::vector<std::string> sharedLines_;
    std::optional<base::TemporaryFolder> serverFolder_;
    std::unique_ptr<PELQ::TableRules> rules_;
    std::unique_ptr<PELQ::GameServer> server_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::FreeTypeTextEngine> fonts_;
    engine::PackedAssetStore assets_;
    std::unique_ptr<PELQ::GameClient> client_;
    int serverPort_ = 0;
    /// The current seat's proxy address, which the local server announces as its zone's.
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
