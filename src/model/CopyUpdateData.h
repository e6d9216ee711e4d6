#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/HeroTables.h"
#include "model/UpdateData.h"

// What clearing copies gives, and the companions in display order: table lookups that need the player model.

namespace PELQ {

/// One clear of the copy: its coin, ruby and companion value, experience, rewards, experience for each hero, the
/// rolled drops, the normal-copy counter and the sect affinities it offers. Empty, after a log line, for a copy
/// that the table lacks.
UpdateData GetCopyUpdateData(std::string_view copyId, const std::vector<std::string>& heroIds);
/// `battleCount` clears of copies drawn from the chapter, the last copy never drawn, with the equipment batch cap.
/// Empty, after a log line, for a chapter without copies.
UpdateData GetCopyUpdateData(std::string_view chapterId, const std::vector<std::string>& heroIds, int battleCount);

/// A new list of the obtainable companions: owned ones first, then those that can be summoned, each by quality.
std::vector<const DictHeroHeroModel*> GetPlayerSortGirls();

}  // namespace PELQ
