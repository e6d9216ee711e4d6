/*
 * Spends experience potions on a hero or on the player character. ReadOptions picks the mode and
 * the hero, InitUI lists the matching stacks, and a tap goes to EatHeroExp or EatPlayerExp. Both
 * work out how many potions to use, put changed copies of the records into a request and send it,
 * leaving the model's own records untouched. The grid is refreshed only after a successful answer.
 */
#include "screens/heroes/experience/EatExpPage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "engine/scene/Fields.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"

namespace PELQ {

namespace {

constexpr const char* kHeroPotions = "yaoshui";
constexpr const char* kPlayerPotions = "zhujiao_yaoshui";
constexpr const char* kLevelUpSound = "audio/ui/hero_up";
constexpr const char* kLevelUpEffect = "effect/ui_gongxishengji";

}  // namespace

void EatExpPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("rewardComponent", rewardComponent);
    fields.Operation("Close", [this] { Close(); });
}

void EatExpPage::DoLoad() {
    UIPage::DoLoad();
    rewardComponent->DoLoad([this](BagItemComponent& cell) { OnPointerClick(cell); }, nullptr, nullptr);
}

void EatExpPage::DoOpen() {
    UIPage::DoOpen();
    ReadOptions();
    InitUI();
}

void EatExpPage::DoReopen() {
    UIPage::DoReopen();
    ReadOptions();
    InitUI();
}

void EatExpPage::DoClose() {
    UIPage::DoClose();
    rewardComponent->ClearItems();
}

void EatExpPage::ReadOptions() {
    player = GetBoolOptionValue("player", false);
    // Cleared first, so that reopening with a hero the player does not own cannot leave the
    // previous one selected.
    selectHero.clear();
    if (const auto hero = GrowFun::Ins().growFullPlayer().GetGrowHero(GetOptionValue("heroId"))) {
        selectHero = hero->instHero.heroid();
    }
}

std::shared_ptr<GrowHero> EatExpPage::SelectedHero() const {
    if (selectHero.empty()) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowHero(selectHero);
}

void EatExpPage::InitUI() {
    rewardComponent->ClearItems();
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    int count = 0;
    // The mode decides which goods type is listed, so ReadOptions has to run before this.
    for (const DictGoodModel* row :
         DictDataManager::Instance().dictGood->GetGoodsByType(player ? kPlayerPotions : kHeroPotions)) {
        const auto stack = self.GetGrowGood(row->id);
        // A stack used up is still in the model until the server drops it.
        if (!stack || stack->instGood.goodnum() <= 0) continue;
        rewardComponent->AddGooddItem(*stack);
        ++count;
    }
    rewardComponent->ResetGrid(count);
}

void EatExpPage::FreshUI() {
    rewardComponent->FreshItems();
}

void EatExpPage::OnPointerClick(BagItemComponent& cell) {
    const auto stack = cell.gg();
    // Checked again at the tap, because the grid is not rebuilt after feeding and a stack may have
    // run out since InitUI.
    if (!stack || stack->instGood.goodnum() <= 0) return;
    if (player) {
        EatPlayerExp(*stack);
    } else {
        EatHeroExp(*stack);
    }
}

// Counts up from one until the need is covered or the stack ends. A need of 250 with potions of
// 100 gives 3, or 2 if the stack holds only 2; a need of 0 still gives 1. The 64-bit counter keeps
// the product from overflowing.
int EatExpPage::HeroPotionCount(std::int64_t need, int addExp, int goodNum) {
    std::int64_t n = 1;
    while (need - n * addExp > 0 && n < goodNum) ++n;
    return static_cast<int>(n);
}

int EatExpPage::PlayerPotionCount(int addExp, int goodNum) {
    // Returns before the division below, which a value of 0 would break.
    if (addExp <= 0) return goodNum;
    // Potions of 1000000 allow 2147 at once, since 2147483647 divided by 1000000 rounds down to
    // that; a stack of 3000 is cut to 2147 and a stack of 10 is used whole.
    return static_cast<int>(std::min<std::int64_t>(goodNum, std::numeric_limits<std::int32_t>::max() / addExp));
}

