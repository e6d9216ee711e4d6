#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace PELQ {

/// A settings file or an option that cannot be used; its message is one line for the player, with file and line
/// where there is one.
class ClientSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the player can set for the client: the game server, the folder of saved data and the window's size. They
/// come from one commented file below the user's configuration folder, written with its defaults on the first run,
/// and any option given on the command line wins over the file.
struct ClientSettings {
    static constexpr int kMinimumSide = 64;
    static constexpr int kMaximumSide = 8192;
    static constexpr std::string_view kFileName = "client.conf";

    /// The game server's base address, ending in "/"; empty until the file or an option names one.
    std::string server;
    /// Where preferences, downloads and crash reports are kept.
    std::filesystem::path profile;
    /// Window pixels.
    int width = 720;
    int height = 1280;
    /// How the desktop's stand-in for the store answers a purchase: "paid", "failed", "canceled" or "silent".
    std::string payment = "paid";

    /// The settings of a fresh install.
    static ClientSettings Defaults();
    /// The file in the user's configuration folder.
    static std::filesystem::path DefaultFile();

    /// Reads `file` over the defaults, writing it with the defaults and their explanations when it does not exist.
    /// Throws ClientSettingsError for a line that is not a known setting with a usable value.
    static ClientSettings Load(const std::filesystem::path& file);
    /// Reads settings text over `settings`; `file` names the source in errors.
    static void Parse(std::string_view text, const std::string& file, ClientSettings& settings);
    /// The commented file that a first run writes.
    static std::string DefaultFileText();

    /// Sets `server` from an address given by the player: http or https with a host, and "/" added at its end.
    /// Throws ClientSettingsError.
    void SetServer(std::string_view address);
    /// Throws ClientSettingsError when a side is outside the window sizes the client draws.
    void SetSize(int newWidth, int newHeight);
};

}  // namespace PELQ
