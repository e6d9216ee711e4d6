/*
 * Extends the battle page for the secret realm with a queue list, a speed button and a result
 * panel. When a fight ends and no request is waiting, the panel shows the merged rewards and one
 * button whose label and action depend on the kind of fight and its outcome. That follow-up is
 * stored in the page and run at the tap. The start of another fight hides the panel again, so a
 * result never covers a running battle.
 */
#include "screens/main/battle/MainMiJingSubPage.h"

#include "app/events/NotificationCenter.h"
#include "base/OrderedMap.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/RequestCopy.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "data/RechargeTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSimplePlayer.h"
#include "model/requests/NetBattleUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/home/MainPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

namespace {

// Takes the tapped object only to fit the signature of a follow-up action.
void ShowHeroes(engine::GameObject& /*from*/) {
    if (auto* home = UIPageManager::Instance().GetPage<MainPage>()) home->ShowHeroSub();
}

std::function<void(engine::GameObject&)> OpenPage(std::string key, std::string options = {}) {
    // The strings are moved into the closure because it runs at a later tap, long after the
    // parameters are gone.
    return [key = std::move(key), options = std::move(options)](engine::GameObject& from) {
        ScreenPages::OpenFrom(from, key, options);
    };
}

}  // namespace

void MainMiJingSubPage::Describe(engine::Fields& fields) {
    MainBattleSubPage::Describe(fields);
    fields.Link("battleListBtn", battleListBtn);
    fields.Link("accBattleBtn", accBattleBtn);
    fields.Link("resultObject", resultObject);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("rewardSubComponentNone", rewardSubComponentNone);
    fields.Link("onGoonBtn", onGoonBtn);
    fields.Link("resultBtnText", resultBtnText);
    fields.Link("resultDescText", resultDescText);
    // Registers the panel's close action under a name, so that the page's data can refer to it.
    fields.Operation("OnHideResultObject", [this] { resultObject->SetActive(false); });
}

void MainMiJingSubPage::DoLoad() {
    // The base goes first: it builds the fighters and the number pool and binds the flee button,
    // which reaches this class's OnCurrrentBattleBtn through the virtual call.
    MainBattleSubPage::DoLoad();
    ScreenPages::OnTap(*battleListBtn, [this](engine::GameObject&) { ShowQueue(); });
    ScreenPages::OnTap(*accBattleBtn, [this](engine::GameObject&) { CycleSpeed(); });
    // Stays hidden until BeginCopyResult has something to show.
    resultObject->SetActive(false);
}

void MainMiJingSubPage::OnHideResultObject(engine::GameObject& /*clicked*/) {
    resultObject->SetActive(false);
}

void MainMiJingSubPage::PostLog(std::string entry) {
    // The base gets a copy and the notification takes the original, so this order matters: after
    // the move, entry no longer holds the text.
    MainBattleSubPage::PostLog(entry);
    NotificationCenter::Default().PostNotification(MessageID::MijingLog, std::move(entry));
}

void MainMiJingSubPage::ShowBattlePage() {
    UIPageManager::Instance().ClosePagesRetainBottom();
    // Differs from the base only in the sub page it brings up on the main page.
    if (auto* home = UIPageManager::Instance().GetPage<MainPage>()) home->ShowMiJingSub();
}

void MainMiJingSubPage::BeginBattleCopy() {
    MainBattleSubPage::BeginBattleCopy();
    // Covers fights that start by themselves as well as those started from the panel's button.
    resultObject->SetActive(false);
}

void MainMiJingSubPage::ShowQueue() {
    const std::string queued = viewManager ? viewManager->GetRequestCopyInfo() : "";
    // An empty queue, or a page not yet joined to a battle view, is shown as 无 instead of a blank
    // box.
    UIBoxManager::Instance().CreatOneButtonBox("挑战队列", queued.empty() ? "无" : queued, nullptr);
}

// Steps up by one and wraps to 1 past the limit. With a limit of 3 the taps give 1, 2, 3 and 1
// again; with a limit of 1 the speed stays at 1.
float MainMiJingSubPage::NextSpeed(float current, int vipLimit) {
    const float next = current + 1;
    return next > static_cast<float>(vipLimit) ? 1.0F : next;
}

void MainMiJingSubPage::CycleSpeed() {
    if (!viewManager) return;
    const auto* vip = GrowFun::Ins().growFullPlayer().growSimplePlayer->currentVipModel();
    // Without a VIP row the limit is 1, so a tap on the button cannot speed up the fight.
    viewManager->SetTimeScale(NextSpeed(viewManager->GetTimeScale(), vip ? vip->acce_battle_max : 1));
}

void MainMiJingSubPage::OnCurrrentBattleBtn() {
    if (!viewManager) return;
    const auto& current = viewManager->controller().currentCopyData;
    // Between fights there is nothing to flee from, and the tap is ignored without a message.
    if (!current) return;
    const DictChapterTypeEnum type = current->dictChapterTypeEnum();
    // These two kinds of fight have to be fought to the end; all others leave through the same
    // call as the base page.
    if (type == DictChapterTypeEnum::pvp || type == DictChapterTypeEnum::menpai_boss) {
        UIBoxManager::Instance().CreatePopMessage("不支持逃跑!");
        return;
    }
    viewManager->ExitBtnBattle();
}

// Adds up drops of the same item so that the panel lists it once: amounts of 3 and 5 under one key
// become a single entry of 8.
std::vector<Drop> MainMiJingSubPage::MergeDrops(const std::vector<Drop>& drops) {
    base::OrderedMap<std::string, Drop> merged;
    for (const Drop& drop : drops) {
        const std::string key = drop.className + "|" + drop.propName + drop.objName;
        if (auto found = merged.Find(key)) {
            // Only the amount is added; the other fields stay those of the first drop with this
            // key.
            found->objNum += drop.objNum;
        } else {
            merged.Set(key, drop);
        }
    }
    std::vector<Drop> list;
    for (const auto& [key, drop] : merged) list.push_back(drop);
    return list;
}

