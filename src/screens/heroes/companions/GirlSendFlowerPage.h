#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class GrowHero;

/// One kind of flower on the flower page: its icon, the player's stock, its name, the favour one gives and the
/// button that gives them.
class FlowerItem : public UIItemPool {
public:
    using FlowerCall = std::function<void(const std::string& goodId)>;

    void Describe(engine::Fields& fields) override;
    void Init(FlowerCall onClickBtn, const std::string& flowerId);
    void FreshUI();

    engine::Ref<CommonModelComponent> commonComponent;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Text> flowerName;
    engine::Ref<engine::Text> flowerVal;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::Text> btnDesc;
    std::string goodId;
    FlowerCall onClick;

protected:
    void OnCreated() override;
};

/// Giving flowers to one companion ("girlId="): every kind of flower with the player's stock, and her level, quality,
/// favour and picture. A tap gives flowers of that kind one at a time until she gains a level or the stock runs out,
/// all in one request.
class GirlSendFlowerPage : public UIPage {
public:
    static constexpr const char* kNoFlowers = "物品不足!";
    static constexpr const char* kNoGirl = "请选择女子!";
    static constexpr const char* kTopLevel = "已经达到最大级别,无法继续提升";
    static constexpr const char* kLevelUpSound = "audio/ui/hero_up";
    static constexpr const char* kLevelUpEffect = "effect/ui_gongxishengji";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    void InitUI();
    void InitGirlInfo();
    void ClearUI();
    void OnClickFlowerBtn(const std::string& goodId);
    std::shared_ptr<GrowHero> Girl() const;

    engine::Ref<engine::Grid> grid;
    engine::Ref<FlowerItem> flowerItem;
    UIItemPoolCtrl<FlowerItem> pool;
    engine::Ref<CommonModelComponent> girlPic;
    engine::Ref<engine::Slider> expSlider;
    engine::Ref<engine::Text> exp;
    engine::Ref<engine::Text> lev;
    engine::Ref<engine::Text> qulity;
    std::string girlId;

private:
    void Show();
    /// The answer of a gift: both parts again, and the level-up's sound and effect when she rose.
    void OnFlowerGiven(bool success, int sourceLev, int targetLev);
};

}  // namespace PELQ
