/*
 * Hosts the portrait, equipment and attribute controls for one hero and routes the taps of the
 * equipment control. The player and hero ids come from the page options on moving in and are
 * handed to all three controls by ShowHero. One-key changes run through ShowGainAfter, which
 * remembers the attributes, starts the change and redraws when the completion callback arrives.
 */
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"

#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/attributes/AttributeGain.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/equipment/HeroEquipItem.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroEquipCtrl.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

void MainHeroDetailSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("detailCtrl", detailCtrl);
    fields.Link("equipCtrl", equipCtrl);
    fields.Link("attributeCtrl", attributeCtrl);
}

void MainHeroDetailSubPage::DoLoad() {
    UISubPage::DoLoad();
    // Set once at load, so the equipment control can report taps before a hero has been chosen.
    equipCtrl->Init([this](HeroEquipItem& cell) { OnClickEquipItem(cell); }, [this] { OnClickOneKeyEquip(); },
                    [this] { OnClickOneKeyDrop(); });
}

void MainHeroDetailSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    // The options are read only here; DoResume reuses the stored ids, so a page that covered this
    // one does not change which hero is shown.
    pid = GetLongOptionValue("pid");
    heroId = GetOptionValue("heroId");
    ShowHero();
}

void MainHeroDetailSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    // The hero may have changed while another page lay on top, so all three controls are filled
    // again.
    ShowHero();
}

void MainHeroDetailSubPage::DoClose() {
    UISubPage::DoClose();
    equipCtrl->ClearUI();
    attributeCtrl->ClearAttributes();
}

GrowFullPlayer* MainHeroDetailSubPage::player() const {
    const auto found = GrowFun::Ins().players.Find(pid);
    return found && *found ? found->get() : nullptr;
}

// Null when the player is not in the model or does not hold this hero; callers check it at every
// use.
std::shared_ptr<GrowHero> MainHeroDetailSubPage::gh() const {
    GrowFullPlayer* owner = player();
    return owner ? owner->GetGrowHero(heroId) : nullptr;
}

void MainHeroDetailSubPage::ShowHero() {
    detailCtrl->ShowHero(pid, heroId);
    equipCtrl->ShowHero(pid, heroId);
    attributeCtrl->ShowHero(pid, heroId);
}

void MainHeroDetailSubPage::OnClickEquipItem(HeroEquipItem& cell) {
    const auto hero = gh();
    GrowFullPlayer* owner = player();
    if (!owner) return;
    // The cell's magic flag picks the array and equipPos the entry in it. The position must lie
    // inside that array, since at() throws otherwise.
    const std::shared_ptr<GrowEquip> worn =
        hero ? (cell.magic ? hero->magicGEs.at(static_cast<std::size_t>(cell.equipPos))
                           : hero->equipGEs.at(static_cast<std::size_t>(cell.equipPos)))
             : nullptr;
    // A worn piece opens its detail page for any player's hero. The pid passed on is the one
    // stored in the piece, not the page's.
    if (worn) {
        ScreenPages::OpenFrom(
            cell.Owner(), kEquipDetailPage,
            "equipUid=" + std::to_string(worn->instEquip.id()) + "&pid=" + std::to_string(worn->instEquip.playeruid()));
        return;
    }
    // An empty slot leads to the choice of a piece, which is offered for the own player only.
    if (!owner->isSelf) return;
    // For slot 2 of the normal equipment the options end in "&equipPos=2&magic=False".
    ScreenPages::OpenFrom(cell.Owner(), kEquipPage,
                          "heroId=" + heroId + "&equipPos=" + std::to_string(cell.equipPos) +
                              "&magic=" + (cell.magic ? "True" : "False"));
}

void MainHeroDetailSubPage::ShowGainAfter(const std::function<void(std::function<void()>)>& change) {
    const auto hero = gh();
    if (!hero || !hero->fullPlayer().isSelf) return;
    // Copied by value before the change starts, because the live hero may already hold the new
    // attributes when the callback runs.
    const NormalAttributeData before = hero->normalAttribute;
    // The copy travels inside the callback. The page and the host's strip are redrawn first, then
    // the difference is shown. If the change never calls back, none of this happens.
    change([this, before] {
        ShowHero();
        if (MainHeroSubPage* host = MainHeroSubPage::Registered()) host->FreshCollectionHeros();
        AttributeGain::Show(before, heroId);
    });
}

void MainHeroDetailSubPage::OnClickOneKeyEquip() {
    ShowGainAfter([this](std::function<void()> done) {
        // When no slot has a suggestion the control sends nothing and drops the callback, so the
        // page is not redrawn and no gain appears.
        if (const auto hero = gh()) equipCtrl->OnKeyEquipEquipMents(*hero, std::move(done));
    });
}

void MainHeroDetailSubPage::OnClickOneKeyDrop() {
    ShowGainAfter([this](std::function<void()> done) {
        // Here the callback runs on failure too, so the redraw follows any answer.
        if (const auto hero = gh()) equipCtrl->OneKeyDropEquipMents(*hero, std::move(done));
    });
}

}  // namespace PELQ
