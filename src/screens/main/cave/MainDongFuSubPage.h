#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "model/Drop.h"
#include "ui/base/UISubPage.h"

namespace engine {
class GameObject;
class Grid;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

class DongFuProduceItem;
class RedTipBtn;
class TweenScale;

/// The cave dwelling, the player's cultivation desk on the main page: realm and stage, cultivation and experience,
/// the age on the game calendar, the running retreat with what it yields, and the cave log. Its buttons open the
/// realm, experience and title pages and the activity lists, end the retreat and buy dream years.
class MainDongFuSubPage : public UISubPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoMoveInScreen() override;
    void DoMoveOutScreen() override;
    void DoResume(UIPage* coverPage) override;
    void OnCurrentPageTick(float deltaTime) override;

    /// Reads everything shown from the model again.
    void FreshUI();
    /// The realm stage 1 to 4 of a cultivation count in a realm that asks `realmXiuwei` of it.
    static int JingjieStage(std::int64_t xiuwei, std::int64_t realmXiuwei);
    /// Game days as "{0}{unit}{1}月{2}天": 360-day years of 30-day months.
    static std::string GameDaysText(std::int64_t days, const char* yearUnit);
    /// The welcome lines come once a login: a return to login shows them to the next account again.
    static void ResetForNewLogin() { firstFreshUI = true; }

    engine::Ref<RedTipBtn> jingjieBtn;
    engine::Ref<RedTipBtn> yueliBtn;
    engine::Ref<RedTipBtn> chenghaoBtn;
    engine::Ref<RedTipBtn> julingBtn;
    engine::Ref<RedTipBtn> dazuoBtn;
    engine::Ref<RedTipBtn> fuqingBtn;
    engine::Ref<RedTipBtn> yinshiBtn;
    engine::Ref<RedTipBtn> liandanBtn;
    engine::Ref<RedTipBtn> canwuBtn;
    engine::Ref<RedTipBtn> quxiaoBiguanBtn;
    engine::Ref<RedTipBtn> rumengBtn;
    engine::Ref<engine::Text> jingjieLev;
    engine::Ref<engine::Text> xiuweiVal;
    engine::Ref<engine::Text> yueliVal;
    engine::Ref<engine::Text> yueliLev;
    engine::Ref<engine::Text> xiuzhenTime;
    engine::Ref<engine::Text> biguanTime;
    engine::Ref<TweenScale> xiueweiAnim;
    engine::Ref<TweenScale> yueliAnim;
    engine::Ref<engine::GameObject> autoEffect;
    engine::Ref<engine::GameObject> autoLocalEffect;
    engine::Ref<engine::Slider> xiuweiSlider;
    engine::Ref<DongFuProduceItem> dongFuProduceItemTemplate;
    engine::Ref<engine::Grid> grid;

    std::vector<Drop> drops;
    std::vector<engine::Ref<DongFuProduceItem>> dongfuProduceItems;
    bool canwuOk = false;
    static inline bool firstFreshUI = true;

protected:
    void OnDestroyed() override;

private:
    void BuildProduceRows();
    void ResetRows();
    void ShowRetreat();
    void FreshRedTips();
    void OfferEndOfComprehension();
    void LeaveRetreat();
    void BuyDreamYears();
    void OnDreamYears(bool yes, std::int32_t years, std::int64_t cost);
};

}  // namespace PELQ
