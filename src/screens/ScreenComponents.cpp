#include "screens/ScreenComponents.h"

#include <mutex>

#include "battle/view/BattleComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/common/CoverTexture.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/heroes/items/RechargeItemDetailComponent.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/DongFuProduceItem.h"
#include "screens/main/cave/DongJingJieLevelPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerLevelUpPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
#include "screens/main/chapter/ExchangeNormalChapterPage.h"
#include "screens/main/chapter/ExchangeNormalScenePage.h"
#include "screens/main/fun/MainFunSubPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/sect/MenPaiDiweiPage.h"
#include "screens/main/sect/MenPaiJiYuanPage.h"
#include "screens/main/sect/MenPaiPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/sect/MenPaiStoryPage.h"
#include "screens/main/story/StoryPage.h"
#include "screens/main/timereward/TimeRewardPage.h"
#include "screens/main/widgets/HookItem.h"
#include "screens/main/widgets/MainPageTopCtrl.h"
#include "screens/main/widgets/MapItem.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "ui/UIComponents.h"

namespace PELQ {

namespace {

template <class T>
void Class(const char* name) {
    engine::ComponentTypes::Register<T>(name);
}

}  // namespace

void RegisterScreenComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        RegisterBattleComponents();
        Class<CommonModelComponent>("CommonModelComponent");
        Class<RewardItemComponent>("RewardItemComponent");
        Class<RewardSubComponent>("RewardSubComponent");
        Class<RewardPage>("RewardPage");
        Class<RechargeItemDetailComponent>("RechargeItemDetailComponent");
        Class<CoverTexture>("CoverTexture");
        Class<MainPage>("MainPage");
        Class<MainPageTopCtrl>("MainPageTopCtrl");
        Class<NormalLogComponent>("NormalLogComponent");
        Class<MainPageBattleInfoComponent>("MainPageBattleInfoComponent");
        Class<MapItem>("MapItem");
        Class<HookItem>("HookItem");
        Class<MainFunSubPage>("MainFunSubPage");
        Class<MainBattleSubPage>("MainBattleSubPage");
        Class<MainMiJingSubPage>("MainMiJingSubPage");
        Class<TimeRewardPage>("TimeRewardPage");
        Class<TimeRewardItem>("TimeRewardItem");
        Class<StoryPage>("StoryPage");
        Class<ExchangeNormalScenePage>("ExchangeNormalScenePage");
        Class<ExchangeNormalSceneItem>("ExchangeNormalSceneItem");
        Class<ExchangeNormalChapterPage>("ExchangeNormalChapterPage");
        Class<ExchangeNormalChapterItem>("ExchangeNormalChapterItem");
        // The cave dwelling and the sect.
        Class<DongFuProduceItem>("DongFuProduceItem");
        Class<MainDongFuSubPage>("MainDongFuSubPage");
        Class<DongFuCanWuPage>("DongFuCanWuPage");
        Class<DongFuCanWuItem>("DongFuCanWuItem");
        Class<DongJingJieLevelPage>("DongJingJieLevelPage");
        Class<DongJingJieLevelItem>("DongJingJieLevelItem");
        Class<PlayerYueliLevelPage>("PlayerYueliLevelPage");
        Class<PlayerYueliLevItem>("PlayerYueliLevItem");
        Class<PlayerChenghaoPage>("PlayerChenghaoPage");
        Class<PlayerChenghaoItem>("PlayerChenghaoItem");
        Class<PlayerLevelUpPage>("PlayerLevelUpPage");
        Class<MenPaiPage>("MenPaiPage");
        Class<MenPaiJiYuanPage>("MenPaiJiYuanPage");
        Class<MenPaiItem>("MenPaiItem");
        Class<MenPaiStoryPage>("MenPaiStoryPage");
        Class<MenPaiDiweiPage>("MenPaiDiweiPage");
        Class<MenPaiDiweiTaskItem>("MenPaiDiweiTaskItem");
        Class<MenPaiShiwuPage>("MenPaiShiwuPage");
        Class<MenPaiShiwuItem>("MenPaiShiwuItem");
    });
}

}  // namespace PELQ
