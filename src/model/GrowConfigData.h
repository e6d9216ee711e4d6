#pragma once

#include "protocol/schema/SectBoss.pb.h"
#include "protocol/schema/Session.pb.h"

// The records that the facade keeps from the version check and the begin-game answer, each wrapped as it came.

namespace PELQ {

/// One zone configuration pair ("open_zhaomu", "game_start_time", "open_guide").
struct GrowZoneConfig {
    explicit GrowZoneConfig(pb::PBInstConfig data) : instConfig(std::move(data)) {}
    pb::PBInstConfig instConfig;
};

/// One global configuration pair ("dict_version", "encry_code", addresses of the login flow).
struct GrowGlobalConfigData {
    explicit GrowGlobalConfigData(pb::PBConfigData data) : instConfigData(std::move(data)) {}
    pb::PBConfigData instConfigData;
};

/// The sect overview of the begin-game answer.
struct GrowGlobalMenpaiData {
    explicit GrowGlobalMenpaiData(pb::CustomMenpaiInfo pb) : customMenpaiInfo(std::move(pb)) {}
    pb::CustomMenpaiInfo customMenpaiInfo;
};

}  // namespace PELQ
