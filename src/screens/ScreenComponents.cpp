#include "screens/ScreenComponents.h"

#include <mutex>

#include "battle/view/BattleComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/common/CoverTexture.h"
#include "screens/heroes/attributes/HeroAttributeAddCtrl.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/attributes/HeroAttributeItem.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"
#include "screens/heroes/equipment/EquipItemDetailComponent.h"
#include "screens/heroes/equipment/EquipPage.h"
#include "screens/heroes/equipment/GrowEquipItemDetailComponent.h"
#include "screens/heroes/equipment/HeroEquipItem.h"
#include "screens/heroes/experience/EatExpPage.h"
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"
#include "screens/heroes/herosub/MainHeroAttributeSubPage.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/heroes/herosub/MainHeroEquipCtrl.h"
#include "screens/heroes/herosub/MainHeroSkillSubPage.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/heroes/herosub/SelectHeroItem.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/heroes/items/GoodItemDetailComponent.h"
#include "screens/heroes/items/ItemDetailComponent.h"
#include "screens/heroes/items/ItemDetailPage.h"
#include "screens/heroes/items/PlayerItemDetailComponent.h"
#include "screens/heroes/items/RechargeItemDetailComponent.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/heroes/items/SkillItemDetailComponent.h"
#include "screens/heroes/preview/HeroItemDetailComponent.h"
#include "screens/heroes/preview/PreViewHeroAttributeSubNode.h"
#include "screens/heroes/preview/PreViewHeroBaseSubNode.h"
#include "screens/heroes/preview/PreViewHeroPage.h"
#include "screens/heroes/preview/PreViewHeroSkillSubNode.h"
#include "screens/heroes/recruit/ZhaoMuPage.h"
#include "screens/heroes/skills/HeroSkillItem.h"
#include "screens/heroes/sources/GetFromChannelPage.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/cave/DongFuProduceItem.h"
#include "screens/main/chapter/ChapterBossCopyItem.h"
#include "screens/main/chapter/ChapterBossCopyPage.h"
#include "screens/main/chapter/ChapterGirlCollectionPage.h"
#include "screens/main/chapter/ChapterHarryPage.h"
#include "screens/main/chapter/ChapterHeroCollectionPage.h"
#include "screens/main/chapter/ChapterLayerPage.h"
#include "screens/main/chapter/ChapterPataDiffPage.h"
#include "screens/main/chapter/ChapterTianYuanPage.h"
#include "screens/main/chapter/ExchangeNormalChapterPage.h"
#include "screens/main/chapter/ExchangeNormalScenePage.h"
#include "screens/main/fun/MainFunSubPage.h"
#include "screens/main/home/MainPage.h"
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
        // Copy pages.
        Class<ChapterBossCopyPage>("ChapterBossCopyPage");
        Class<ChapterBossCopyItem>("ChapterBossCopyItem");
        // The cave dwelling and the sect.
        Class<DongFuProduceItem>("DongFuProduceItem");
        // Item details, hero attributes, the hero preview, where to get and recruitment.
        Class<HeroAttributeItem>("HeroAttributeItem");
        Class<HeroAttributeCtrl>("HeroAttributeCtrl");
        Class<HeroAttributeKangxingCtrl>("HeroAttributeKangxingCtrl");
        Class<EquipItemDetailComponent>("EquipItemDetailComponent");
        Class<GrowEquipItemDetailComponent>("GrowEquipItemDetailComponent");
        Class<GoodItemDetailComponent>("GoodItemDetailComponent");
        Class<SkillItemDetailComponent>("SkillItemDetailComponent");
        Class<PlayerItemDetailComponent>("PlayerItemDetailComponent");
        Class<HeroItemDetailComponent>("HeroItemDetailComponent");
        Class<ItemDetailComponent>("ItemDetailComponent");
        Class<ItemDetailPage>("ItemDetailPage");
        Class<PreViewHeroAttributeSubNode>("PreViewHeroAttributeSubNode");
        Class<PreViewHeroStorySubNode>("PreViewHeroStorySubNode");
        Class<PreViewHeroProduceSubNode>("PreViewHeroProduceSubNode");
        Class<PreViewHeroBaseSubNode>("PreViewHeroBaseSubNode");
        Class<PreHeroSkillItem>("PreHeroSkillItem");
        Class<PreViewHeroSkillSubNode>("PreViewHeroSkillSubNode");
        Class<PreViewHeroPage>("PreViewHeroPage");
        Class<GetFromItem>("GetFromItem");
        Class<GetFromChannelPage>("GetFromChannelPage");
        Class<ZhaoMuPage>("ZhaoMuPage");
        Class<ChapterTianYuanPage>("ChapterTianYuanPage");
        Class<ChpaterTianYuanItem>("ChpaterTianYuanItem");
        Class<ChapterPataDiffPage>("ChapterPataDiffPage");
        Class<ChapterPataDiffItem>("ChapterPataDiffItem");
        Class<ChapterLayerPage>("ChapterLayerPage");
        Class<ChapterLayerView>("ChapterLayerView");
        Class<ChapterHeroCollectionPage>("ChapterHeroCollectionPage");
        Class<ChapterHeroCollectionSelectPart>("ChapterHeroCollectionSelectPart");
        Class<ChapterHeroCollectionSelectItem>("ChapterHeroCollectionSelectItem");
        Class<ChapterHeroCollectionPart>("ChapterHeroCollectionPart");
        Class<ChapterGirlCollectionPage>("ChapterGirlCollectionPage");
        Class<ChapterHarryPage>("ChapterHarryPage");
        // The hero sub-page, its tabs and the pages and cells they open.
        Class<BagItemComponent>("BagItemComponent");
        Class<GrowRewardSubComponent>("GrowRewardSubComponent");
        Class<EatExpPage>("EatExpPage");
        Class<HeroEquipItem>("HeroEquipItem");
        Class<EquipIntelationItem>("EquipIntelationItem");
        Class<EquipPage>("EquipPage");
        Class<SelectHeroItem>("SelectHeroItem");
        Class<MainHeroCollectCtrl>("MainHeroCollectCtrl");
        Class<MainHeroSubPage>("MainHeroSubPage");
        Class<MainHeroDetailInterationCtrl>("MainHeroDetailInterationCtrl");
        Class<MainHeroEquipCtrl>("MainHeroEquipCtrl");
        Class<MainHeroDetailSubPage>("MainHeroDetailSubPage");
        Class<MainHeroLevelUpCtrl>("MainHeroLevelUpCtrl");
        Class<MainHeroStartUpCtrl>("MainHeroStartUpCtrl");
        Class<MainHeroAdvanceSubPage>("MainHeroAdvanceSubPage");
        Class<HeroSkillItem>("HeroSkillItem");
        Class<MainHeroSkillSubPage>("MainHeroSkillSubPage");
        Class<AttributeAddItem>("AttributeAddItem");
        Class<HeroAttributeAddCtrl>("HeroAttributeAddCtrl");
        Class<MainHeroAttributeSubPage>("MainHeroAttributeSubPage");
    });
}

}  // namespace PELQ
