#pragma once

#include <string_view>

namespace PELQ {

/// Whether the zone lets players recruit: its configuration "open_zhaomu" is "open". Every way into recruitment
/// asks it, the function menu, the draw buttons, the module offer and the where-to-get rows.
bool RecruitmentOpen();

/// What a player is told who tries to recruit while the zone does not allow it.
inline constexpr std::string_view kRecruitmentClosedText = "暂未开放招募功能,详情请即使查询官方公告!";

/// The page key of the recruitment page.
inline constexpr std::string_view kRecruitmentPage = "ZhaoMuPage";

}  // namespace PELQ
