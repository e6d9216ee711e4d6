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

}  // namespace engine
