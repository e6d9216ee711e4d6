#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/frame/Application.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "engine/templates/Templates.h"
#include "engine/web/WebClient.h"
#include "startup/wiring/GuideWiring.h"
#include "startup/wiring/InterfaceSeams.h"
#include "startup/wiring/LoginTeardown.h"
#include "startup/wiring/LoginWiring.h"
#include "startup/wiring/MainStageWiring.h"
#include "startup/wiring/NetworkSeams.h"
#include "startup/wiring/PlatformWiring.h"
#include "startup/wiring/PlayerConfig.h"
#include "startup/wiring/ResourceServices.h"
#include "ui/tools/TemplateLibrary.h"

namespace PELQ {

class Main;

/// What a running client draws with, reads from and is timed by. The window, renderer, text engine and asset store
/// belong to the caller and outlive the client.
struct ClientDevices {
    engine::Window* window = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::TextEngine* text = nullptr;
    const engine::AssetStore* assets = nullptr;
    base::Clock* clock = nullptr;
};

struct ClientOptions {
    /// Preferences, downloads and crash reports.
    std::filesystem::path profile;
    /// The game server's base address, ending in "/".
    std::string server;
    /// An SDL audio driver; empty takes the machine's.
    std::string audioDriver;
    /// In the stepped mode a frame waits this long at most for the web requests in flight, so that a script sees the
    /// same replies on every run; 0 waits for nothing, as a real frame does.
    double webWaitSeconds = 0;
    /// How the desktop store answers a purchase: "paid", "failed", "canceled" or "silent".
    std::string payAnswer = "paid";
};

/// One run of the game client: the engine application with its first scene, the stores of the profile, the web, the
/// sound, and every seam between the client's layers plugged in. Making it opens the profile and loads the first
/// scene, whose entry object carries `Main` and the crash reporter's start-up; the login stage starts on the first
/// frame. The managers' objects are kept across scene loads, the first scene's own are made again by each load. Only
/// one may exist at a time, because the managers it plugs in are the process's; dropping it unplugs and releases them
/// all, so that a new one starts as a fresh process would.
class GameClient {
public:
    /// The scene that the engine starts with, build index 0.
    static constexpr std::string_view kFirstScene = "Main";

    GameClient(const ClientDevices& devices, ClientOptions options);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    engine::Application& App() { return *app_; }
    engine::WebClient& Web() { return web_; }
    engine::Preferences& Prefs() { return preferences_; }
    /// The entry component of the first scene as it was last loaded.
    Main& EntryComponent() { return *main_; }
    const ClientOptions& Options() const { return options_; }
    PlatformWiring& Platform() { return *platform_; }

private:
    /// Hands out the finished web requests at the start of every frame.
    class WebPump final : public engine::FramePump {
    public:
        WebPump(engine::WebClient& web, double waitSeconds) : web_(web), waitSeconds_(waitSeconds) {}
        void Pump() override;

    private:
        engine::WebClient& web_;
        double waitSeconds_;
    };

    void PlugSeams();
    /// Adds the first scene to the engine's scenes and loads it.
    void MakeFirstScene();
    /// The start scene: the sound manager and the entry object, wired to the client.
    void BuildFirstScene(engine::Scene& scene);
    static void UnplugSeams();

    ClientOptions options_;
    engine::Preferences preferences_;
    engine::CredentialStore credentials_;
    engine::Audio audio_;
    engine::WebClient web_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::Templates> templates_;
    std::unique_ptr<TemplateLibrary> library_;
    std::unique_ptr<ResourceServices> resources_;
    WebPump webPump_;
    WebPageFetcher pages_;
    GameNetwork network_;
    StageLoginReturn loginReturn_;
    InterfaceSeams interface_;
    ModelPlayerSummary player_;
    PlayerConfig config_;
    LoginTeardown teardown_;
    GuideWiring guide_;
    LoginWiring login_;
    std::unique_ptr<MainStageWiring> mainStage_;
    std::unique_ptr<PlatformWiring> platform_;
    std::unique_ptr<engine::GameObject> entry_;
    Main* main_ = nullptr;
};

}  // namespace PELQ
