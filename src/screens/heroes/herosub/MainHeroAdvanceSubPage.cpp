/*
 * Shows a hero's level and star progress and starts the actions that raise them. The tab asks the
 * registered MainHeroSubPage for the chosen hero, looks up the player's own data for it and hands
 * the id to its four blocks, which draw themselves. The level and star buttons come back through
 * callbacks set in DoLoad: the first opens the experience page, the second sends a request whose
 * answer redraws the tab.
 */
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"

#include <algorithm>
#include <string>

#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/requests/NetHeroUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/attributes/AttributeGain.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/experience/EatExpPage.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pool/ListItems.h"
#include "ui/tools/UISound.h"

namespace PELQ {

namespace {

constexpr const char* kStarSound = "audio/ui/hero_up";
constexpr const char* kStarPopEffect = "effect/ui_gongxishengxin";
constexpr const char* kStarEffect = "effect/ui_shengjiechenggong";

std::shared_ptr<GrowHero> OwnHero(const std::string& heroId) {
    return GrowFun::Ins().growFullPlayer().GetGrowHero(heroId);
}

/// A share of a need as a bar's fraction; a need of nothing reads full.
float Fraction(std::int64_t have, std::int64_t need) {
    if (need <= 0) return 1.0F;
    // Having 30 of 120 gives 0.25, and 150 of 120 is capped at 1. The check above also keeps a
    // need of 0 out of the division.
    return std::min(1.0F, static_cast<float>(have) / static_cast<float>(need));
}

}  // namespace

// --- Level block ---------------------------------------------------------------------------------------------------

void MainHeroLevelUpCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("slider", slider);
    fields.Link("startNeed", startNeed);
    fields.Link("levelupBtn", levelupBtn);
    fields.Link("levelUpRedTip", levelUpRedTip);
}

void MainHeroLevelUpCtrl::OnCreated() {
    ScreenPages::OnTap(*levelupBtn, [this](engine::GameObject&) {
        // Called through a copy, so the function stays alive even if the call replaces the member.
        // An unset callback makes the tap do nothing.
        if (const auto call = onClickLevelBtn) call();
    });
}

void MainHeroLevelUpCtrl::ShowHero(const std::string& heroId) {
    currentHeroId = heroId;
    const auto hero = OwnHero(heroId);
    const DictHeroHeroLevModel* row = hero ? hero->levelModel() : nullptr;
    // Without a level row there is no next amount to count toward, so the bar is drawn full. A
    // hero the player does not own takes this path too.
    if (!row) {
        levelUpRedTip->SetActive(false);
        startNeed->SetText("max");
        slider->SetValueWithoutNotify(1);
        return;
    }
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    // The mark shows on the model's own tip, or when the player holds an experience item and the
    // hero is below the player's level. A hero at 10 under a player at 12 qualifies; at 12 the
    // second reason falls away, matching the refusal in OnLevelBtn.
    levelUpRedTip->SetActive(hero->heroLevTip() ||
                             (self.hasHeroGoodExpItem() && hero->instHero.level() < self.playerLev()));
    startNeed->SetText(std::to_string(hero->instHero.exp()) + "/" + std::to_string(row->exp));
    slider->SetValueWithoutNotify(Fraction(hero->instHero.exp(), row->exp));
}

// --- Star block ----------------------------------------------------------------------------------------------------

void MainHeroStartUpCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("slider", slider);
    fields.Link("starComponent", starComponent);
    fields.Link("startNeed", startNeed);
    fields.Link("startupBtn", startupBtn);
    fields.Link("starupRedTip", starupRedTip);
}

void MainHeroStartUpCtrl::OnCreated() {
    ScreenPages::OnTap(*startupBtn, [this](engine::GameObject&) {
        if (const auto call = onClickStarBtn) call();
    });
}

void MainHeroStartUpCtrl::ShowHero(const std::string& heroId) {
    // Undoes an earlier Hide.
    Owner().SetActive(true);
    currentHeroId = heroId;
    const auto hero = OwnHero(heroId);
    if (!hero) return;
    // Drawn before the row is checked, so that a hero past the last star row still shows its
    // stars.
    starComponent->FreshStars(hero->instHero.starlev());
    const DictHeroHeroStarModel* row = hero->starModel();
    if (!row || !hero->modelData) {
        // Past the last star row: nothing more to gather.
        starupRedTip->SetActive(false);
        startNeed->SetText("max");
        slider->SetValueWithoutNotify(1);
        return;
    }
    starupRedTip->SetActive(hero->heroStarTip());
    const auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(hero->modelData->star_up_good_id);
    // No stack means that none of the hero's fragments are held, which counts as 0.
    const std::int64_t have = stack ? stack->instGood.goodnum() : 0;
    startNeed->SetText(std::to_string(have) + "/" + std::to_string(row->suipian));
    // With 15 fragments of 60 the text is "15/60" and the bar 0.25. Without a stack the bar is
    // empty even for a need of 0, which Fraction would read as full.
    slider->SetValueWithoutNotify(stack ? Fraction(have, row->suipian) : 0.0F);
}

