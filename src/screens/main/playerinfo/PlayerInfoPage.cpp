/*
 * Shows a player's profile with a hero grid and a detail tab, and starts a sparring fight against
 * that player. DoOpen reads pid from the options, and later steps look the player up again through
 * player(). The main hero at opening and a tapped hero later both go through ShowHero, which keeps
 * the name, the grid selection and the tab in step.
 */
#include "screens/main/playerinfo/PlayerInfoPage.h"

#include <string>

#include "app/util/RichTextUtil.h"
#include "base/Log.h"
#include "battle/view/ViewManager.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "screens/common/CultivationAge.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/SecretRealmFight.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/heroes/herosub/SelectHeroItem.h"

namespace PELQ {

void PlayerInfoPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("heroName", heroName);
    fields.Link("xiuzhenDays", xiuzhenDays);
    fields.Link("jingjieLev", jingjieLev);
    fields.Link("yueliLev", yueliLev);
    fields.Link("childTrans", childTrans);
    fields.Link("heroCollectCtrl", heroCollectCtrl);
    fields.Link("qiecuoBtn", qiecuoBtn);
    fields.Link("closeBtn", closeBtn);
}

void PlayerInfoPage::DoLoad() {
    UIPage::DoLoad();
    heroCollectCtrl->onClick = [this](SelectHeroItem& cell) { OnClickHero(cell); };
    ScreenPages::OnTap(*qiecuoBtn, [this](engine::GameObject&) { OnClickQiecuo(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    // Made at load so that ShowHero can find it through GetSubPageByKay.
    AddSubChild<MainHeroDetailSubPage>(kDetailTab, *childTrans);
}

// Looks pid up in the loaded players; an unknown id and an empty entry both give null. The pointer
// does not own the player, so callers fetch it anew and do not store it.
GrowFullPlayer* PlayerInfoPage::player() const {
    const auto found = GrowFun::Ins().players.Find(pid);
    return found && *found ? found->get() : nullptr;
}

void PlayerInfoPage::DoOpen() {
    UIPage::DoOpen();
    pid = GetLongOptionValue("pid");
    GrowFullPlayer* shown = player();
    if (!shown) {
        // The page is opened once the player is fetched; a stale key shows an empty profile rather than another's.
        base::LogWarning("the profile of player " + std::to_string(pid) + " is not loaded");
        heroName->SetText("");
        xiuzhenDays->SetText("");
        jingjieLev->SetText("");
        yueliLev->SetText("");
        // Called for a missing player too, so that the OnMoveOutScreen in DoClose has its
        // counterpart.
        heroCollectCtrl->OnMoveInScreen(pid);
        return;
    }
    xiuzhenDays->SetText(CultivationAge::Text(shown->xiuzhenDays()));
    const auto* realm = shown->jingjieLevModel();
    jingjieLev->SetText("境界等级:" + (realm ? RichTextUtil::AddColor(realm->name, realm->qulity) : std::string()));
    const auto* yueli = shown->yueliLevModel();
    yueliLev->SetText("阅历等级:" + (yueli ? RichTextUtil::AddColor(yueli->name, yueli->qulity) : std::string()));
    // The grid gets its player before ShowHero asks it to select a hero.
    heroCollectCtrl->OnMoveInScreen(pid);
    // The main hero's own copy of its row carries that player's name and portrait, not the own player's.
    if (const auto main = shown->mainHero()) ShowHero(*main);
}

void PlayerInfoPage::DoClose() {
    heroCollectCtrl->OnMoveOutScreen();
    UIPage::DoClose();
}

void PlayerInfoPage::ShowHero(const GrowHero& hero) {
    if (!hero.modelData) return;
    heroName->SetText(hero.modelData->name);
    heroCollectCtrl->SelectHero(hero.modelData->id);
    // Forced, so that the hero's options reach the tab even while it is shown already.
    if (auto* detail = GetSubPageByKay<MainHeroDetailSubPage>()) detail->InScreen = true;
    // The tab gets both keys so that it knows whose hero is meant; for pid 7 the options begin
    // with "pid=7&heroId=".
    MoveInSubPage<MainHeroDetailSubPage>(true, "pid=" + std::to_string(pid) + "&heroId=" + hero.modelData->id);
}

void PlayerInfoPage::OnClickHero(SelectHeroItem& cell) {
    GrowFullPlayer* shown = player();
    if (!shown || !cell.model) return;
    if (const auto hero = shown->GetGrowHero(cell.model->id)) ShowHero(*hero);
}

void PlayerInfoPage::OnClickQiecuo() {
    // Copied, because the fight may start later, when pid could already belong to another profile.
    const std::int64_t opponent = pid;
    SecretRealmFight::WhenFree(*this, [opponent] {
        SecretRealmFight::Area().ForceBattlePlayerUid(kSparCopy, opponent);
        SecretRealmFight::ShowArea();
    });
}

}  // namespace PELQ