void EatExpPage::EatHeroExp(const GrowGood& good) {
    const auto hero = SelectedHero();
    if (!hero) return;
    const int level = hero->instHero.level();
    // The advance tab only opens the page below both limits; the taps here keep to them as well.
    if (level >= GrowFun::maxHeroLevel) return;
    // Equal levels are refused too: a level 30 hero of a level 30 player gets the message and
    // spends nothing.
    if (level >= GrowFun::Ins().growFullPlayer().playerLev()) {
        UIBoxManager::Instance().CreatePopMessage(kHeroLevelAbovePlayer);
        return;
    }
    if (!hero->levelModel()) return;
    const DictGoodModel* row = good.modelData();
    if (!row) return;
    const int goodNum = good.instGood.goodnum();
    // The second limit matters for the multiplication further down, which is done in plain int and
    // has to stay within 32 bits.
    const int n = std::min(HeroPotionCount(hero->GetHeroLevelUpNeedExp(), row->add_exp, goodNum),
                           PlayerPotionCount(row->add_exp, goodNum));

    auto request = std::make_shared<pb::CSSyncInstData>();
    // This reference and the hero's point into the request, so both copies must be complete, and
    // the new level read, before the request is handed over.
    pb::PBInstGood& goodCopy = *request->add_updateinstgoods();
    goodCopy = PBConvert::DeepCopy(good.instGood);
    goodCopy.set_goodnum(goodNum - n);
    pb::PBInstHero& heroCopy = *request->add_updateinstheros();
    heroCopy = PBConvert::DeepCopy(hero->instHero);
    // The levels around AddHeroExp are kept by value for the answer, which plays the sound and
    // effect only if this feed raised the level.
    const int before = heroCopy.level();
    GrowNet::AddHeroExp(n * row->add_exp, heroCopy);
    const int after = heroCopy.level();
    ScreenSync::Send(*this, std::move(request), CSMessageType::eat_main_hero_exp, [this, before, after](bool success) {
        if (!success) return;
        if (after > before) {
            UISound::PlayClip(kLevelUpSound);
            UIBoxManager::Instance().CreatePopUIParticle(kLevelUpEffect);
        }
        FreshUI();
    });
}

void EatExpPage::EatPlayerExp(const GrowGood& good) {
    const DictGoodModel* row = good.modelData();
    if (!row) return;
    const int goodNum = good.instGood.goodnum();
    // No need is considered here: one tap spends the whole stack, short only of what a 32-bit gain
    // can hold.
    const int n = PlayerPotionCount(row->add_exp, goodNum);
    const std::int64_t allExp = static_cast<std::int64_t>(row->add_exp) * n;

    auto request = std::make_shared<pb::CSSyncInstData>();
    std::optional<pb::PBInstPlayer> playerCopy;
    pb::PBInstPlayerProp expProp;
    GrowNet::AddPlayerLev(static_cast<int>(allExp), playerCopy, expProp);
    // The player record goes along only if AddPlayerLev filled it in; the experience property is
    // sent either way.
    if (playerCopy) *request->mutable_updateinstplayer() = std::move(*playerCopy);
    *request->add_updateinstplayerprops() = std::move(expProp);
    pb::PBInstGood& goodCopy = *request->add_updateinstgoods();
    goodCopy = PBConvert::DeepCopy(good.instGood);
    goodCopy.set_goodnum(goodNum - n);
    ScreenSync::Send(*this, std::move(request), CSMessageType::eat_ohter_hero_exp, [this, allExp](bool success) {
        if (!success) return;
        UIBoxManager::Instance().CreatePopMessage("增加经验:" + std::to_string(allExp));
        FreshUI();
    });
}

}  // namespace PELQ
