#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One zone of the server list.
struct ZoneSetting {
    int id = 1;
    std::string name;
    /// The index of the list's state label: 0 busy, 1 open, 2 maintenance.
    int state = 1;
    int globalGuid = 1;
    /// The zone's base address; empty for this server's own.
    std::string address;
};

/// A gift code and the mail that it gives, once to each player.
struct GiftCode {
    std::string code;
    std::string title;
    std::string detail;
    /// A mail reward string: entries of class, prop, object and count, joined by "#".
    std::string reward;
};

/// What an operator may change without building: the server's settings file, one "name = value" a line, "#" starting a
/// comment. A missing file is written with the defaults and their explanations, so that it documents itself.
struct ServerSettings {
    std::string host = "127.0.0.1";
    /// The fixed request header value that every game request carries.
    std::string clearance = "CLOUDSTAIR";
    /// The data-table version that sync requests must quote.
    std::string dictVersion = "1";
    std::vector<ZoneSetting> zones{{1, "云阶一区", 1, 1, ""}};
    /// Below this application version the client must update; below the latest it may.
    int requiredAppVersion = 14;
    int latestAppVersion = 14;
    std::string updateUrl;
    /// The content-delivery address for downloads; empty means every file comes from this server.
    std::string cdnDownloadUrl;
    bool openGuide = true;
    bool openZhaomu = true;
    /// The zone's opening day, "year#month#day"; empty means the day on which the data folder was made.
    std::string gameStartTime;
    std::vector<GiftCode> giftCodes;
    /// Codes that switch the client's frame-rate counter on and off instead of sending a mail; empty matches nothing.
    std::string frameCounterOnCode;
    std::string frameCounterOffCode;
    /// Texts that every player receives once, with the tick data.
    std::vector<std::string> pushMessages;
    std::string noticeText = "欢迎来到云阶。本服为本地服务器，数据保存在本机。";
    std::string helpText = "挂机修炼，招募弟子，提升境界。遇到问题可在设置中查看帮助。";
    /// The folder whose Dict, textures and atlas folders are served as downloads; empty means the packed content.
    std::string downloadFolder;
    /// Bounds on what one request may carry.
    std::int64_t maxBodyBytes = 1 << 20;
    int maxListEntries = 2000;
    int maxTextBytes = 8192;
    int maxChatCharacters = 100;
    int chatLinesKept = 50;
    /// Seconds within which a request must arrive whole from its first byte, and its answer be taken.
    int requestSeconds = 10;
    /// The records that one player may hold, so that no player can make every answer about it huge.
    int maxRecordsPerPlayer = 200000;

    /// Reads the file, or writes the defaults there when it does not exist. Throws SettingsError with the line of a
    /// bad entry.
    static ServerSettings LoadOrCreate(const std::filesystem::path& file);
    /// Reads settings text. Throws SettingsError.
    static ServerSettings Parse(std::string_view text, std::string_view fileName);
    /// The commented default file.
    static std::string DefaultText();

    const GiftCode* FindGiftCode(std::string_view code) const;
};

}  // namespace PELQ
