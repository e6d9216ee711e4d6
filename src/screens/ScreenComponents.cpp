/*
 * Binds component classes to the strings that templates use for them, so that a template can ask
 * for a component by name. One call goes through the interface's registrations, then the battle's,
 * then the screens' own list, and a flag keeps a finished sequence from running again. A new
 * screen component needs its header among the includes and a line of its own in the list. The
 * names have to be in place before a template that uses them is built, so the call belongs ahead
 * of the first screen.
 */
#include "screens/ScreenComponents.h"

#include <mutex>

#include "battle/view/BattleComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/common/CoverTexture.h"
#include "screens/heroes/attributes/HeroAttributeAddCtrl.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"
#include "screens/heroes/attributes/HeroAttributeItem.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowGoodItemDetailComponent.h"
#include "screens/heroes/bag/GrowItemDetailComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/bag/MainBagSubPage.h"
#include "screens/heroes/bag/RewardSelectPage.h"
#include "screens/heroes/companions/GirlCollectionCtrl.h"
#include "screens/heroes/companions/GirlDetailCtrl.h"
#include "screens/heroes/companions/GirlSendFlowerPage.h"
#include "screens/heroes/companions/MainGirlSubPage.h"
#include "screens/heroes/companions/SelectGirlItem.h"
#include "screens/heroes/dismantle/CostItem.h"
#include "screens/heroes/dismantle/CostItemPage.h"
#include "screens/heroes/dismantle/EquipBuildCtrl.h"
#include "screens/heroes/dismantle/EquipCostCtrl.h"
#include "screens/heroes/dismantle/GoodCostCtrl.h"
#include "screens/heroes/dismantle/HeroCostCtrl.h"
#include "screens/heroes/dismantle/SelectCostItemPage.h"
#include "screens/heroes/equipment/EquipCBAPage.h"
#include "screens/heroes/equipment/EquipDetailPage.h"
#include "screens/heroes/equipment/EquipInsertGoodItem.h"
#include "screens/heroes/equipment/EquipInsertGoodPage.h"
#include "screens/heroes/equipment/EquipInsertGoodPos.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"
#include "screens/heroes/equipment/EquipItemDetailComponent.h"
#include "screens/heroes/equipment/EquipPage.h"
#include "screens/heroes/equipment/GrowEquipItemDetailComponent.h"
#include "screens/heroes/equipment/HeroEquipItem.h"
#include "screens/heroes/experience/EatExpPage.h"
#include "screens/heroes/formation/DropHeroItem.h"
#include "screens/heroes/formation/ExchangeFormationPage.h"
#include "screens/heroes/formation/HeroPosCtrl.h"
#include "screens/heroes/formation/SetFormationPage.h"
#include "screens/heroes/formation/SetHeroEmptyCtrl.h"
#include "screens/heroes/formation/SetHeroPosCtrl.h"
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
#include "screens/heroes/sources/GetFromBossCopyPage.h"
#include "screens/heroes/sources/GetFromChannelPage.h"
#include "screens/main/adventure/PlaySimpleGamePage.h"
#include "screens/main/adventure/QuestionGameSubCtrl.h"
#include "screens/main/adventure/TIanjiBossSubCtrl.h"
#include "screens/main/adventure/WorldBossSubCtrl.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/DongFuProduceItem.h"
#include "screens/main/cave/DongJingJieLevelPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerLevelUpPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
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
#include "screens/main/chat/ChatCtrl.h"
#include "screens/main/fun/MainFunSubPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/playerinfo/PlayerInfoPage.h"
#include "screens/main/pvp/PvpPage.h"
#include "screens/main/pvp/PvpRewardPage.h"
#include "screens/main/rank/PlayerRankPage.h"
#include "screens/main/sect/MenPaiBossDamageRewardPage.h"
#include "screens/main/sect/MenPaiBossRankPage.h"
#include "screens/main/sect/MenPaiBossRewardPage.h"
#include "screens/main/sect/MenPaiDiweiPage.h"
#include "screens/main/sect/MenPaiJiYuanPage.h"
#include "screens/main/sect/MenPaiPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/sect/MenPaiStoryPage.h"
#include "screens/main/sect/MenPaiZhangMenBossPage.h"
#include "screens/main/story/StoryPage.h"
#include "screens/main/timereward/TimeRewardPage.h"
#include "screens/main/widgets/HookItem.h"
#include "screens/main/widgets/MainPageTopCtrl.h"
#include "screens/main/widgets/MapItem.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "ui/UIComponents.h"
// Mail, tasks, sign-in, shop, recharge, VIP and settings.
#include "screens/main/mail/MailDetailPage.h"
#include "screens/main/mail/MailPage.h"
#include "screens/main/recharge/RechargeRubyPage.h"
#include "screens/main/recharge/VipPage.h"
#include "screens/main/setting/HelpPage.h"
#include "screens/main/setting/PlayerInfoUI.h"
#include "screens/main/setting/SettingPage.h"
#include "screens/main/setting/SettingUI.h"
#include "screens/main/shop/ShopPage.h"
#include "screens/main/sign/SignPage.h"
#include "screens/main/task/TaskPage.h"

