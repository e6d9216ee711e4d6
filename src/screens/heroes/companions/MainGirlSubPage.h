#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class GirlCollectionCtrl;
class GirlDetailCtrl;
class MainHeroStartUpCtrl;
class SelectGirlItem;

/// The companion sub-page of the home screen: the strip of companions, the detail of the chosen one, and under it
/// either the button that summons her from her shards or, once she is the player's, her stars and the star-up.
class MainGirlSubPage : public UISubPage {
public:
    static constexpr const char* kSummonSound = "audio/ui/Get_Hero";
    static constexpr const char* kSummonPopEffect = "effect/ui_gongxijuexing";
    static constexpr const char* kSummonEffect = "effect/mf_huodexinyingxiong_texiao";
    static constexpr const char* kStarSound = "audio/ui/hero_up";
    static constexpr const char* kStarPopEffect = "effect/ui_gongxishengxin";
    static constexpr const char* kStarEffect = "effect/ui_shengjiechenggong";
    static constexpr const char* kVoiceFolder = "audio/girl/";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoMoveInScreen() override;
    void DoResume(UIPage* coverPage) override;
    void DoClose() override;

    /// Every cell, the mark, the detail and the summon or star part, from the model as it is now.
    void Refresh();
    void OnClickItem(SelectGirlItem& cell);
    void OnSummonBtn();
    void OnStarBtn();

    engine::Ref<GirlCollectionCtrl> girlCollectionCtrl;
    engine::Ref<GirlDetailCtrl> girlDetailCtrl;
    engine::Ref<MainHeroStartUpCtrl> starUpCtrl;
    engine::Ref<engine::GameObject> summonHeroBtn;
    engine::Ref<SelectGirlItem> currentGirl;

private:
    void ShowOwnedPart();
    void Summon(const std::string& girlId);
};

}  // namespace PELQ
