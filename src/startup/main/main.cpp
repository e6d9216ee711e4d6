// cloudstair: the game client. It opens the window, starts the client on the first scene and runs it until the
// window is closed.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "base/Clock.h"
#include "base/CommandLine.h"
#include "base/Memory.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "startup/ClientSettings.h"
#include "startup/GameClient.h"

namespace {

/// With no display to speak to, the machine's video driver would quietly fall back on drawing off screen, and the
/// player would see nothing at all.
void CheckForDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return;
    }
    throw engine::DeviceError("无法打开游戏窗口：找不到可用的显示器（DISPLAY 与 WAYLAND_DISPLAY 都未设置）。");
}

}  // namespace

// SDL asks the session bus about input methods; libdbus keeps the buffer of a failed attempt for the life of the
// process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    base::ReturnBigBlocksPromptly();
    CLI::App cli("Cloudstair (云阶), an idle role-playing game of the cultivation world.", "cloudstair");
    std::string settingsFile = PELQ::ClientSettings::DefaultFile().string();
    std::optional<std::string> server;
    std::optional<std::string> profile;
    std::optional<int> width;
    std::optional<int> height;
    cli.add_option("--settings", settingsFile, "The settings file; written with its defaults when missing")
        ->capture_default_str();
    cli.add_option("--server", server, "The game server's address, such as http://127.0.0.1:8080/");
    cli.add_option("--profile", profile, "The folder of saved preferences, downloads and crash reports");
    cli.add_option("--width", width, "The window's width in pixels")
        ->check(CLI::Range(PELQ::ClientSettings::kMinimumSide, PELQ::ClientSettings::kMaximumSide));
    cli.add_option("--height", height, "The window's height in pixels")
        ->check(CLI::Range(PELQ::ClientSettings::kMinimumSide, PELQ::ClientSettings::kMaximumSide));
    cli.footer("Settings not given as options come from the settings file.");
    return base::RunProgram(cli, argc, argv, [&] {
        PELQ::ClientSettings settings = PELQ::ClientSettings::Load(settingsFile);
        if (server) settings.SetServer(*server);
        if (profile) settings.profile = *profile;
        settings.SetSize(width.value_or(settings.width), height.value_or(settings.height));
        if (settings.server.empty()) {
            throw PELQ::ClientSettingsError("no game server: give --server URL, or set server in " + settingsFile);
        }

        CheckForDisplay();
        engine::WindowOptions windowOptions;
        windowOptions.width = settings.width;
        windowOptions.height = settings.height;
        const auto window = engine::Window::Open(windowOptions);
        const auto fonts = engine::FreeTypeTextEngine::Open();
        const auto assets = engine::PackedAssetStore::BuiltIn();
        PELQ::GameClient client(
            {window.get(), &window->GetRenderer(), fonts.get(), &assets, &base::Clock::Default()},
            {.profile = settings.profile, .server = settings.server, .payAnswer = settings.payment});
        client.App().Run();
        return 0;
    });
}
