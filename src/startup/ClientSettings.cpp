/*
 * Builds the client's settings by laying the settings file over built-in defaults. Load starts
 * from Defaults and hands the file's text to Parse, which goes line by line and passes the server
 * to SetServer and the window sides to ParseSide. The program's main then applies command line
 * options through SetServer and SetSize, so both sources meet the same checks. A refused value
 * surfaces as ClientSettingsError, and Parse puts the file and line in front of its message.
 */
#include "startup/ClientSettings.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

std::string Where(const std::string& file, int line) {
    return file + ":" + std::to_string(line) + ": ";
}

// Both limits are allowed: 64 and 8192 pass, 63 and 8193 are refused. `where` goes in front of the
// message and may be empty.
int ParseSide(std::string_view value, const std::string& where) {
    const auto number = base::TryParse<int>(value);
    if (!number || *number < ClientSettings::kMinimumSide || *number > ClientSettings::kMaximumSide) {
        throw ClientSettingsError(where + "\"" + std::string(value) + "\" is not a window side of " +
                                  std::to_string(ClientSettings::kMinimumSide) + " to " +
                                  std::to_string(ClientSettings::kMaximumSide) + " pixels");
    }
    return *number;
}

}  // namespace

ClientSettings ClientSettings::Defaults() {
    ClientSettings settings;
    settings.profile = base::UserDataFolder() / "profile";
    return settings;
}

std::filesystem::path ClientSettings::DefaultFile() {
    return base::UserConfigFolder() / std::string(kFileName);
}

// Width, height and payment repeat the member defaults of the struct and have to change with them:
// the first run uses the members, later runs read this text back.
std::string ClientSettings::DefaultFileText() {
    return "# Settings of the Cloudstair client. A line is \"name = value\"; \"#\" starts a comment.\n"
           "# An option on the command line wins over the same setting here (see cloudstair --help).\n"
           "\n"
           "# The game server's address, such as http://127.0.0.1:8080/. ./run starts a local one and passes it.\n"
           "# server =\n"
           "\n"
           "# The folder of saved preferences, downloaded files and crash reports. Empty keeps the default,\n"
           "# " +
           Defaults().profile.string() +
           "\n"
           "# profile =\n"
           "\n"
           "# The window's size in pixels; the game is laid out for a portrait screen.\n"
           "width = 720\n"
           "height = 1280\n"
           "\n"
           "# How the desktop's store answers a purchase: paid, failed, canceled or silent (no answer at all).\n"
           "payment = paid\n";
}

ClientSettings ClientSettings::Load(const std::filesystem::path& file) {
    ClientSettings settings = Defaults();
    if (const auto text = base::ReadFile(file)) {
        Parse(*text, file.string(), settings);
        return settings;
    }
    // ReadFile gives nothing for an unreadable file as well as for a missing one; only a missing
    // one may be written below.
    if (std::filesystem::exists(file)) throw ClientSettingsError(file.string() + ": cannot be read");
    try {
        base::WriteFileAtomically(file, DefaultFileText());
    } catch (const std::exception&) {
        // A read-only configuration folder costs the player nothing but the written defaults.
    }
    return settings;
}

void ClientSettings::Parse(std::string_view text, const std::string& file, ClientSettings& settings) {
    int lineNumber = 0;
    std::optional<int> width;
    std::optional<int> height;
    for (const std::string& rawLine : base::Split(text, "\n")) {
        ++lineNumber;
        std::string_view line = rawLine;
        // The first "#" ends the line wherever it stands, so `profile = /data/a#b` gives /data/a.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = base::Trim(line);
        if (line.empty()) continue;
        const std::string where = Where(file, lineNumber);
        // Only the first "=" divides the line, so a value may hold more of them: `profile =
        // /data/a=b` gives /data/a=b.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) throw ClientSettingsError(where + "expected \"name = value\"");
        const std::string_view name = base::Trim(line.substr(0, equals));
        const std::string_view value = base::Trim(line.substr(equals + 1));
        if (name == "server") {
            // An empty server is no error here; main refuses to start if no option names one
            // either.
            if (value.empty()) continue;
            try {
                settings.SetServer(value);
            } catch (const ClientSettingsError& error) {
                throw ClientSettingsError(where + error.what());
            }
        } else if (name == "profile") {
            if (!value.empty()) settings.profile = std::filesystem::path(std::string(value));
        } else if (name == "payment") {
            // The match is exact and, unlike for server and profile, an empty value is an error.
            if (value != "paid" && value != "failed" && value != "canceled" && value != "silent") {
                throw ClientSettingsError(where + "payment is paid, failed, canceled or silent, not \"" +
                                          std::string(value) + "\"");
            }
            settings.payment = std::string(value);
        } else if (name == "width") {
            width = ParseSide(value, where);
        } else if (name == "height") {
            height = ParseSide(value, where);
        } else {
            throw ClientSettingsError(where + "unknown setting \"" + std::string(name) + "\"");
        }
    }
    // The sides are stored after the last line has passed, while the other settings change as
    // their lines are read. After a throw Load's copy is lost, but another caller's `settings` may
    // be partly changed.
    if (width) settings.width = *width;
    if (height) settings.height = *height;
}

void ClientSettings::SetServer(std::string_view address) {
    const std::size_t scheme = address.find("://");
    const std::string_view protocol = scheme == std::string_view::npos ? "" : address.substr(0, scheme);
    if (protocol != "http" && protocol != "https") {
        throw ClientSettingsError("the server \"" + std::string(address) + "\" is not an http or https address");
    }
    const std::string_view rest = address.substr(scheme + 3);
    if (rest.empty() || rest.front() == '/' || rest.find_first_of(" \t\"<>\\") != std::string_view::npos) {
        throw ClientSettingsError("the server \"" + std::string(address) + "\" has no usable host");
    }
    // Reached only after both checks, so a refused address leaves the former server in place.
    server = std::string(address);
    if (!server.ends_with('/')) server += '/';
}

void ClientSettings::SetSize(int newWidth, int newHeight) {
    // Stays empty because an option has no file line to name; the numbers go back to text to share
    // ParseSide's range and message.
    const std::string where;
    width = ParseSide(std::to_string(newWidth), where);
    height = ParseSide(std::to_string(newHeight), where);
}

}  // namespace PELQ