void MainHeroStartUpCtrl::Hide() {
    Owner().SetActive(false);
}

void MainHeroStartUpCtrl::ClearUI() {
    starComponent->ClearStars();
}

// --- Advance tab ---------------------------------------------------------------------------------------------------

void MainHeroAdvanceSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("detailCtrl", detailCtrl);
    fields.Link("attributeCtrl", attributeCtrl);
    fields.Link("starUpCtrl", starUpCtrl);
    fields.Link("levelUpCtrl", levelUpCtrl);
}

void MainHeroAdvanceSubPage::DoLoad() {
    UISubPage::DoLoad();
    levelUpCtrl->SetCallBack([this] { OnLevelBtn(); });
    starUpCtrl->SetCallBack([this] { OnStarBtn(); });
}

void MainHeroAdvanceSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    ShowHero();
}

// The hero may have changed while another page covered this one, such as the experience page
// opened by OnLevelBtn, so the tab is drawn afresh.
void MainHeroAdvanceSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    ShowHero();
}

void MainHeroAdvanceSubPage::DoClose() {
    UISubPage::DoClose();
    attributeCtrl->ClearAttributes();
    starUpCtrl->ClearUI();
    levelUpCtrl->ClearUI();
}

// The tab keeps no choice of its own. Each call asks the host again, so drawing and button presses
// follow the hero chosen at that moment; without a registered host the result is null.
const DictHeroHeroModel* MainHeroAdvanceSubPage::modelData() const {
    const MainHeroSubPage* host = MainHeroSubPage::Registered();
    return host ? host->heroModel() : nullptr;
}

std::shared_ptr<GrowHero> MainHeroAdvanceSubPage::growData() const {
    const DictHeroHeroModel* row = modelData();
    return row ? OwnHero(row->id) : nullptr;
}

void MainHeroAdvanceSubPage::ShowHero() {
    const DictHeroHeroModel* row = modelData();
    const auto hero = growData();
    if (!row || !hero) return;
    // The detail and attribute blocks are told which player the hero belongs to; the star and
    // level blocks look the id up among the player's own heroes.
    const std::int64_t pid = hero->fullPlayer().instPlayer().id();
    detailCtrl->ShowHero(pid, row->id);
    attributeCtrl->ShowHero(pid, row->id);
    starUpCtrl->ShowHero(row->id);
    levelUpCtrl->ShowHero(row->id);
}

void MainHeroAdvanceSubPage::OnLevelBtn() {
    const auto hero = growData();
    if (!hero) return;
    const int level = hero->instHero.level();
    // The top level is checked first and ends silently, so the message about the player's level
    // appears just when raising that level would help. With both at 20 the message comes, unless
    // 20 is the top; a hero at 19 goes on to the experience page.
    if (level >= GrowFun::maxHeroLevel) return;
    if (level >= GrowFun::Ins().growFullPlayer().playerLev()) {
        UIBoxManager::Instance().CreatePopMessage(EatExpPage::kHeroLevelAbovePlayer);
        return;
    }
    ScreenPages::OpenFrom(*levelUpCtrl->levelupBtn, kEatExpPage, "heroId=" + hero->instHero.heroid());
}

void MainHeroAdvanceSubPage::OnStarBtn() {
    const auto hero = growData();
    if (!hero) return;
    // By value: the answer replaces the hero's attributes before the callback runs.
    const NormalAttributeData before = hero->normalAttribute;
    // The callback uses this component and runs when the answer comes, hence the tie to it. The
    // host is looked up again at that time, because it may be gone by then.
    NetHeroUtil::HeroStarLevUp(hero->instHero.heroid(), engine::Tied(*this, [this, before](const std::string& id) {
                                   ShowHero();
                                   if (MainHeroSubPage* host = MainHeroSubPage::Registered()) {
                                       host->FreshCollectionHeros();
                                   }
                                   UISound::PlayClip(kStarSound);
                                   UIBoxManager::Instance().CreatePopUIParticle(kStarPopEffect);
                                   UIBoxManager::Instance().CreateUIParticle(kStarEffect, *starUpCtrl->startupBtn);
                                   // The id comes from the answer and not from the current choice,
                                   // which may have moved to another hero in the meantime.
                                   AttributeGain::Show(before, id);
                               }));
}

}  // namespace PELQ
