#pragma once

#include "resources/download/VersionTool.h"

namespace PELQ {

/// The server's global configuration pairs as the player model holds them since the version check.
class PlayerConfig final : public GlobalConfigSource {
public:
    std::optional<std::string> GlobalConfigInfo(std::string_view key) const override;
};

}  // namespace PELQ