namespace PELQ {

namespace {

// Passes one type and one name on to the engine's registry. T appears in no parameter, so it
// cannot be deduced and each call has to spell it out. Nothing ties the string to the type: a
// wrong type name stops the build, while a wrong string compiles. For example,
// Class<MapItem>("MapItm") would register MapItem under "MapItm", and a template that says
// "MapItem" would not find it through that line.
template <class T>
void Class(const char* name) {
    // The name arrives as a bare pointer. The calls below pass string literals, which live as long
    // as the program, so the pointer stays valid whatever the registry does with it; a name built
    // at run time would not give that guarantee.
    engine::ComponentTypes::Register<T>(name);
}

}  // namespace

// Repeated calls cost only a check of the flag once the first has finished. Threads that call
// while the first run is still going wait for it, so a return from here means that the whole list
// has been registered, whichever thread did the work.
void RegisterScreenComponents() {
    // The flag has to outlive the call. An ordinary local would start unset each time, and
    // call_once would then run the list again on every call.
    static std::once_flag once;
    // The flag is set only when the lambda returns normally. If a registration throws, the
    // exception reaches the caller and the next call starts again from the first line, so names
    // registered before the failure are registered a second time. Nothing in the lambda may call
    // RegisterScreenComponents itself, because that inner call would wait for the run it is part
    // of.
    std::call_once(once, [] {
        // Screens are assembled from interface widgets as well as their own classes, so those
        // names are registered under the same flag and a caller need not remember a separate call
        // for them.
        RegisterUIComponents();
        // The battle's component names come in through this call, which leaves the list below to
        // the screens.
        RegisterBattleComponents();
        // From here on each line stands alone: the string repeats the class identifier letter for
        // letter, and a page's line does not register the cells or parts that go with it. A cell
        // that a template names therefore needs its own line even when its page is already listed.
        Class<CommonModelComponent>("CommonModelComponent");
        Class<RewardItemComponent>("RewardItemComponent");
        Class<RewardSubComponent>("RewardSubComponent");
        Class<RewardPage>("RewardPage");
        Class<RechargeItemDetailComponent>("RechargeItemDetailComponent");
        // This component works on the object it sits on: each frame it looks there for an
        // engine::TextureImage and does nothing if there is none. A template that names it should
        // put both on the same object, and can set "focusY" to choose which band of a tall picture
        // stays visible.
        Class<CoverTexture>("CoverTexture");
        // ScreenSeams.cpp finds this page and its battle sub-pages by C++ type, not by the string
        // given here. Changing only the string would leave that code compiling, while templates
        // that use the old name would lose the class.
        Class<MainPage>("MainPage");
        Class<MainPageTopCtrl>("MainPageTopCtrl");
        Class<NormalLogComponent>("NormalLogComponent");
        Class<MainPageBattleInfoComponent>("MainPageBattleInfoComponent");
        Class<MapItem>("MapItem");
        Class<HookItem>("HookItem");
        Class<MainFunSubPage>("MainFunSubPage");
        Class<MainBattleSubPage>("MainBattleSubPage");
        Class<MainMiJingSubPage>("MainMiJingSubPage");
        // ScreenSeams.cpp opens a page under this same string and casts the result to
        // TimeRewardPage. If the opened page is of another type, the cast gives null and the
        // rewards are not shown, so the two places have to be kept in step.
        Class<TimeRewardPage>("TimeRewardPage");
        Class<TimeRewardItem>("TimeRewardItem");
        Class<StoryPage>("StoryPage");
        Class<ExchangeNormalScenePage>("ExchangeNormalScenePage");
        // Several cells and parts in this list, this one among them, have no include named after
        // them; their declarations come in through headers with other names. Check for such
        // classes before dropping an include whose own page has been taken out of the list.
        Class<ExchangeNormalSceneItem>("ExchangeNormalSceneItem");
        Class<ExchangeNormalChapterPage>("ExchangeNormalChapterPage");
        Class<ExchangeNormalChapterItem>("ExchangeNormalChapterItem");
        // Copy pages.
        Class<ChapterBossCopyPage>("ChapterBossCopyPage");
        Class<ChapterBossCopyItem>("ChapterBossCopyItem");
        // The cave dwelling and the sect.
        Class<DongFuProduceItem>("DongFuProduceItem");
        // A new login clears what this class keeps through its static ResetForNewLogin and leaves
        // the registration alone, so the names stay valid from one account to the next without a
        // second run.
        Class<MainDongFuSubPage>("MainDongFuSubPage");
        Class<DongFuCanWuPage>("DongFuCanWuPage");
        Class<DongFuCanWuItem>("DongFuCanWuItem");
        Class<DongJingJieLevelPage>("DongJingJieLevelPage");
        Class<DongJingJieLevelItem>("DongJingJieLevelItem");
        Class<PlayerYueliLevelPage>("PlayerYueliLevelPage");
        // The cell says "Lev" where its page says "Level". The string follows the class, so the
        // cell's name cannot be worked out from the page's by swapping "Page" for "Item".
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
        // Item details, hero attributes, the hero preview, where to get and recruitment.
        Class<HeroAttributeItem>("HeroAttributeItem");
        Class<HeroAttributeCtrl>("HeroAttributeCtrl");
        Class<HeroAttributeKangxingCtrl>("HeroAttributeKangxingCtrl");
        Class<EquipItemDetailComponent>("EquipItemDetailComponent");
        // The Grow classes are entries beside the plain ones, not replacements for them. Swapping
        // the strings of such a pair would still compile, and a template would then get the other
        // class with its different fields.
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
        // The prefix here is "Pre", not the "PreView" of its neighbours, and templates have to use
        // the name exactly as it stands.
        Class<PreHeroSkillItem>("PreHeroSkillItem");
        Class<PreViewHeroSkillSubNode>("PreViewHeroSkillSubNode");
        Class<PreViewHeroPage>("PreViewHeroPage");
        Class<GetFromItem>("GetFromItem");
        Class<GetFromChannelPage>("GetFromChannelPage");
        Class<GetFromBossCopyPage>("GetFromBossCopyPage");
        Class<ZhaoMuPage>("ZhaoMuPage");
        // Towers, tianyuan and the collection copies.
        Class<ChapterTianYuanPage>("ChapterTianYuanPage");
        // Class and string share the spelling "Chpater", unlike the page above. Changing the
        // string means changing the templates that use it at the same time, since the compiler
        // checks only the class name.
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
        // This controller and MainHeroStartUpCtrl are registered apart from
        // MainHeroAdvanceSubPage, so a template can name any of the three on an object of its own.
        Class<MainHeroLevelUpCtrl>("MainHeroLevelUpCtrl");
        Class<MainHeroStartUpCtrl>("MainHeroStartUpCtrl");
        Class<MainHeroAdvanceSubPage>("MainHeroAdvanceSubPage");
        Class<HeroSkillItem>("HeroSkillItem");
        Class<MainHeroSkillSubPage>("MainHeroSkillSubPage");
        Class<AttributeAddItem>("AttributeAddItem");
        Class<HeroAttributeAddCtrl>("HeroAttributeAddCtrl");
        Class<MainHeroAttributeSubPage>("MainHeroAttributeSubPage");
        Class<DropHeroItem>("DropHeroItem");
        Class<HeroPosCtrl>("HeroPosCtrl");
        Class<ExchangeFormationPage>("ExchangeFormationPage");
        Class<SetHeroPosCtrl>("SetHeroPosCtrl");
        Class<SetHeroEmptyCtrl>("SetHeroEmptyCtrl");
        Class<SetFormationPage>("SetFormationPage");
        // Companions.
        Class<SelectGirlItem>("SelectGirlItem");
        Class<GirlCollectionCtrl>("GirlCollectionCtrl");
        Class<GirlDetailCtrl>("GirlDetailCtrl");
        Class<MainGirlSubPage>("MainGirlSubPage");
        Class<FlowerItem>("FlowerItem");
        Class<GirlSendFlowerPage>("GirlSendFlowerPage");
        // Dismantling and building.
        Class<CostItem>("CostItem");
        Class<HeroCostCtrl>("HeroCostCtrl");
        Class<GirlCostCtrl>("GirlCostCtrl");
        Class<EquipCostCtrl>("EquipCostCtrl");
        Class<GoodCostCtrl>("GoodCostCtrl");
        Class<EquipBuildCtrl>("EquipBuildCtrl");
        Class<EquipBuildShopCtrl>("EquipBuildShopCtrl");
        Class<CostItemPage>("CostItemPage");
        Class<SelectCostItemPage>("SelectCostItemPage");
        // Adventures.
        Class<PlaySimpleGamePage>("PlaySimpleGamePage");
        Class<QuestionGameSubCtrl>("QuestionGameSubCtrl");
        Class<WorldBossSubCtrl>("WorldBossSubCtrl");
        Class<WorldBossItem>("WorldBossItem");
        Class<TIanjiBossSubCtrl>("TIanjiBossSubCtrl");
        Class<HeroHpItem>("HeroHpItem");
        // Mail, tasks, sign-in, shop, recharge, VIP and settings.
        Class<MailPage>("MailPage");
        Class<MailItem>("MailItem");
        Class<MailDetailPage>("MailDetailPage");
        Class<TaskPage>("TaskPage");
        Class<TaskItem>("TaskItem");
        Class<SignPage>("SignPage");
        Class<SignRewardItem>("SignRewardItem");
        Class<ShopPage>("ShopPage");
        Class<ShopItem>("ShopItem");
        Class<RechargeRubyPage>("RechargeRubyPage");
        Class<VipPage>("VipPage");
        Class<SettingPage>("SettingPage");
        Class<SettingUI>("SettingUI");
        // Not to be confused with PlayerInfoPage further down: this one comes from the setting
        // folder, that one from playerinfo, and each has its own name for templates.
        Class<PlayerInfoUI>("PlayerInfoUI");
        Class<HelpPage>("HelpPage");
        // Other players: the ladder, the boards, the profile, the sect boss and chat.
        Class<PvpPage>("PvpPage");
        Class<PvpPlayerItem>("PvpPlayerItem");
        Class<PvpRewardPage>("PvpRewardPage");
        Class<PvpRewardItem>("PvpRewardItem");
        Class<PlayerRankPage>("PlayerRankPage");
        Class<PlayerRankComponent>("PlayerRankComponent");
        Class<PlayerInfoPage>("PlayerInfoPage");
        Class<ChatCtrl>("ChatCtrl");
        Class<ChatItemUI>("ChatItemUI");
        Class<MenPaiZhangMenBossPage>("MenPaiZhangMenBossPage");
        Class<MenPaiBossDamageRewardPage>("MenPaiBossDamageRewardPage");
        Class<MenPaiBossDamageRewardItem>("MenPaiBossDamageRewardItem");
        Class<MenPaiBossRankPage>("MenPaiBossRankPage");
        Class<MenPaiBossRankItem>("MenPaiBossRankItem");
        // This page and MenPaiBossDamageRewardPage are separate classes whose names differ by one
        // word, so take care to pair each string with its own type.
        Class<MenPaiBossRewardPage>("MenPaiBossRewardPage");
        // One piece in detail, its gems and its forging.
        Class<EquipDetailPage>("EquipDetailPage");
        Class<EquipOtherInfoCtrl>("EquipOtherInfoCtrl");
        Class<EquipInsertGoodPos>("EquipInsertGoodPos");
        Class<EquipInsertGoodItem>("EquipInsertGoodItem");
        Class<EquipInsertGoodPage>("EquipInsertGoodPage");
        Class<EquipCBAPage>("EquipCBAPage");
        // The bag, its side panel and the choose-one chest.
        Class<MainBagSubPage>("MainBagSubPage");
        Class<GrowItemDetailComponent>("GrowItemDetailComponent");
        Class<GrowGoodItemDetailComponent>("GrowGoodItemDetailComponent");
        Class<GrowPlayerItemDetailComponent>("GrowPlayerItemDetailComponent");
        // Once this last registration returns, the lambda ends, the flag is set and any waiting
        // threads go on.
        Class<RewardSelectPage>("RewardSelectPage");
    });
}

}  // namespace PELQ
