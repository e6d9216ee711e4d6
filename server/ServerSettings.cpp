/*
 * Turns the settings file into a ServerSettings value, and writes a commented default file when
 * there is none. Parse starts from the defaults in the struct and lets each line override or
 * extend them, so a name left out keeps its default. The first bad line ends the reading with a
 * SettingsError that gives file and line, so a caller never gets half-read settings. The small
 * readers above the class's methods check single values, and all of them report through Fail.
 */
#include "server/ServerSettings.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

// This text is both written to disk and parsed on the first start, so each active line must pass
// Parse: a name that Parse does not know would stop that start. The values repeat the defaults of
// the struct and must be changed together with them, or a line deleted from the file would bring
// back a different value than the one shown.
constexpr std::string_view defaultText =
    R"(# Settings of the Cloudstair local game server. One "name = value" a line; "#" starts a comment.
# Every value shown here is the default: the server works with this file as it stands.

# The address to listen on. Keep it on loopback unless others must reach this server.
host = 127.0.0.1

# The fixed value of the "CLEARANCE" request header. It only tells game clients apart from other callers;
# it is no password.
clearance = CLOUDSTAIR

# The data-table version that every sync request quotes. Raise it when the tables change, to send older clients
# back to the login.
dict_version = 1

# The zones of the server list, one line each: id | name | state | picture number | base address.
# State: 0 busy, 1 open, 2 maintenance. An empty address means this server's own.
zone = 1 | 云阶一区 | 1 | 1 |

# Application versions: below the required one the client must update, below the latest it may.
required_app_version = 14
latest_app_version = 14
update_url =

# A content-delivery address for downloads, ending in "/"; empty means this server serves every file.
cdn_download_url =

# Whether the tutorial runs (yes or no), and whether recruitment is open (yes or no).
open_guide = yes
open_zhaomu = yes

# The zone's opening day as year#month#day; empty means the day on which the data folder was made.
game_start_time =

# Gift codes, one line each: code | mail title | mail text | reward. A reward is a list of
# class,prop,object,count entries joined by "#", for example: player,coin,,1000#good,,good-1,2
# Each player can use each code once.
# gift_code = WELCOME | 新手礼包 | 欢迎来到云阶 | player,coin,,1000

# Two codes that show and hide the game's frame-rate counter instead of sending a mail, as often as typed; empty
# means no code does.
# frame_counter_on_code =
# frame_counter_off_code =

# Texts that every player is shown once, one line each.
# push_message = 欢迎来到云阶

# The notice and help pages.
notice_text = 欢迎来到云阶。本服为本地服务器，数据保存在本机。
help_text = 挂机修炼，招募弟子，提升境界。遇到问题可在设置中查看帮助。

# The folder whose Dict, textures and atlas folders are offered as downloads, each with its md5.txt;
# empty means the content packed with this build.
download_folder =

# Bounds on one request: body bytes, entries of one list, bytes of one text, characters of a chat line, the
# chat lines kept for each channel, and the seconds within which a request must arrive whole once it has begun,
# and its answer be taken (a connection that is slower is closed).
max_body_bytes = 1048576
max_list_entries = 2000
max_text_bytes = 8192
max_chat_characters = 100
chat_lines_kept = 50
request_seconds = 10

# The records (heroes, pieces, goods, skills, tasks, props, mails, chapters, shops) that one player may hold.
max_records_per_player = 200000
)";

// Being noreturn lets ReadSwitch end in a call to this without a return value, and lets callers
// use a checked value straight afterwards.
[[noreturn]] void Fail(std::string_view fileName, int line, std::string_view why) {
    throw SettingsError(fmt::format("{}:{}: {}", fileName, line, why));
}

// The bound `least` is itself allowed: with a least of 1, "1" passes and "0" fails with the same
// message as text that is no number. There is no upper bound here, so a setting that needs one
// checks it after the call, as the zone state does.
template <class Number>
Number ReadNumber(std::string_view value, std::string_view fileName, int line, Number least) {
    const auto number = base::TryParse<Number>(value);
    if (!number || *number < least)
        Fail(fileName, line, fmt::format("\"{}\" is not a number of at least {}", value, least));
    return *number;
}

// Only the exact lower-case words count; "Yes", "true" and "1" are refused.
bool ReadSwitch(std::string_view value, std::string_view fileName, int line) {
    if (value == "yes") return true;
    if (value == "no") return false;
    Fail(fileName, line, fmt::format("\"{}\" is neither yes nor no", value));
}

// Empty parts have to survive the split, because callers check the number of fields: the default
// zone line ends in a bar, which makes its fifth field, the address, empty. A bar cannot be
// escaped, so one inside a gift code's text gives five fields and the line is refused.
std::vector<std::string> Fields(std::string_view value) {
    std::vector<std::string> fields;
    for (const auto& part : base::Split(value, "|")) fields.emplace_back(base::Trim(part));
    return fields;
}

}  // namespace

std::string ServerSettings::DefaultText() {
    return std::string(defaultText);
}

ServerSettings ServerSettings::LoadOrCreate(const std::filesystem::path& file) {
    if (const auto text = base::ReadFile(file)) return Parse(*text, file.string());
    // A file that exists but could not be read must stop the start here; otherwise the next step
    // would replace the operator's settings with the defaults.
    if (std::filesystem::exists(file)) throw SettingsError("cannot read the settings file " + file.string());
    base::WriteFileAtomically(file, defaultText);
    return Parse(defaultText, file.string());
}

