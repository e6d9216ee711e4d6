#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "protocol/schema/Social.pb.h"
#include "screens/main/rank/PlayerRankComponent.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Dropdown;
class GameObject;
class Grid;
}  // namespace engine

namespace PELQ {

/// The leaderboards: one server-ranked list at a time, chosen among six types, with a header, the listed players and
/// the own standing. A type's list is fetched once a login and then shown from the cache, unless refreshed.
class PlayerRankPage : public UIPage {
public:
    /// The six types in the order of the drop-down.
    static constexpr std::array<std::string_view, 6> rankTypes{"main_hero_level", "pvp_rank", "jingjie_level",
                                                               "yueli_level",     "coin",     "ruby"};

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    /// Shows the type from the cache, or fetches it first.
    void ShowType(std::string_view type);
    void FreshUI();

    /// A listed player's value of a type, in full; nothing for a type the summary has no field of.
    static std::optional<std::int64_t> ListedValue(const pb::CustomInstplayer& player, std::string_view type);
    /// The own player's value of a type.
    static std::int64_t OwnValue(std::string_view type);
    static std::string HeaderOf(std::string_view type);

    engine::Ref<engine::Dropdown> rankTypeDrop;
    engine::Ref<PlayerRankComponent> rankItem;
    engine::Ref<engine::Grid> grid;
    engine::Ref<PlayerRankComponent> title;
    engine::Ref<PlayerRankComponent> self;
    engine::Ref<engine::GameObject> manualFresh;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<PlayerRankComponent> pool;
    std::string rankType = "main_hero_level";

private:
    void Fetch(std::string type);
    void ShowOption(std::string_view type);

    // Set while the page moves the drop-down to the type it opened with, which is no choice of the player's.
    bool showingOption_ = false;
};

}  // namespace PELQ
