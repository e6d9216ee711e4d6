/*
 * Fills the attribute tab for whichever hero the registered MainHeroSubPage currently has
 * selected. Moving in and resuming both end in ShowHero, which asks the host for the table row and
 * the live hero and hands their ids to the three attribute controls. Closing clears those controls
 * again.
 */
#include "screens/heroes/herosub/MainHeroAttributeSubPage.h"

#include <string>

#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"
#include "screens/heroes/attributes/HeroAttributeAddCtrl.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"

namespace PELQ {

void MainHeroAttributeSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("attributeCtrl", attributeCtrl);
    fields.Link("attributeAddCtrl", attributeAddCtrl);
    fields.Link("attributeKangxingCtrl", attributeKangxingCtrl);
    fields.Link("heroStroy", heroStroy);
}

void MainHeroAttributeSubPage::DoLoad() {
    UISubPage::DoLoad();
    // The add control gets a plain pointer back to this page, set once at load, before ShowHero
    // first drives the control.
    attributeAddCtrl->subPage = this;
}

void MainHeroAttributeSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    ShowHero();
}

void MainHeroAttributeSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    ShowHero();
}

void MainHeroAttributeSubPage::DoClose() {
    UISubPage::DoClose();
    attributeCtrl->ClearAttributes();
    attributeKangxingCtrl->ClearAttributes();
    attributeAddCtrl->ClearUI();
}

std::shared_ptr<GrowHero> MainHeroAttributeSubPage::growHero() const {
    const MainHeroSubPage* host = MainHeroSubPage::Registered();
    return host ? host->growHero() : nullptr;
}

const DictHeroHeroModel* MainHeroAttributeSubPage::modelData() const {
    const MainHeroSubPage* host = MainHeroSubPage::Registered();
    return host ? host->heroModel() : nullptr;
}

void MainHeroAttributeSubPage::ShowHero() {
    // Both lookups come before any widget is touched, so a missing host, row or hero leaves the
    // tab as it was, not half updated.
    const DictHeroHeroModel* row = modelData();
    const auto hero = growHero();
    if (!row || !hero) return;
    // Two full-width spaces indent the first line of the story.
    heroStroy->SetText("\u3000\u3000" + row->hero_story);
    const std::int64_t pid = hero->fullPlayer().instPlayer().id();
    attributeCtrl->ShowHero(pid, row->id);
    attributeKangxingCtrl->ShowHero(pid, row->id);
    attributeAddCtrl->ShowHero(row->id);
}

}  // namespace PELQ
