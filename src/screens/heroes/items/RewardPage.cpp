/*
 * Shows a list of gained drops over a panel fitted to their number. ShowRewards depends on its
 * order: the cells are filled first, since the grid's height follows its rows, then the panel is
 * sized, and the slide starts last on the cells now shown.
 */
#include "screens/heroes/items/RewardPage.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Grid.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/RewardSubComponent.h"

namespace PELQ {

void RewardPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("back", back);
    fields.Link("closeBtn", closeBtn);
}

void RewardPage::DoLoad() {
    UIPage::DoLoad();
    // The box manager has played the reward sound as it opened the page.
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void RewardPage::ShowRewards(const std::vector<Drop>& drops) {
    rewardSubComponent->ShowRewards(drops);
    // A grid 200 high gives a panel of 260.
    back->SetHeight(rewardSubComponent->grid->Owner().Size().y + kPanelMargin);
    rewardSubComponent->MoveRoot();
}

void RewardPage::DoClose() {
    UIPage::DoClose();
    rewardSubComponent->ClearRewards();
}

}  // namespace PELQ
