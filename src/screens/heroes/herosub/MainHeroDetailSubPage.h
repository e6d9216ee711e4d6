#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace PELQ {

class GrowFullPlayer;
class GrowHero;
class HeroAttributeCtrl;
class HeroEquipItem;
class MainHeroDetailInterationCtrl;
class MainHeroEquipCtrl;

/// The first hero tab: the portrait block, the equipment slots and the attributes of one hero of one player (the
/// own player here, another one on a profile page). The one-key buttons show what the change did to the attributes.
class MainHeroDetailSubPage : public UISubPage {
public:
    static constexpr const char* kEquipDetailPage = "EquipDetailPage";
    static constexpr const char* kEquipPage = "EquipPage";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoMoveInScreen() override;
    void DoResume(UIPage* coverPage) override;
    void DoClose() override;

    void ShowHero();
    void OnClickEquipItem(HeroEquipItem& cell);
    void OnClickOneKeyEquip();
    void OnClickOneKeyDrop();

    GrowFullPlayer* player() const;
    std::shared_ptr<GrowHero> gh() const;

    engine::Ref<MainHeroDetailInterationCtrl> detailCtrl;
    engine::Ref<MainHeroEquipCtrl> equipCtrl;
    engine::Ref<HeroAttributeCtrl> attributeCtrl;
    std::int64_t pid = -1;
    std::string heroId;

private:
    /// Runs the change and, once it is answered, shows the hero again with the attributes it gained or lost.
    void ShowGainAfter(const std::function<void(std::function<void()>)>& change);
};

}  // namespace PELQ
