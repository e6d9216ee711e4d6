/*
 * Shows the scheduled sect boss and runs the fights against it. Opening pulls the boss record from
 * the server: with a record the page shows that boss, without one the next slot of the schedule.
 * Both ways set currentBoss and the slot's start and end, from which the tick derives the
 * countdown, the buttons, one pull at the start and the move to the next slot at the end. A fight
 * is simulated first, its damage is sent, and the reply queues the same fight for viewing.
 */
#include "screens/main/sect/MenPaiZhangMenBossPage.h"

#include <algorithm>
#include <chrono>

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/RequestCopy.h"
#include "battle/view/ViewManager.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/RechargeTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowSimplePlayer.h"
#include "model/HttpChannel.h"
#include "model/Seams.h"
#include "model/ServerClock.h"
#include "model/requests/NetMenpaiUtil.h"
#include "resources/atlas/TextureManager.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/common/SecretRealmFight.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

// Slots are measured against the server's clock, so the device's own time does not shift them.
base::DateTime Now() {
    return ServerClock::Current().CurrentTime();
}

GrowMenpaiBoss& Boss() {
    return GrowFun::Ins().menpaiBoss;
}

const DictMenpaibossModel* ScheduleRow(int id) {
    return DictDataManager::Instance().dictMenpaiboss->GetModel(id).Get();
}

}  // namespace

void MenPaiZhangMenBossPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("rankBtn", rankBtn);
    fields.Link("damageRewardBtn", damageRewardBtn);
    fields.Link("helpBtn", helpBtn);
    fields.Link("baokuBtn", baokuBtn);
    fields.Link("battleBtn", battleBtn);
    fields.Link("resetCoolDownBtn", resetCoolDownBtn);
    fields.Link("closeBtn", closeBtn);
    fields.Link("heroImage", heroImage);
    fields.Link("heroName", heroName);
    fields.Link("timeDesc", timeDesc);
    fields.Link("hp", hp);
    fields.Link("battleCoolDown", battleCoolDown);
    fields.Link("remaindNum", remaindNum);
    fields.Link("hpSlider", hpSlider);
    fields.Operation("ResetDictUI", [this] { ResetDictUI(); });
}

void MenPaiZhangMenBossPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*rankBtn, [](engine::GameObject&) { ScreenPages::Open("MenPaiBossRankPage"); });
    ScreenPages::OnTap(*damageRewardBtn, [](engine::GameObject&) { ScreenPages::Open("MenPaiBossDamageRewardPage"); });
    ScreenPages::OnTap(*helpBtn, [](engine::GameObject&) {
        ScreenPages::Open("HelpPage", "title=menpaiboss_title&content=menpaiboss_content");
    });
    ScreenPages::OnTap(*baokuBtn, [](engine::GameObject&) { ScreenPages::Open("ShopPage", "shopType=8"); });
    ScreenPages::OnTap(*battleBtn, [this](engine::GameObject&) { Fight(); });
    ScreenPages::OnTap(*resetCoolDownBtn, [this](engine::GameObject&) { ResetCoolDown(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void MenPaiZhangMenBossPage::DoOpen() {
    UIPage::DoOpen();
    // The buttons stay hidden until a tick finds a living boss in the held record and the slot
    // begun.
    HideFightButtons();
    PullBoss();
}

void MenPaiZhangMenBossPage::DoClose() {
    // A null boss makes the tick return early, and clearing both flags keeps a start awaited in
    // this opening from causing a pull in the next.
    currentBoss = nullptr;
    waitingStart_ = false;
    pullAtStart_ = false;
    UIPage::DoClose();
}

void MenPaiZhangMenBossPage::PullBoss() {
    const bool sent = NetMenpaiUtil::PullCurrentBossData(engine::Tied(*this, [this] {
        pulling_ = false;
        // The held record picks the display. If its slot is already over, ShowCurrentBoss still
        // sets today's times, and the next tick finds the end passed and moves on to the next
        // slot.
        if (Boss().bossRecordData) {
            ShowCurrentBoss();
        } else {
            ShowNextBoss();
        }
    }));
    // When nothing was sent there is no reply to wait for, so the flag must not be raised.
    pulling_ = sent;
}

void MenPaiZhangMenBossPage::ResetDictUI() {
    ShowNextBoss();
}

void MenPaiZhangMenBossPage::ShowCurrentBoss() {
    const auto& record = Boss().bossRecordData;
    if (!record) return;
    // An id missing from the schedule leaves currentBoss null, which stops the tick's work until
    // another boss is shown.
    currentBoss = ScheduleRow(record->bossdictid());
    if (!currentBoss) return;
    ShowLook();
    const double total = static_cast<double>(record->totalhp());
    // Cast to double so the division keeps its fraction: 250 of 1000 fills a quarter of the bar. A
    // total of zero gives an empty bar instead of a division by zero.
    hpSlider->SetValueWithoutNotify(total > 0 ? static_cast<float>(static_cast<double>(record->remaindhp()) / total)
                                              : 0);
    hp->SetText(std::to_string(record->remaindhp()) + "/" + std::to_string(record->totalhp()));
    SetSlot(Now().Date());
    // With 3 base attempts, 1 bought and 2 used, the text reads 2/4.
    const int attempts = Attempts();
    remaindNum->SetText("剩余挑战次数：" + std::to_string(attempts - Boss().battleNum()) + "/" +
                        std::to_string(attempts));
}

// Works in minutes since midnight and matches a row's open_day with the parity of the day of the
// year. At 12:30 the minute is 750, so a slot beginning at 720 is passed over, even if still
// running, and one at 1200 is taken. The first match in table order wins, so the earliest slot is
// found only if the rows of a day are listed by beginTime.
MenPaiZhangMenBossPage::NextSlot MenPaiZhangMenBossPage::FindNextSlot(base::DateTime now) {
    const auto* rows = DictDataManager::Instance().dictMenpaiboss->getList();
    if (!rows) return {};
    const double minute = base::TotalSeconds(now.TimeOfDay()) / 60.0;
    const int parity = now.DayOfYear() % 2;
    for (const DictMenpaibossModel* row : *rows) {
        if (row->open_day == parity && minute < row->beginTime) return {row, now.Date()};
    }
    // Tomorrow's own parity: after 31 December of a common year two odd days follow each other.
    const base::DateTime tomorrow = now.Date() + std::chrono::days(1);
    const int next = tomorrow.DayOfYear() % 2;
    for (const DictMenpaibossModel* row : *rows) {
        // No minute test here, as all of tomorrow is still ahead.
        if (row->open_day == next) return {row, tomorrow};
    }
    return {};
}

void MenPaiZhangMenBossPage::ShowNextBoss() {
    const NextSlot slot = FindNextSlot(Now());
    currentBoss = slot.boss;
    // No slot today or tomorrow leaves the page without a boss, and the former texts stay.
    if (!currentBoss) return;
    ShowLook();
    hpSlider->SetValueWithoutNotify(1);
    remaindNum->SetText("");
    SetSlot(slot.day);
}

// Turns the row's minutes into times of the given day: a beginTime of 1200 means 20:00. Needs
// currentBoss set. waitingStart_ is raised only for a start still ahead, so a page opened in
// mid-slot does not pull a second time.
void MenPaiZhangMenBossPage::SetSlot(base::DateTime day) {
    startTime = day + std::chrono::minutes(currentBoss->beginTime);
    endTime = day + std::chrono::minutes(currentBoss->endTime);
    waitingStart_ = startTime > Now();
}

// Follows the boss's copy to its first enemy and on to that enemy's hero. A gap anywhere in the
// chain leaves the former name and portrait in place.
void MenPaiZhangMenBossPage::ShowLook() {
    const DictDataManager& tables = DictDataManager::Instance();
    const auto copy = tables.dictChapterCopy->GetModel(currentBoss->copyId);
    if (!copy || copy->enemy_id.empty()) return;
    const auto enemy = tables.dictChapterEnemy->GetModel(copy->enemy_id.front());
    if (!enemy) return;
    const auto hero = tables.dictHeroHero->GetModel(enemy->hero_id);
    if (!hero) return;
    heroName->SetText(hero->name);
    heroImage->SetTexture(TextureManager::Instance().GetMainTex("HeroPic/" + hero->resoure_name));
}

// The copy's base count plus the attempts bought; currentBoss must be set.
int MenPaiZhangMenBossPage::Attempts() const {
    const RequestCopy copy(currentBoss->copyId);
    return copy.chapterData()->max_cout + Boss().buyCount();
}

bool MenPaiZhangMenBossPage::ShowsHeldBoss() const {
    const auto& record = Boss().bossRecordData;
    return currentBoss && record && record->bossdictid() == currentBoss->id;
}

void MenPaiZhangMenBossPage::HideFightButtons() {
    battleBtn->SetActive(false);
    resetCoolDownBtn->SetActive(false);
    battleCoolDown->SetText("");
}

void MenPaiZhangMenBossPage::ShowButtons() {
    // A record of another slot's boss decides nothing about the boss shown.
    if (!ShowsHeldBoss() || !Boss().bossAlive()) {
        HideFightButtons();
        return;
    }
    const std::int64_t coolDown = Boss().coolDownSecond();
    // While the boss lives, the cool-down shows exactly one of the two buttons: attack at zero or
    // below, reset above it.
    battleBtn->SetActive(coolDown <= 0);
    resetCoolDownBtn->SetActive(coolDown > 0);
    battleCoolDown->SetText(coolDown > 0 ? "剩余冷却时间：" + std::to_string(coolDown) + "秒" : "");
}

void MenPaiZhangMenBossPage::OnCurrentPageTick(float /*deltaTime*/) {
    // A pull that ended without its callback would leave the flag up and block the pull at the
    // start; an idle channel proves nothing is pending.
    if (pulling_ && !HttpChannel::Game().sending()) pulling_ = false;
    if (!currentBoss) return;
    // ShowButtons judges by the record alone and not by the slot's times, so the branch for a
    // start still ahead has to hide them again afterwards.
    ShowButtons();
    const base::DateTime now = Now();
    if (startTime > now) {
        timeDesc->SetText("剩余开始时间：" + SpanText(startTime - now));
        HideFightButtons();
        return;
    }
    // The first tick past the start turns the waiting into a request for a pull. That request
    // outlasts ticks on which the channel is busy.
    if (waitingStart_) {
        waitingStart_ = false;
        pullAtStart_ = true;
    }
    // Once, as soon as the game channel is free: the boss of the new slot and the day's standing.
    if (pullAtStart_ && !pulling_ && !HttpChannel::Game().sending()) {
        pullAtStart_ = false;
        PullBoss();
    }
    if (endTime > now) {
        timeDesc->SetText("剩余结束时间：" + SpanText(endTime - now));
        return;
    }
    // The slot is over. Showing the next one sets new times and raises waitingStart_ again, so its
    // start brings a fresh pull too.
    ShowNextBoss();
}

// A span of 93784 seconds is 26 hours, 3 minutes and 4 seconds, and gives "2:3:4". Fractions of a
// second are cut off.
std::string MenPaiZhangMenBossPage::SpanText(base::TimeSpan span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return std::to_string(seconds / 3600 % 24) + ":" + std::to_string(seconds / 60 % 60) + ":" +
           std::to_string(seconds % 60);
}

void MenPaiZhangMenBossPage::Fight() {
    // Checked again at the tap, because the record may have changed since the tick that showed the
    // button.
    if (!ShowsHeldBoss() || !Boss().bossAlive()) {
        PopMessageBoard::Show("boss已经阵亡");
        return;
    }
    if (Boss().battleNum() < Attempts()) {
        SecretRealmFight::WhenFree(*this, [this] { StartFight(); });
        return;
    }
    // Buying does not start the fight: it refreshes the counts, and the player taps again.
    ScreenSync::Confirm(*this,
                        "挑战次数不足，是否花费灵石" + std::to_string(GrowFun::worldBossBuyCountRuby) + "购买挑战次数",
                        [this] { BuyAttempt(); });
}

void MenPaiZhangMenBossPage::StartFight() {
    ViewManager& area = SecretRealmFight::Area();
    area.ExitAllCopy();
    // Copied because the reply may come after the page has moved to another boss or cleared
    // currentBoss on closing.
    const std::string copyId = currentBoss->copyId;
    const double fraction = Boss().bossHpPercent();
    RequestCopy request(copyId);
    // The boss enters the simulation with the share of hit points left in the held record, so the
    // damage is counted from there.
    request.enemyHpPercents.Set(0, fraction);
    request.seed = SecretRealmFight::DrawSeed();
    const auto record = ViewManager::CreateBattleData(request);
    // With initHp 1000, ending at 400 reports 600, ending at 1100 reports 0 and ending at -50
    // reports 1000.
    const BattleLogicHero& boss = *record->logic().defences.at(0);
    // A heal stops at the boss's maximum, above where it began, and a kill may overshoot: neither is damage.
    const double damage = std::clamp(boss.initHp - boss.hp, 0.0, boss.initHp);
    const std::int64_t seed = *request.seed;
    // The reply queues the fight with the same copy, seed and hit point share as the simulation.
    // Changing one of them on one side only would show a fight that does not match the reported
    // damage.
    NetMenpaiUtil::StartMenpaiBossBattle(damage, engine::Tied(*this, [copyId, fraction, seed] {
                                             const auto queued = SecretRealmFight::Area().ForceBattleCopyID(copyId);
                                             queued->seed = seed;
                                             queued->enemyHpPercents.Set(0, fraction);
                                             SecretRealmFight::ShowArea();
                                         }));
}

void MenPaiZhangMenBossPage::BuyAttempt() {
    const DictRechargeVipModel* vip = GrowFun::Ins().growFullPlayer().growSimplePlayer->currentVipModel();
    // With a limit of 2, a third purchase is refused and the donation prompt appears instead; a
    // player without a level row is treated alike.
    if (!vip || Boss().buyCount() >= vip->buy_menpai_boss_count) {
        UIBoxManager::Instance().CreatYesAndNoBoxBuyRuby("捐献等级不够，无法继续购买，是否前往捐献?");
        return;
    }
    NetMenpaiUtil::BuyBattleNum(engine::Tied(*this, [this] { ShowCurrentBoss(); }));
}

// After the reply the page redraws from the held record, and the next tick swaps the buttons once
// the cool-down reads zero.
void MenPaiZhangMenBossPage::ResetCoolDown() {
    ScreenSync::Confirm(
        *this, "是否花费" + std::to_string(GrowFun::menpaiBossResetCoolDownCostRuby) + "灵石重置冷却时长？",
        [this] { NetMenpaiUtil::ResetMenpaiBossCoolDown(engine::Tied(*this, [this] { ShowCurrentBoss(); })); });
}

}  // namespace PELQ
