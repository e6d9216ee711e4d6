#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What the driver's `refute-secrets` looks for: no log line holds a session key, the account's password or a store
/// receipt, and no file of a profile holds a key or the password. Pending orders keep the store's answer, receipt
/// included, in the profile for the server to check, so receipts are looked for in the log alone.
namespace Secrets {

/// Throws, naming the line or file and the secret, at the first secret shown.
void Refute(const std::vector<std::string>& logLines, const std::vector<std::string>& secrets,
            const std::vector<std::string>& receipts, const std::vector<std::filesystem::path>& profiles);

}  // namespace Secrets
