/*
 * Describes the machine from system files, uname and the host name. A source that cannot be read
 * leaves its field empty or gives way to a fallback, so OfThisMachine returns a description
 * without reporting an error.
 */
#include "engine/device/DeviceInfo.h"

#include <array>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Strings.h"

namespace engine {
namespace {

// Empty when the file cannot be read, which lets callers try another source. Without a line break,
// find gives npos and the whole text is taken.
std::string FirstLine(const char* file) {
    const auto text = base::ReadFile(file);
    if (!text) return {};
    return std::string(base::Trim(text->substr(0, text->find('\n'))));
}

/// The machine id must not leave the machine as it is; an application-specific digest of it may.
std::string HashedMachineId(const std::string& machineId) {
    const std::string keyed = "cloudstair-device:" + machineId;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    StartCryptoLibrary();
    EVP_Digest(keyed.data(), keyed.size(), digest.data(), &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two digits, high half first, so 0x3A gives "3a" and the 16 bytes of MD5
    // give 32 characters.
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4U];
        hex += kHex[digest[i] & 0xFU];
    }
    return hex;
}

std::string PrettyOsName() {
    const auto release = base::ReadFile("/etc/os-release");
    if (!release) return {};
    for (const std::string& line : base::Split(*release, "\n")) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        std::string value = line.substr(12);
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

}  // namespace

void StartCryptoLibrary() {
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr);
}

DeviceInfo DeviceInfo::OfThisMachine() {
    DeviceInfo info;
    std::array<char, 256> host{};
    // One byte less is offered than the zeroed array holds, so a name that is cut short still ends
    // in a zero.
    if (gethostname(host.data(), host.size() - 1) == 0) info.name = host.data();
    std::string machineId = FirstLine("/etc/machine-id");
    if (machineId.empty()) machineId = FirstLine("/var/lib/dbus/machine-id");
    // Without a machine id the host name is the steadiest thing left.
    info.uniqueIdentifier = HashedMachineId(machineId.empty() ? info.name : machineId);
    info.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.model.empty()) info.model = "PC";
    info.kind = "Desktop";
    utsname system{};
    std::string kernel = "Linux";
    if (uname(&system) == 0) kernel = std::string(system.sysname) + " " + system.release;
    const std::string pretty = PrettyOsName();
    info.operatingSystem = pretty.empty() ? kernel : pretty + " (" + kernel + ")";
    info.family = "Linux";
    return info;
}

}  // namespace engine