// Chooses the result button's label and action. Most kinds depend on victory, the world boss on
// whether it still has hit points, and some offer the same action either way.
MainMiJingSubPage::FollowUp MainMiJingSubPage::FollowUpOf(const RequestCopy& request, bool won, bool bossAlive) {
    // Actions keep ids, not rows: they are looked up again at the tap.
    const std::string copyId = request.copyID();
    // The chapter is asked for only when the request has a copy row; otherwise the id stays empty.
    const auto chapter = request.modelData() ? request.chapterData() : base::Checked<const DictChapterChapter::Model>();
    const std::string chapterId = chapter ? chapter->id : "";
    const auto next = request.nextCopyModelData();
    const std::string nextId = next ? next->id : "";
    // Each action looks its row up through one of these two, and a row that is not found makes the
    // tap do nothing beyond closing the panel.
    auto copyRow = [](const std::string& id) { return DictDataManager::Instance().dictChapterCopy->GetModel(id); };
    auto chapterRow = [](const std::string& id) {
        return DictDataManager::Instance().dictChapterChapter->GetModel(id);
    };
    // Carries no action, so the button only closes the panel; BeginCopyResult tests for that
    // before calling.
    const FollowUp end{"结束", nullptr};

    switch (request.dictChapterTypeEnum()) {
        case DictChapterTypeEnum::tianyuan:
            return {"继续挑战", [chapterId, chapterRow](engine::GameObject&) {
                        if (const auto row = chapterRow(chapterId)) NetBattleUtil::StartTianyuanBattle(*row);
                    }};
        // A win offers the same copy again, by copyId, unlike the two kinds below that move on to
        // the next copy. A defeat leads to the heroes instead.
        case DictChapterTypeEnum::hero_collection:
            if (!won) return {"加强战力", ShowHeroes};
            return {"继续挑战", [copyId, copyRow](engine::GameObject&) {
                        if (const auto row = copyRow(copyId)) NetBattleUtil::StartHeroCollectionBattle(*row);
                    }};
        case DictChapterTypeEnum::girl_collection:
            if (!won) return {"加强战力", ShowHeroes};
            // After the last copy has been won there is no next one, and the button ends the run.
            if (nextId.empty()) return end;
            return {"继续挑战", [nextId, copyRow](engine::GameObject&) {
                        if (const auto row = copyRow(nextId)) NetBattleUtil::StartGirlCollectionBattle(*row);
                    }};
        case DictChapterTypeEnum::world_boss:
            // Victory is not consulted here: a lost fight that still killed the boss ends, and one
            // that left it alive can be repeated.
            if (!bossAlive) return end;
            return {"继续挑战", [chapterId, copyId, chapterRow](engine::GameObject&) {
                        if (const auto row = chapterRow(chapterId)) NetBattleUtil::StartWorldBossBattle(*row, copyId);
                    }};
        case DictChapterTypeEnum::tianji_boss: return {"继续挑战", OpenPage("PlaySimpleGamePage", "openIndex=2")};
        case DictChapterTypeEnum::shilian:
            if (!won) return {"加强战力", ShowHeroes};
            if (nextId.empty()) return end;
            return {"继续挑战", [nextId, copyRow](engine::GameObject&) {
                        if (const auto row = copyRow(nextId)) NetBattleUtil::StartShiLianBattle(*row);
                    }};
        case DictChapterTypeEnum::pvp: return {"继续挑战", OpenPage("PvpPage")};
        case DictChapterTypeEnum::menpai_boss:
            // Both labels open the same page; only the wording follows the result.
            return {won ? "领取奖励" : "继续挑战", OpenPage("MenPaiZhangMenBossPage")};
        default: return end;
    }
}

void MainMiJingSubPage::BeginCopyResult(const std::vector<Drop>& drops) {
    MainBattleSubPage::BeginCopyResult(drops);
    // With another request waiting, the panel is skipped and the fights run on. The base call
    // above has already played the result sound by then.
    if (!viewManager || viewManager->GetRequestCopyCount() >= 1) return;
    const auto& controller = viewManager->controller();
    if (!controller.currentCopyData) return;
    resultRequest = controller.currentCopyData;
    resultObject->SetActive(true);

    const std::vector<Drop> merged = MergeDrops(drops);
    // The reward list and the no-reward notice exclude each other, so old rewards are cleared when
    // nothing dropped.
    if (merged.empty()) {
        rewardSubComponent->ClearRewards();
    } else {
        rewardSubComponent->ShowRewards(merged);
    }
    rewardSubComponentNone->SetActive(merged.empty());

    const auto& record = controller.currentExport;
    const bool won = record && record->isWin;
    // Reads the first defender only, and tests for an empty list before front(). Without a record
    // the boss counts as dead, so no repeat is offered.
    const bool bossAlive = record && !record->logic().defences.empty() && record->logic().defences.front()->hp > 0;
    const auto copy = resultRequest->modelData();
    resultDescText->SetText((won ? "战斗胜利-" : "战斗失败-") + (copy ? copy->name : std::string()));

    // Stored in the page because the button's handler reads it at the tap, not now.
    followUp = FollowUpOf(*resultRequest, won, bossAlive);
    resultBtnText->SetText(followUp.label);
    ScreenPages::OnTap(*onGoonBtn, [this](engine::GameObject& tapped) {
        // The action may queue a fight, whose start hides the panel and replaces this follow-up.
        const auto action = followUp.action;
        resultObject->SetActive(false);
        if (action) action(tapped);
    });
}

}  // namespace PELQ
