#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

/// The kinds of thing the dismantling pages work on, by tab: the six that a selection can hold, then the building
/// tab, which only the dismantling page has.
class DismantleTypes {
public:
    static constexpr std::array<std::string_view, 6> kSelectKeys{"hero",           "girl",           "equip",
                                                                 "good_hero_suit", "good_girl_suit", "good_equip_suit"};
    static constexpr std::string_view kBuildKey = "build_equip";
    static constexpr int kBuildTab = 6;

    /// The tab of a selection key, or -1 for any other text.
    static int SelectTab(std::string_view key);
    /// The selection list in its option form: the ids each followed by ",".
    static std::string ToOption(const std::vector<std::string>& ids);
    /// The ids of the option form, empty parts dropped.
    static std::vector<std::string> FromOption(std::string_view option);
};

}  // namespace PELQ
