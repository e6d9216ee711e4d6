#pragma once

#include <cstdint>
#include <string>

namespace PELQ {

/// A player's age in game days as the profile and the ladder show it: 360-day years of 30-day months.
class CultivationAge {
public:
    /// "修真岁月：{years}栽{months}月{days}天", in whole numbers.
    static std::string Text(std::int64_t gameDays);
};

}  // namespace PELQ
