/*
 * Declares a tab that stores no hero or player id of its own; the accessors go through the
 * registered host at each call, so the tab follows the host's selection.
 */
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class Text;
}

namespace PELQ {

class GrowHero;
class HeroAttributeAddCtrl;
class HeroAttributeCtrl;
class HeroAttributeKangxingCtrl;
struct DictHeroHeroModel;

/// The fourth hero tab: the hero's story, attributes and resistances, and its unspent attribute points.
class MainHeroAttributeSubPage : public UISubPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoMoveInScreen() override;
    void DoResume(UIPage* coverPage) override;
    void DoClose() override;

    void ShowHero();
    // Null while no host is registered; a raw pointer the caller does not own.
    const DictHeroHeroModel* modelData() const;
    // Null without a host; callers must check.
    std::shared_ptr<GrowHero> growHero() const;

    engine::Ref<HeroAttributeCtrl> attributeCtrl;
    engine::Ref<HeroAttributeAddCtrl> attributeAddCtrl;
    engine::Ref<HeroAttributeKangxingCtrl> attributeKangxingCtrl;
    engine::Ref<engine::Text> heroStroy;
};

}  // namespace PELQ
