/*
 * Searches log lines and every regular file below the profile folders for given strings by plain
 * substring match, and ends with an exception at the first hit, so a normal return means none was
 * found.
 */
#include "tools/drive/Secrets.h"

#include <stdexcept>

#include "base/Files.h"

namespace Secrets {
namespace {

// Secrets must not be empty: an empty string is found in every text.
void RefuteIn(const std::string& text, const std::vector<std::string>& secrets, const std::string& where) {
    for (const std::string& secret : secrets) {
        if (text.find(secret) != std::string::npos) throw std::runtime_error(where + " shows a secret: " + secret);
    }
}

}  // namespace

void Refute(const std::vector<std::string>& logLines, const std::vector<std::string>& secrets,
            const std::vector<std::string>& receipts, const std::vector<std::filesystem::path>& profiles) {
    // The receipts join a copy, since the profile loop below searches with the shorter list.
    std::vector<std::string> logSecrets = secrets;
    logSecrets.insert(logSecrets.end(), receipts.begin(), receipts.end());
    for (const std::string& line : logLines) RefuteIn(line, logSecrets, "the log line \"" + line + "\"");
    for (const std::filesystem::path& profile : profiles) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(profile)) {
            if (!entry.is_regular_file()) continue;
            if (const auto text = base::ReadFile(entry.path())) RefuteIn(*text, secrets, entry.path().string());
        }
    }
}

}  // namespace Secrets
