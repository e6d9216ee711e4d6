#include "screens/common/CultivationAge.h"

#include <algorithm>

#include <fmt/format.h>

namespace PELQ {

std::string CultivationAge::Text(std::int64_t gameDays) {
    // Days counted from a start after now are none yet.
    gameDays = std::max<std::int64_t>(gameDays, 0);
    const std::int64_t inYear = gameDays % 360;
    return fmt::format("修真岁月：{}栽{}月{}天", gameDays / 360, inYear / 30, inYear % 30);
}

}  // namespace PELQ
