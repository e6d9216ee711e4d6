#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/pool/ListItems.h"

namespace engine {
class Text;
}

namespace PELQ {

/// One row of a leaderboard: name, level, rank and the ranked value. A tap on a listed player's row opens that
/// player's profile; the header and the own row use the same row.
class PlayerRankComponent : public UIScroolRectItem {
public:
    void Describe(engine::Fields& fields) override;
    void Init(std::int64_t pid, const std::string& name, std::int64_t rankNum, std::int64_t level, std::int64_t value);
    void OnClick() override;

    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerLev;
    engine::Ref<engine::Text> rankInfo;
    engine::Ref<engine::Text> rank;
    std::int64_t currentPid = 0;
};

}  // namespace PELQ
