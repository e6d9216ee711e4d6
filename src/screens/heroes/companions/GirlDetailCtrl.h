#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class HeroAttributeCtrl;
class RedTipBtn;
class SelectGirlItem;
struct DictPlayerShuangxiuModel;

/// The detail of the chosen companion: her story, quality and level, the bonuses her stars give, her attributes,
/// today's dual cultivations left, the flower button and the dual-cultivation button. Dual cultivation gives the
/// player character and her the same experience and the player coin, doubled on an even chance.
class GirlDetailCtrl : public engine::Component {
public:
    static constexpr const char* kNotOwned = "后宫暂无改名女色，请抓紧收集吧";
    static constexpr const char* kNoMoreToday = "双休次数已经用完，江湖儿女多节制";
    static constexpr const char* kFlowerPage = "GirlSendFlowerPage";
    static constexpr const char* kRewardSound = "audio/ui/Get_reward";

    void Describe(engine::Fields& fields) override;

    void ShowGirl(SelectGirlItem& cell);
    void FreshUI();
    void Resume() { FreshUI(); }
    void ShowInstData();
    void SendFlower();
    void ShuangXiu();
    /// The companion shown, or empty once her cell is gone.
    std::string GirlId() const;

    engine::Ref<HeroAttributeCtrl> attributeCtrl;
    engine::Ref<engine::GameObject> starAdvances;
    engine::Ref<RedTipBtn> xiulianBtn;
    engine::Ref<RedTipBtn> sendFlowerBtn;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> girlName;
    engine::Ref<engine::GameObject> textDetailGrid;
    engine::Ref<engine::Text> lev;
    engine::Ref<engine::Text> qulity;
    engine::Ref<engine::Text> shuangxiuCountText;
    engine::Ref<engine::Slider> shuangxiuSlider;
    /// Her picture in full, white once she is the player's and black before, as in the strip.
    engine::Ref<CommonModelComponent> girlPic;
    engine::Ref<SelectGirlItem> currentSelect;
    /// The star-ability lines under `starAdvances`, in template order.
    std::vector<engine::Ref<engine::Text>> starLines;

protected:
    void OnCreated() override;

private:
    /// The dual-cultivation row of the player's level; null past the table.
    static const DictPlayerShuangxiuModel* ShuangxiuRow();
    static std::int64_t UsedToday();
};

}  // namespace PELQ
