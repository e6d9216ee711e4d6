#pragma once

#include <string>
#include <vector>

#include "screens/heroes/formation/HeroPosCtrl.h"

namespace PELQ {

/// The slot row of the formation page: a lineup given by the page, of which only the first `openSize` positions
/// take heroes; the others are masked and answer nothing.
class SetHeroPosCtrl : public HeroPosCtrl {
public:
    void FreshUI(const std::vector<std::string>& lineup);
    void SetOpenSize(int size);
    /// The last open slot that holds the hero, or -1. A masked slot may still carry the id it last showed.
    int OpenSlotOf(std::string_view heroId) const;
    /// Hides or shows the hero's picture in the open slots.
    void ShowHeroInOpen(std::string_view heroId, bool shown) const;

    int openSize = kSlotCount;
};

}  // namespace PELQ
