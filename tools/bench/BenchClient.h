#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/headless/DriveScript.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "server/GameServer.h"
#include "server/TableRules.h"
#include "startup/GameClient.h"
#include "tools/bench/FrameTap.h"
#include "tools/bench/ServerProcess.h"

namespace bench {

/// The real client in the stepped mode on an off-screen 720x1280 window with the software renderer, against a real
/// server, as the driver runs it: in this process on the same clock, or as a process of its own when what is measured
/// is this process itself. Its renderer is tapped, so that a measurement can leave out the rasterising or hand a
/// frame's quads to SDL itself.
class BenchClient final : public engine::ClientControl {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    enum class ServerPlace {
        /// On the client's stepped clock, so that its answers take no time of the frames measured.
        ThisProcess,
        /// As `./run` starts it, on the real clock, so that this process holds the client alone.
        OwnProcess,
    };

    enum class WindowPlace {
        OffScreen,
        /// A window on the display, as the player sees the game.
        OnScreen,
    };

    /// `mirror` is told of every texture the client makes.
    explicit BenchClient(FrameTap::TextureListener* mirror = nullptr, ServerPlace place = ServerPlace::ThisProcess,
                         WindowPlace window = WindowPlace::OffScreen);
    ~BenchClient() override;

    engine::Application& App() override { return client_->App(); }
    FrameTap& Tap() { return *tap_; }
    /// The renderer that the tap draws on.
    engine::Renderer& RealRenderer() { return window_->GetRenderer(); }
    const engine::PackedAssetStore& Assets() const { return assets_; }

    /// Runs a driving script; throws with its line when it fails.
    void Drive(std::string_view script);
    /// A new player through the login and setup onto the home screen.
    void ReachHome();
    /// Gives the player five more heroes with their skills and a lineup of six and a place in a sect, and starts the
    /// client again onto the home screen, where it fights the chapter's copies.
    void FieldSixHeroes();
    /// Puts a fight against the ladder's strongest opponent, six heroes too, before the chapter's fights, and steps
    /// until it is on the field.
    void StartSixAgainstSix();
    /// Whether the home screen's battle area is playing a fight.
    bool Fighting() const;

    engine::Application& Restart() override;
    void MoveCalendar(double seconds) override;
    void SetNet(NetFault) override;
    /// The bench's scripts use the engine's commands alone.
    bool Run(std::string_view, std::string_view) override { return false; }

private:
    std::unique_ptr<PELQ::GameClient> MakeClient();
    void StartServer();
    void StopServer();
    /// Calls `use` with the server's store: its own in this process, or the same file opened beside its process.
    template <class Use>
    auto WithStore(Use use);
    std::int64_t PlayerId();
    /// The first two places of the ladder.
    std::vector<std::pair<int, std::int64_t>> LadderTop();

    base::Clock& clock_;
    base::TemporaryFolder profile_;
    base::TemporaryFolder serverFolder_;
    std::unique_ptr<PELQ::TableRules> rules_;
    ServerPlace place_;
    std::unique_ptr<PELQ::GameServer> server_;
    std::unique_ptr<ServerProcess> serverProcess_;
    std::optional<std::int64_t> playerId_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<FrameTap> tap_;
    std::unique_ptr<engine::FreeTypeTextEngine> fonts_;
    engine::PackedAssetStore assets_;
    std::string address_;
    std::unique_ptr<PELQ::GameClient> client_;
};

}  // namespace bench
