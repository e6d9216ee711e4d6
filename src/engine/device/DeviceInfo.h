#pragma once

#include <string>

namespace engine {

/// What the game tells the server about the machine it runs on, and the default login id of a fresh install.
struct DeviceInfo {
    /// Stable for this machine, and of no use to anybody else: the machine's id hashed with a key of the game's own.
    std::string uniqueIdentifier;
    std::string model;
    std::string name;
    /// "Unknown", "Handheld", "Console" or "Desktop".
    std::string kind;
    std::string operatingSystem;
    /// "Other", "MacOSX", "Windows" or "Linux".
    std::string family;

    static DeviceInfo OfThisMachine();
};

/// Starts the crypto library, which the digests and the web client's secure connections share, without its table of
/// error texts: that table stays resident for good (half a megabyte) and the game shows none of its texts. Errors
/// keep their codes. Whatever starts the library first decides, so every user calls this before its first use.
void StartCryptoLibrary();

}  // namespace engine
