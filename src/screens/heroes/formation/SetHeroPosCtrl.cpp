/*
 * Refills the pooled slots from the page's lineup and masks those from openSize on; a new size
 * shows at the next FreshUI.
 */
#include "screens/heroes/formation/SetHeroPosCtrl.h"

#include <algorithm>

namespace PELQ {

void SetHeroPosCtrl::SetOpenSize(int size) {
    openSize = std::clamp(size, 0, kSlotCount);
}

void SetHeroPosCtrl::FreshUI(const std::vector<std::string>& lineup) {
    ClearUI();
    for (int i = 0; i < kSlotCount; ++i) {
        DropHeroItem& slot = NextSlot();
        if (i >= openSize) {
            slot.Mask();
            // A pooled slot may still have handlers from a refresh in which its position was open.
            UnbindSlot(slot);
            continue;
        }
        slot.SetHero(i < static_cast<int>(lineup.size()) ? lineup[static_cast<std::size_t>(i)] : std::string(), i);
        BindSlot(slot);
    }
}

int SetHeroPosCtrl::OpenSlotOf(std::string_view heroId) const {
    return LastSlotOf(heroId, openSize);
}

void SetHeroPosCtrl::ShowHeroInOpen(std::string_view heroId, bool shown) const {
    ShowHeroIn(heroId, shown, openSize);
}

}  // namespace PELQ
