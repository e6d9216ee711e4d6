#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

class GrowHero;
class HeroAttributeCtrl;
class MainHeroDetailInterationCtrl;
class StarComponent;
struct DictHeroHeroModel;

/// A hero's experience within its level and the button that opens the potions.
class MainHeroLevelUpCtrl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetCallBack(std::function<void()> onClick) { onClickLevelBtn = std::move(onClick); }
    void ShowHero(const std::string& heroId);
    void ClearUI() {}

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> startNeed;
    engine::Ref<engine::GameObject> levelupBtn;
    engine::Ref<engine::GameObject> levelUpRedTip;
    std::string currentHeroId;
    std::function<void()> onClickLevelBtn;

protected:
    void OnCreated() override;
};

/// A hero's or companion's stars, the fragments gathered toward the next star and the star-up button.
class MainHeroStartUpCtrl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetCallBack(std::function<void()> onClick) { onClickStarBtn = std::move(onClick); }
    void ShowHero(const std::string& heroId);
    void Hide();
    void ClearUI();

    engine::Ref<engine::Slider> slider;
    engine::Ref<StarComponent> starComponent;
    engine::Ref<engine::Text> startNeed;
    engine::Ref<engine::GameObject> startupBtn;
    engine::Ref<engine::GameObject> starupRedTip;
    std::string currentHeroId;
    std::function<void()> onClickStarBtn;

protected:
    void OnCreated() override;
};

/// The second hero tab: the portrait block, the attributes, the level block and the star block of the chosen hero.
class MainHeroAdvanceSubPage : public UISubPage {
public:
    static constexpr const char* kEatExpPage = "EatExpPage";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoMoveInScreen() override;
    void DoResume(UIPage* coverPage) override;
    void DoClose() override;

    void ShowHero();
    void OnLevelBtn();
    void OnStarBtn();
    const DictHeroHeroModel* modelData() const;
    std::shared_ptr<GrowHero> growData() const;

    engine::Ref<MainHeroDetailInterationCtrl> detailCtrl;
    engine::Ref<HeroAttributeCtrl> attributeCtrl;
    engine::Ref<MainHeroStartUpCtrl> starUpCtrl;
    engine::Ref<MainHeroLevelUpCtrl> levelUpCtrl;
};

}  // namespace PELQ
