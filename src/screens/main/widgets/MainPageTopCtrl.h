#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class SpriteImage;
class Text;
}  // namespace engine

namespace PELQ {

struct DictRechargeBuyCoinModel;

/// The player bar at the top of the main page: portrait, name, realm, level and the two currencies, refreshed after
/// every applied answer, with the settings and recharge buttons and the daily exchange of 灵石 for coin, offered again
/// after each purchase until the player declines or the day's purchases run out.
class MainPageTopCtrl : public engine::Component {
public:
    static constexpr const char* kSettingPage = "SettingPage";
    static constexpr const char* kRechargePage = "RechargeRubyPage";

    void Describe(engine::Fields& fields) override;

    void Refresh();
    /// Offers the next purchase of the day, if the table prices one.
    void OfferCoinPurchase();

    engine::Ref<engine::Text> playerLev;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerJingjie;
    engine::Ref<engine::Text> coin;
    engine::Ref<engine::Text> runby;
    engine::Ref<engine::SpriteImage> headIcon;
    engine::Ref<engine::GameObject> clickMenuBtn;
    engine::Ref<engine::GameObject> clickCoinBtn;
    engine::Ref<engine::GameObject> clickRubyBtn;

protected:
    void OnCreated() override;
    void OnStart() override { Refresh(); }
    void OnDestroyed() override;

private:
    void BuyCoin(const DictRechargeBuyCoinModel& row);
};

}  // namespace PELQ