// For a setting with a single value the last line wins, while zone, gift_code and push_message
// lines add up in file order.
ServerSettings ServerSettings::Parse(std::string_view text, std::string_view fileName) {
    ServerSettings settings;
    bool zonesGiven = false;
    int number = 0;
    for (const auto& rawLine : base::Split(text, "\n")) {
        // Counted before blank and comment lines are skipped, so that the number in an error
        // matches the line in an editor.
        ++number;
        const auto line = base::Trim(rawLine);
        // A "#" starts a comment only at the front of a line. Further along it belongs to the
        // value, which the opening day and the gift rewards rely on as their separator.
        if (line.empty() || line.front() == '#') continue;
        // The first "=" divides the line, so a value may contain more of them: "update_url =
        // a?b=c" gives the value "a?b=c".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) Fail(fileName, number, "a setting is written as name = value");
        const std::string name(base::Trim(line.substr(0, equals)));
        const std::string value(base::Trim(line.substr(equals + 1)));
        if (name == "host") {
            settings.host = value;
        } else if (name == "clearance") {
            if (value.empty()) Fail(fileName, number, "the clearance cannot be empty");
            settings.clearance = value;
        } else if (name == "dict_version") {
            settings.dictVersion = value;
        } else if (name == "zone") {
            const auto fields = Fields(value);
            if (fields.size() != 5) Fail(fileName, number, "a zone is id | name | state | picture number | address");
            // The first zone line drops the built-in zone, and the flag keeps later lines from
            // dropping the zones already read. With no zone line at all, the built-in one stays.
            if (!zonesGiven) settings.zones.clear();
            zonesGiven = true;
            ZoneSetting zone{ReadNumber<int>(fields[0], fileName, number, 1), fields[1],
                             ReadNumber<int>(fields[2], fileName, number, 0),
                             ReadNumber<int>(fields[3], fileName, number, 0), fields[4]};
            if (zone.state > 2) Fail(fileName, number, "a zone state is 0, 1 or 2");
            // Ids must be unique because a login names its zone by id alone.
            for (const auto& other : settings.zones) {
                if (other.id == zone.id) Fail(fileName, number, fmt::format("zone {} is listed twice", zone.id));
            }
            settings.zones.push_back(std::move(zone));
        } else if (name == "required_app_version") {
            settings.requiredAppVersion = ReadNumber<int>(value, fileName, number, 0);
        } else if (name == "latest_app_version") {
            settings.latestAppVersion = ReadNumber<int>(value, fileName, number, 0);
        } else if (name == "update_url") {
            settings.updateUrl = value;
        } else if (name == "cdn_download_url") {
            settings.cdnDownloadUrl = value;
        } else if (name == "open_guide") {
            settings.openGuide = ReadSwitch(value, fileName, number);
        } else if (name == "open_zhaomu") {
            settings.openZhaomu = ReadSwitch(value, fileName, number);
        } else if (name == "game_start_time") {
            // Empty is allowed and stands for the documented default. Otherwise the value must
            // split into exactly three parts, so a day written with dashes counts as one part and
            // is refused.
            if (!value.empty() && base::Split(value, "#").size() != 3) {
                Fail(fileName, number, "the opening day is year#month#day");
            }
            settings.gameStartTime = value;
        } else if (name == "gift_code") {
            const auto fields = Fields(value);
            // The code itself must be present; the title, text and reward may be empty as long as
            // their bars are there.
            if (fields.size() != 4 || fields[0].empty()) {
                Fail(fileName, number, "a gift code is code | title | text | reward");
            }
            settings.giftCodes.push_back({fields[0], fields[1], fields[2], fields[3]});
        } else if (name == "frame_counter_on_code") {
            settings.frameCounterOnCode = value;
        } else if (name == "frame_counter_off_code") {
            settings.frameCounterOffCode = value;
        } else if (name == "push_message") {
            settings.pushMessages.push_back(value);
        } else if (name == "notice_text") {
            settings.noticeText = value;
        } else if (name == "help_text") {
            settings.helpText = value;
        } else if (name == "download_folder") {
            settings.downloadFolder = value;
        } else if (name == "max_body_bytes") {
            settings.maxBodyBytes = ReadNumber<std::int64_t>(value, fileName, number, 1024);
        } else if (name == "max_list_entries") {
            settings.maxListEntries = ReadNumber<int>(value, fileName, number, 1);
        } else if (name == "max_text_bytes") {
            settings.maxTextBytes = ReadNumber<int>(value, fileName, number, 64);
        } else if (name == "max_chat_characters") {
            settings.maxChatCharacters = ReadNumber<int>(value, fileName, number, 1);
        } else if (name == "chat_lines_kept") {
            settings.chatLinesKept = ReadNumber<int>(value, fileName, number, 1);
        } else if (name == "request_seconds") {
            settings.requestSeconds = ReadNumber<int>(value, fileName, number, 1);
        } else if (name == "max_records_per_player") {
            settings.maxRecordsPerPlayer = ReadNumber<int>(value, fileName, number, 100);
        } else {
            // An unknown name is an error, so a misspelt setting is reported and does not silently
            // leave the default in force.
            Fail(fileName, number, fmt::format("there is no setting \"{}\"", name));
        }
    }
    // Checked after the loop because the two lines can come in either order or be missing. Raising
    // only required_app_version to 15 fails here, as the latest stays at its default of 14; no
    // single line is at fault, so the message names only the file.
    if (settings.latestAppVersion < settings.requiredAppVersion) {
        throw SettingsError(fmt::format("{}: the latest app version is below the required one", fileName));
    }
    return settings;
}

// The match is exact, case included, and the earliest line wins when a code is listed twice. The
// pointer leads into giftCodes, so it holds only while these settings live and that list is
// unchanged. The frame-counter codes are not searched here.
const GiftCode* ServerSettings::FindGiftCode(std::string_view code) const {
    for (const auto& gift : giftCodes) {
        if (gift.code == code) return &gift;
    }
    return nullptr;
}

}  // namespace PELQ
