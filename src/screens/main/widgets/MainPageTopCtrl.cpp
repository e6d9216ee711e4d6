/*
 * Keeps the player bar in step with the player's data and runs the exchange of ruby for coin.
 * Refresh copies the current values into the widgets, at the start and on each UpdatePlayerData
 * message. The exchange goes round in a loop: OfferCoinPurchase picks the price by today's
 * purchases and asks, BuyCoin checks level and balance and sends, and the answer leads back to the
 * offer.
 */
#include "screens/main/widgets/MainPageTopCtrl.h"

#include <fmt/format.h>

#include "app/events/NotificationCenter.h"
#include "app/util/RichTextUtil.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowSimplePlayer.h"
#include "model/UpdateData.h"
#include "resources/atlas/SpritePackerManager.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

GrowFullPlayer& Self() {
    return GrowFun::Ins().growFullPlayer();
}

/// Today's purchases; a player without the prop record has made none.
int PurchasesToday() {
    const GrowPlayerProp* prop = Self().GetGrowPropByPropEnum("buy_coin_count");
    return prop ? static_cast<int>(prop->dayliCount()) : 0;
}

}  // namespace

void MainPageTopCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("playerLev", playerLev);
    fields.Link("playerName", playerName);
    fields.Link("playerJingjie", playerJingjie);
    fields.Link("coin", coin);
    fields.Link("runby", runby);
    fields.Link("headIcon", headIcon);
    fields.Link("clickMenuBtn", clickMenuBtn);
    fields.Link("clickCoinBtn", clickCoinBtn);
    fields.Link("clickRubyBtn", clickRubyBtn);
}

void MainPageTopCtrl::OnCreated() {
    NotificationCenter::Default().AddObserver(
        this, [this](const Notification&) { Refresh(); }, MessageID::UpdatePlayerData);
    ScreenPages::BindOpen(*clickMenuBtn, kSettingPage);
    ScreenPages::BindOpen(*clickRubyBtn, kRechargePage);
    ScreenPages::OnTap(*clickCoinBtn, [this](engine::GameObject&) { OfferCoinPurchase(); });
}

void MainPageTopCtrl::OnDestroyed() {
    // The observer's callback captures this object, so it must not outlive it.
    NotificationCenter::Default().RemoveObserver(this);
}

void MainPageTopCtrl::Refresh() {
    // Both the message and OnStart can lead here, and everything below needs a player.
    if (!GrowFun::Ins().HasSelf()) return;
    GrowFullPlayer& self = Self();
    playerLev->SetText(RichTextUtil::Blom("等级：" + std::to_string(self.playerLev())));
    playerName->SetText(self.instPlayer().name());
    const auto* realm = self.jingjieLevModel();
    // A player without a realm row gets an empty text, which also clears an earlier name.
    playerJingjie->SetText(realm ? realm->name : "");
    coin->SetText(std::to_string(self.coin()));
    runby->SetText(std::to_string(self.ruby()));
    // The main hero's own row carries the portrait that the player chose.
    const auto mainHero = self.mainHero();
    const DictHeroHeroModel* hero = mainHero ? mainHero->modelData : nullptr;
    if (hero) headIcon->SetSprite(SpritePackerManager::Instance().GetSprite("HeroIcon", hero->hero_icon));
}

void MainPageTopCtrl::OfferCoinPurchase() {
    // The number of purchases made is the key of the next price: none today looks up row 0, three
    // look up row 3. When no row has that key, the offers end.
    const auto row = DictDataManager::Instance().dictRechargeBuyCoin->GetModel(PurchasesToday());
    if (!row) return;
    // Copied by value, because the player answers the dialog after this function has returned.
    const DictRechargeBuyCoinModel offer = *row;
    ScreenSync::Confirm(*this, fmt::format("是否花费{0}灵石兑换{1}金币？", offer.ruby, offer.coin),
                        [this, offer] { BuyCoin(offer); });
}

void MainPageTopCtrl::BuyCoin(const DictRechargeBuyCoinModel& row) {
    GrowFullPlayer& self = Self();
    // The level comes before the balance, so a player short of both is pointed to the recharge
    // page rather than told of the missing ruby.
    if (self.growSimplePlayer->vipLev() < row.vip) {
        ScreenSync::Confirm(*this, "氪金等级不够，无法继续兑换金币，是否前往氪金？",
                            [this] { ScreenPages::OpenFrom(*clickRubyBtn, kRechargePage); });
        return;
    }
    // An exact balance is enough: at a price of 50, a player with 50 passes and one with 49 is
    // refused.
    if (self.ruby() < row.ruby) {
        UIBoxManager::Instance().CreatePopMessage("灵石不足");
        return;
    }
    // Shared with the answer's callback, which still needs the update to word the gains.
    auto update = std::make_shared<UpdateData>();
    // The price is a negative change. Payment, coin and the day's count go in one request, so that
    // they are applied for the same purchase.
    update->AddPlayerPropVal("ruby", -row.ruby);
    update->AddPlayerPropVal("coin", row.coin);
    update->AddPlayerPropCount("buy_coin_count", 1);
    ScreenSync::Send(*this, update->ToNetData(), CSMessageType::Ruby_Buy_Coin, [this, update](bool success) {
        if (success) UIBoxManager::Instance().CreateMulityPopMessage(update->ToDropSB());
        // The day's count is read anew, so the offer follows the purchases as they stand after the
        // answer.
        OfferCoinPurchase();
    });
}

}  // namespace PELQ
