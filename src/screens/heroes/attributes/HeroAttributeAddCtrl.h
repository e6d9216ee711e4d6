#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GrowHero;
class MainHeroAttributeSubPage;

/// One of the three attributes that unspent points go to: its value, the points chosen for it and the plus and minus
/// buttons, which repeat while held.
class AttributeAddItem : public UIItemPool {
public:
    using RowCall = std::function<void(AttributeAddItem& row)>;
    static constexpr float pressStartDuration = 0.5F;
    static constexpr float kRepeatSeconds = 0.1F;

    void Describe(engine::Fields& fields) override;

    void Init(double current, RowCall add, RowCall des);
    void Add(int n);
    void Des(int n);
    void SetSelect(int n);
    /// A frame of holding: `seconds` of unscaled time. At most one step a frame, the first after 0.6 s held.
    void HoldFor(float seconds);

    engine::Ref<engine::GameObject> addBtn;
    engine::Ref<engine::GameObject> desBtn;
    engine::Ref<engine::Text> currentAddNum;
    engine::Ref<engine::Text> currentNum;
    int hadSelect = 0;
    RowCall onAdd;
    RowCall onDes;
    float pressTimer = 0;
    bool pressAddOrDes = false;
    bool pressing = false;
    int pressCounter = 0;

protected:
    void OnFrame() override;

private:
    void Press(bool plus, bool down);
    void Click(bool plus);
    void Step(bool plus);
};

/// The unspent attribute points of a hero: spread by hand or by the hero's growth, confirmed in one request, or all
/// given back for 灵石.
class HeroAttributeAddCtrl : public engine::Component {
public:
    static constexpr int kResetPrice = 100;
    static constexpr const char* kResetQuestion = "重置后所有当前属性清零并返还,是否花费100灵石重置属性点?";
    static constexpr const char* kNoRuby = "灵石不足";

    struct Split {
        int shenfa = 0;
        int neili = 0;
        int jingu = 0;
    };
    /// The recommended split of `points` by the three growth rates: shares rounded up, the excess taken from shenfa,
    /// then neili.
    static Split Recommend(int points, double shenfaLev, double neiliLev, double jinguLev);

    void Describe(engine::Fields& fields) override;

    void ShowHero(const std::string& id);
    void ClearUI() {}
    void OnAdd(AttributeAddItem& row);
    void OnDesc(AttributeAddItem& row);
    void Confirm();
    void RecommendPoints();
    void Reset();

    engine::Ref<MainHeroAttributeSubPage> subPage;
    engine::Ref<AttributeAddItem> jingu;
    engine::Ref<AttributeAddItem> shenfa;
    engine::Ref<AttributeAddItem> neili;
    engine::Ref<engine::Text> remaindePoint;
    engine::Ref<engine::GameObject> okBtn;
    engine::Ref<engine::GameObject> cancleBtn;
    engine::Ref<engine::GameObject> tuijianBtn;
    engine::Ref<engine::GameObject> resetBtn;
    std::string currentHeroId;
    int hadSelectPoint = 0;

protected:
    void OnCreated() override;

private:
    std::shared_ptr<GrowHero> Hero() const;
    int SavePoint() const;
    void ShowRemainder();
    void AfterAnswer(bool success);
};

}  // namespace PELQ
