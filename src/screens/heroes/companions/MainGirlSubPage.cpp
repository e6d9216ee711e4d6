/*
 * Joins the strip of companions, the detail panel and the summon or star-up part around one chosen
 * cell, currentGirl. DoLoad wires the callbacks once, DoOpen has the strip make its cells, and
 * DoMoveInScreen picks a cell from them, so these must run in that order. Every change of choice
 * or of the model ends in Refresh, which redraws all parts from the model. Summoning and star-up
 * go through NetHeroUtil and refresh in their callbacks.
 */
#include "screens/heroes/companions/MainGirlSubPage.h"

#include <string>

#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/requests/NetHeroUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/attributes/AttributeGain.h"
#include "screens/heroes/companions/GirlCollectionCtrl.h"
#include "screens/heroes/companions/GirlDetailCtrl.h"
#include "screens/heroes/companions/SelectGirlItem.h"
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"

namespace PELQ {

void MainGirlSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("girlCollectionCtrl", girlCollectionCtrl);
    fields.Link("girlDetailCtrl", girlDetailCtrl);
    fields.Link("starUpCtrl", starUpCtrl);
    fields.Link("summonHeroBtn", summonHeroBtn);
}

void MainGirlSubPage::DoLoad() {
    UISubPage::DoLoad();
    girlCollectionCtrl->Init([this](SelectGirlItem& cell) { OnClickItem(cell); });
    starUpCtrl->SetCallBack([this] { OnStarBtn(); });
    ScreenPages::OnTap(*summonHeroBtn, [this](engine::GameObject&) { OnSummonBtn(); });
}

void MainGirlSubPage::DoOpen() {
    UISubPage::DoOpen();
    girlCollectionCtrl->DoOpen();
}

void MainGirlSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    // A jump from a companion's shard names her: she is chosen when the strip has her, else the first.
    currentGirl = nullptr;
    if (SelectGirlItem* named = girlCollectionCtrl->Find(GetOptionValue("heroId"))) {
        currentGirl = *named;
    } else if (!girlCollectionCtrl->gridItems.empty()) {
        currentGirl = girlCollectionCtrl->gridItems.front();
    }
    Refresh();
}

void MainGirlSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    girlCollectionCtrl->Resume();
    girlDetailCtrl->Resume();
    // A level gained on the flower page, or shards from a page over the home screen, show at once.
    Refresh();
}

void MainGirlSubPage::DoClose() {
    // The strip destroys its cells here, and currentGirl points at one of them; the next
    // DoMoveInScreen chooses again.
    girlCollectionCtrl->DoClose();
    UISubPage::DoClose();
}

// Safe to call with nothing chosen: only the cells are redrawn then. Otherwise the mark, the
// detail and the lower part all take the same cell, which keeps them in step.
void MainGirlSubPage::Refresh() {
    girlCollectionCtrl->FreshUI();
    if (!currentGirl) return;
    girlCollectionCtrl->SelectHero(*currentGirl);
    girlDetailCtrl->ShowGirl(*currentGirl);
    ShowOwnedPart();
}

void MainGirlSubPage::ShowOwnedPart() {
    if (!currentGirl) return;
    // Exactly one of the two parts is shown, by whether the player's model has a record of her.
    // After a summon, the Refresh in its callback swaps the button for the stars.
    if (currentGirl->gg()) {
        starUpCtrl->ShowHero(currentGirl->girlId);
        summonHeroBtn->SetActive(false);
    } else {
        starUpCtrl->Hide();
        summonHeroBtn->SetActive(true);
    }
}

void MainGirlSubPage::OnClickItem(SelectGirlItem& cell) {
    if (const DictHeroHeroModel* row = cell.girlModel(); row && !row->audio_clip.empty()) {
        // The clip count is passed as the upper bound, so the index relies on Range leaving that
        // bound out: 3 clips give 0, 1 or 2. A companion without clips is chosen silently.
        const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(row->audio_clip.size()));
        girlCollectionCtrl->PlayVoice(kVoiceFolder + row->audio_clip[static_cast<std::size_t>(index)]);
    }
    // Set before Refresh, which reads the choice from here. A tap on the cell already chosen runs
    // the same way and plays a voice again.
    currentGirl = cell;
    Refresh();
}

void MainGirlSubPage::OnSummonBtn() {
    if (!currentGirl) return;
    const DictHeroHeroModel* row = currentGirl->girlModel();
    if (!row) return;
    // Holding exactly the cost is enough: at a cost of 30, 29 shards bring the message and 30
    // bring the question.
    if (currentGirl->ShardCount() < row->summon_cost_good_num) {
        UIBoxManager::Instance().CreatePopMessage("碎片不足，无法采访红颜：" + row->name);
        return;
    }
    // Copied by value because the answer to the box comes later, when another cell may be chosen;
    // the summon still goes to the companion the question named.
    const std::string girlId = row->id;
    UIBoxManager::Instance().CreatYesAndNoBox("是否采访红颜:" + row->name,
                                              engine::Tied(*this, [this, girlId](bool yes) {
                                                  if (yes) Summon(girlId);
                                              }));
}

void MainGirlSubPage::Summon(const std::string& girlId) {
    NetHeroUtil::HeroSummon(girlId, engine::Tied(*this, [this](const std::string& /*summoned*/) {
                                // Redraws first, so that her picture, the shard count and the
                                // lower part already show her as owned when the sound and effects
                                // start.
                                Refresh();
                                UISound::PlayClip(kSummonSound);
                                UIBoxManager::Instance().CreatePopUIParticle(kSummonPopEffect);
                                UIBoxManager::Instance().CreateUIParticle(kSummonEffect, Owner());
                            }));
}

void MainGirlSubPage::OnStarBtn() {
    if (!currentGirl) return;
    const auto girl = currentGirl->gg();
    // Only an owned companion has a record to raise; for any other the tap does nothing.
    if (!girl) return;
    // By value: the answer replaces her attributes before the callback runs.
    const NormalAttributeData before = girl->normalAttribute;
    NetHeroUtil::HeroStarLevUp(girl->instHero.heroid(), engine::Tied(*this, [this, before](const std::string& id) {
                                   Refresh();
                                   UISound::PlayClip(kStarSound);
                                   UIBoxManager::Instance().CreatePopUIParticle(kStarPopEffect);
                                   UIBoxManager::Instance().CreateUIParticle(kStarEffect, *starUpCtrl->startupBtn);
                                   // Takes the attributes from before the star-up together with
                                   // her id, to show what she gained.
                                   AttributeGain::Show(before, id);
                               }));
}

}  // namespace PELQ
