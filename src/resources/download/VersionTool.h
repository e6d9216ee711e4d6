#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PELQ {

/// Where the server's global configuration pairs are looked up; the player model holds them once the version check
/// has delivered them.
class GlobalConfigSource {
public:
    virtual ~GlobalConfigSource() = default;
    virtual std::optional<std::string> GlobalConfigInfo(std::string_view key) const = 0;
};

/// The addresses and version numbers that the login and the network use.
class VersionTool {
public:
    /// The resource and game server's base address, ending in "/".
    static inline std::string url;
    /// The chosen zone's base address.
    static inline std::string zoneUrl;
    static constexpr int appVersion = 14;
    static constexpr int funVersion = 5;
    /// The notice and help page opened when the server names none; below `url` unless a build sets it.
    static inline std::string defaultPageUrl;

    static void SetGlobalConfig(const GlobalConfigSource* config) { config_ = config; }

    /// The content-delivery root, ending in "/", or empty.
    static std::string cdnDownloadUrl();
    static std::string gonggaoUrl();
    static std::string helpUrl();

private:
    static std::string DefaultPage();
    static inline const GlobalConfigSource* config_ = nullptr;
};

}  // namespace PELQ
