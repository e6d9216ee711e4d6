#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GrowFullPlayer;
class GrowHero;
class MainHeroCollectCtrl;
class SelectHeroItem;

/// Another player's profile: the name of the hero chosen in the strip, the player's age, realm and experience level,
/// the heroes of the player's formation, the chosen one's detail tab, and a spar against that player in the
/// secret-realm area. It reads the player's cached model and asks the server nothing.
class PlayerInfoPage : public UIPage {
public:
    /// Spars are fought on this copy, against the other player's formation.
    static constexpr const char* kSparCopy = "2001001";
    static constexpr const char* kDetailTab = "ui/subpages/manherosub/MainHeroDetailSubPage";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    /// The shown player; null when the model holds no such player.
    GrowFullPlayer* player() const;
    void ShowHero(const GrowHero& hero);
    void OnClickHero(SelectHeroItem& cell);
    void OnClickQiecuo();

    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Text> xiuzhenDays;
    engine::Ref<engine::Text> jingjieLev;
    engine::Ref<engine::Text> yueliLev;
    engine::Ref<engine::GameObject> childTrans;
    engine::Ref<MainHeroCollectCtrl> heroCollectCtrl;
    engine::Ref<engine::GameObject> qiecuoBtn;
    engine::Ref<engine::GameObject> closeBtn;
    std::int64_t pid = 0;
};

}  // namespace PELQ
