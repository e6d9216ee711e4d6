/*
 * Puts a running battle on screen: the view manager hands over fighters, buffs, skills and damage
 * numbers, and the page turns each into a widget. Fighter widgets are built once at load, one per
 * seat, and are then shown, refilled and hidden as heroes come and go. Two maps keyed by guid lead
 * from battle objects to their widgets, so a fighter has to be added before a buff on it can be
 * loaded. The start of a fight sets the title and time scale, and its end withdraws that scale. A
 * per-frame tick keeps the next-fight caption and the guide tip current.
 */
#include "screens/main/battle/MainBattleSubPage.h"

#include <fmt/format.h>

#include "app/prefs/CacheData.h"
#include "app/util/VetraTools.h"
#include "base/Log.h"
#include "battle/StageMainManager.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/MainBattleSkillAnimCtrl.h"
#include "battle/view/RequestCopy.h"
#include "battle/view/ViewBuff.h"
#include "battle/view/ViewBuffUI.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewHero.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "data/QuestTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowChapter.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "resources/pool/GameObjectPool.h"
#include "resources/sound/SoundManager.h"
#include "screens/common/CoverTexture.h"
#include "screens/common/ScreenPages.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/story/StoryPage.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/pool/ListItems.h"
#include "ui/tools/UITools.h"

namespace PELQ {

namespace {

constexpr int kNumbersMadeUpFront = 10;

MainPage* Home() {
    return UIPageManager::Instance().GetPage<MainPage>();
}

}  // namespace

MainBattleSubPage::MainBattleSubPage() = default;
MainBattleSubPage::~MainBattleSubPage() = default;

void MainBattleSubPage::Describe(engine::Fields& fields) {
    // The base class binds its own fields first; the keys below have to match the names stored in
    // the page's data.
    UISubPage::Describe(fields);
    fields.Link("skillAnimCtrl", skillAnimCtrl);
    fields.Link("logCtrl", logCtrl);
    fields.Link("pageTitle", pageTitle);
    fields.Link("propItem", propItem);
    fields.Link("porpItemParent", porpItemParent);
    // Seats are numbered from 0, so the keys run from attackPos0 to attackPos5, and likewise for
    // defencePos.
    for (std::size_t i = 0; i < 6; ++i) {
        fields.Link(fmt::format("attackPos{}", i), attackPoss[i]);
        fields.Link(fmt::format("defencePos{}", i), defencePoss[i]);
    }
    fields.Value("heroViewUI", heroViewUI);
    fields.Link("battleBossBtn", battleBossBtn);
    // The one optional link here, which is why FreshGuideTip tests it for null before use.
    fields.Link("guideTip", guideTip, engine::Need::Optional);
    fields.Link("exchangeBtn", exchangeBtn);
    fields.Link("saodangBossBtn", saodangBossBtn);
    fields.Link("exitCurrentBattleBtn", exitCurrentBattleBtn);
    fields.Link("batttleLogBtn", batttleLogBtn);
    fields.Link("logContent", logContent);
    fields.Link("nextCopyContent", nextCopyContent);
}

// Builds one seat's widget under its anchor. A template that cannot be loaded throws, because
// AddHeroUI dereferences the seats without checking them.
ViewHeroUI& MainBattleSubPage::MakeFighter(engine::GameObject& anchor) {
    engine::GameObject* fighter = UITools::LoadUIObject(heroViewUI, &anchor);
    if (!fighter) throw base::MissingError("the fighter template " + heroViewUI);
    ViewHeroUI& widget = ViewHeroUI::AddTo(*fighter);
    // The figure keeps its shape, and its sampling stays inside the picture.
    widget.heroPic->Owner().GetOrAdd<CoverTexture>();
    // A seat stays hidden until AddHeroUI assigns a hero to it.
    widget.Hide();
    return widget;
}

void MainBattleSubPage::DoLoad() {
    UISubPage::DoLoad();
    logContent->SetActive(false);
    nextCopyContent->SetText("");
    // The template itself is never shown as a number; the pool is built from it, and
    // ShowExportProp shows each spawned item itself.
    propItem->Owner().SetActive(false);
    propItemPool_ = std::make_unique<GameObjectPool>(propItem->Owner(), kNumbersMadeUpFront, 0);
    // The array index is the seat number that AddHeroUI later takes from the hero's pos, so
    // anchors and widgets must keep the same order.
    for (std::size_t i = 0; i < 6; ++i) {
        attacks[i] = engine::Ref<ViewHeroUI>(MakeFighter(*attackPoss[i]));
        defences[i] = engine::Ref<ViewHeroUI>(MakeFighter(*defencePoss[i]));
    }
    ScreenPages::OnTap(*battleBossBtn, [this](engine::GameObject&) { ChallengeBoss(); });
    ScreenPages::BindOpen(*saodangBossBtn, "ExchangeNormalScenePage", "exchange=False");
    ScreenPages::BindOpen(*exchangeBtn, "ExchangeNormalScenePage", "exchange=True");
    // Bound through the overridable operation, so that the secret realm's flee rule is the one that runs.
    ScreenPages::OnTap(*exitCurrentBattleBtn, [this](engine::GameObject&) { OnCurrrentBattleBtn(); });
    ScreenPages::OnTap(*batttleLogBtn,
                       [this](engine::GameObject&) { logContent->SetActive(!logContent->ActiveSelf()); });
}

void MainBattleSubPage::OnDestroyed() {
    // The pool is null when the page is destroyed without ever having been loaded.
    if (propItemPool_) propItemPool_->UnspawnAllAndDestroy();
    UISubPage::OnDestroyed();
}

void MainBattleSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    // Skill animations follow the page's visibility through this flag, so both move handlers have
    // to keep it in step.
    skillAnimCtrl->InScreen = true;
}

void MainBattleSubPage::DoMoveOutScreen() {
    UISubPage::DoMoveOutScreen();
    skillAnimCtrl->InScreen = false;
}

// --- The battle view's page interface ----------------------------------------------------------------------------

void MainBattleSubPage::Init(ViewManager& area) {
    // A borrowed pointer that stays null until the battle view calls this. The tick and the
    // buttons therefore test it, while callbacks that belong to a running fight use it directly.
    viewManager = &area;
    skillAnimCtrl->Init(area);
}

// Creates the buff's widget and ties it to the fighter it sits on. The target's guid must already
// be in vhuis, otherwise this throws.
ViewBuffUI& MainBattleSubPage::LoadBuffUI(ViewBuff& buff) {
    engine::GameObject& object = Owner().AddChild("buff");
    auto& widget = object.Add<ViewBuffUI>();
    const auto target = vhuis.find(buff.exBuff.targetGUID);
    if (target == vhuis.end() || !target->second) throw base::MissingError("the widget of a buff's fighter");
    widget.Load(buff.exBuff.buffId, buff.exBuff.buffGUID, *target->second);
    // Filed under the buff's own guid, not the fighter's, because UnLoadBuffUI receives only that.
    vbuis[buff.exBuff.buffGUID] = engine::Ref<ViewBuffUI>(widget);
    return widget;
}

void MainBattleSubPage::UnLoadBuffUI(std::int64_t guid) {
    const auto found = vbuis.find(guid);
    if (found == vbuis.end()) return;
    // Copied out before the erase, which invalidates the iterator. The reference may already be
    // empty if the widget went away with its parent, and then only the map entry is dropped.
    const engine::Ref<ViewBuffUI> widget = found->second;
    vbuis.erase(found);
    if (!widget) return;
    widget->UnLoad();
    widget->Owner().Destroy();
}

ViewHeroUI& MainBattleSubPage::AddHeroUI(ViewHero& hero) {
    const auto& side = hero.isAttack ? attacks : defences;
    // The pos picks the seat: an attacker with pos 3 gets attacks[3]. A pos outside 0 to 5 throws
    // from at(), and a negative one does too, since the cast turns it into a huge index.
    ViewHeroUI& widget = *side.at(static_cast<std::size_t>(hero.bh->pos));
    widget.Show();
    widget.Init(*hero.bh, hero.isAttack);
    // The guid is the key by which buffs, numbers and removal find this widget again.
    vhuis[hero.bh->guid] = engine::Ref<ViewHeroUI>(widget);
    return widget;
}

// Frees the seat without destroying its widget. A seat's previous hero must be deleted before the
// next is added there, since both share one widget and a late deletion would hide the newcomer.
void MainBattleSubPage::DeleteHeroUI(ViewHero& hero) {
    const auto found = vhuis.find(hero.bh->guid);
    if (found == vhuis.end()) return;
    if (found->second) found->second->Hide();
    vhuis.erase(found);
}

void MainBattleSubPage::PostLog(std::string entry) {
    logCtrl->AddBattleInfoItem(entry);
}

void MainBattleSubPage::StartSkill(ViewOneSkill& skill) {
    skillAnimCtrl->StartSkill(skill);
}

void MainBattleSubPage::EndSkill(ViewOneSkill& skill) {
    skillAnimCtrl->EndSkill(skill);
}

void MainBattleSubPage::TriggerBuff(ViewOneBuff& buff) {
    skillAnimCtrl->TriggerBuff(buff);
}

void MainBattleSubPage::EndBattleCopy() {
    if (recordTimeScale) TimeUtil::DeleteTimeScale(recordTimeScale);
    // Cleared so that the next BeginBattleCopy does not withdraw the same request a second time.
    recordTimeScale = nullptr;
    skillAnimCtrl->EndBattleCopy();
}

void MainBattleSubPage::BeginBattleCopy() {
    const auto& request = viewManager->controller().currentCopyData;
    // Without a request or a chapter row the title is empty and the fight runs at scale 1.
    const auto chapter = request ? request->chapterData() : base::Checked<const DictChapterChapter::Model>();
    pageTitle->SetText(chapter ? chapter->name : "");
    // A victory or defeat sound still playing from the previous fight is cut off here. The handle
    // is dropped even when no sound manager exists.
    if (audioSource) {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopSourceClip(*audioSource);
        audioSource.reset();
    }
    // A fight abandoned without its end leaves its request behind; the new one replaces it.
    if (recordTimeScale) TimeUtil::DeleteTimeScale(recordTimeScale);
    recordTimeScale = TimeUtil::SetTimeScale(chapter ? static_cast<float>(chapter->time_scale) : 1.0F);
}

void MainBattleSubPage::BeginCopyResult(const std::vector<Drop>& /*drops*/) {
    // The sound belongs to the visible page only; a fight that ends while the player is elsewhere
    // stays silent.
    if (!InScreen) return;
    const auto& record = viewManager->controller().currentExport;
    // A missing record counts as a defeat.
    const bool won = record && record->isWin;
    if (SoundManager* sound = SoundManager::Instance()) {
        // The handle is kept so that the next fight's start can stop the clip.
        audioSource = sound->PlaySourceClip(won ? "audio/ui/zhandoushengli" : "audio/ui/zhandoushibai");
    }
}

void MainBattleSubPage::ShowBattlePage() {
    UIPageManager::Instance().ClosePagesRetainBottom();
    if (MainPage* home = Home()) home->ShowBatleSub();
}

// Floats one number up from a fighter and plays the matching reaction on its widget. Nothing is
// spawned when that fighter has no widget any more.
void MainBattleSubPage::ShowExportProp(const BattleLogicExportProp& d, int order) {
    const bool lifeSteal = d.propID == DictHeroExportPropEnum::XIXUE;
    // Life steal heals the one who struck, so its number rises from the attacker; every other kind
    // belongs to the defender.
    const auto found = vhuis.find(lifeSteal ? d.attackGUID : d.defenceGUID);
    if (found == vhuis.end() || !found->second) return;
    ViewHeroUI& fighter = *found->second;

    engine::GameObject& number = propItemPool_->Spawn();
    // A pooled item may come back under another parent; it is moved only when the parent differs.
    if (number.Parent() != porpItemParent.Get()) VetraTools::SetParent(number, porpItemParent.Get());
    if (lifeSteal || d.propID == DictHeroExportPropEnum::ADDHP) {
        fighter.ShowAddhp(static_cast<int>(d.value));
    } else if (d.propID == DictHeroExportPropEnum::DMG) {
        // Kinds other than healing and damage still get a number, but cause no reaction on the
        // widget.
        fighter.ShowDamage(static_cast<int>(d.value));
    }
    // Placed before the tween is made, because the target height is worked out from the local
    // position this sets.
    number.SetWorldPosition(fighter.Owner().WorldPosition());
    auto item = number.Get<TextNumComponent>();
    item->Show();
    item->ShowExportProp(static_cast<int>(d.propID), d.value, d.isCrit);
    // Back to the pool on the manager's real-time timeline, whatever speed the fight runs at.
    if (StageMainManager* stage = StageMainManager::Current()) {
        // Held by reference, not by raw pointer, so the event gets null if the object is destroyed
        // during the wait.
        const engine::Ref<engine::GameObject> held(number);
        stage->timeEventManager().CreateEvent([this, held] { ReturnNumber(held.Get()); }, kNumberSeconds);
    }
    // Numbers shown together are spread by their order: order 0 rises 80 units, order 2 rises 80 +
    // 2 * 20 = 120.
    engine::MoveYTo(number, number.LocalPosition().y + kNumberRise + static_cast<float>(order) * kNumberStack, 1.0);
}

void MainBattleSubPage::ReturnNumber(engine::GameObject* number) {
    if (!number || !propItemPool_) return;
    // Hidden before it goes back, so that the next Spawn starts from a hidden item that Show
    // brings up.
    if (auto item = number->Get<TextNumComponent>()) item->Hide();
    propItemPool_->Unspawn(number);
}

// --- Buttons and the caption ---------------------------------------------------------------------------------------

std::string MainBattleSubPage::NextCopyCaption(const RequestCopy* next) {
    if (!next) return "";
    const auto copy = next->modelData();
    // A queued fight whose row is missing or unnamed still gets a general caption, so only an
    // empty queue leaves the text blank.
    if (!copy || copy->name.empty()) return "即将挑战BOSS";
    return "即将挑战" + copy->name;
}

void MainBattleSubPage::OnCurrentPageTick(float deltaTime) {
    UISubPage::OnCurrentPageTick(deltaTime);
    if (!viewManager) return;
    // The local keeps the request alive while its raw pointer is read for the caption.
    const auto next = viewManager->PeekNextRequestCopy();
    nextCopyContent->SetText(NextCopyCaption(next.get()));
    FreshGuideTip();
}

// Relies on the tick having checked viewManager. The tip is shown during fights that are not the
// normal boss, until the player has progressed far enough.
void MainBattleSubPage::FreshGuideTip() {
    if (!guideTip || !GrowFun::Ins().HasSelf()) return;
    const auto* unlocked = GrowFun::Ins().growFullPlayer().CurrentUnlockChapterModel();
    // With chapter order 5 unlocked the tip can still appear; from order 6 on it stays hidden.
    // When no unlocked chapter is known, the check below decides.
    if (unlocked && unlocked->order > 5) {
        if (guideTip->ActiveSelf()) guideTip->SetActive(false);
        return;
    }
    const auto& current = viewManager->controller().currentCopyData;
    // Between fights there is no current request, and the tip keeps its last state.
    if (current) guideTip->SetActive(!current->IsNormalBoss());
}

void MainBattleSubPage::ChallengeBoss() {
    GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    const auto copies = self.CurrentChapterCopyModels();
    const auto* chapter = self.GetCurrentChapterModel();
    if (!chapter || copies.empty() || !viewManager) return;
    const auto progress = self.GetGrowChapter(chapter->id);
    // A chapter without a progress record counts as zero battles fought.
    const int battleNum = progress ? progress->instChapter.battlenum() : 0;
    // With a maximum of 3, a count of 2 goes on and a count of 3 is refused.
    if (battleNum >= chapter->max_cout) {
        UIBoxManager::Instance().CreatePopMessage("次数不足");
        return;
    }
    // The chapter's boss is taken to be the last of its copies; the empty list was ruled out
    // above.
    const auto& boss = *copies.back();
    // Asked before the story, so that a refused challenge does not mark the story as seen.
    if (!viewManager->CouldForceBattleCopyID(boss.id)) return;

    const std::int64_t pid = GrowFun::Ins().selfPid();
    // A chapter without a story names none; it is not looked up.
    if (!chapter->battle_boss_story_id.empty() && !CacheData::GetStoryId(pid, chapter->id)) {
        const auto lines = DictDataManager::Instance().dictRenwuStory->GetModels(chapter->battle_boss_story_id);
        if (!lines.empty()) {
            // Marked only when there are lines to show, so a chapter with an empty story is looked
            // up again next time.
            CacheData::SetStoryId(pid, chapter->id);
            if (auto* story = dynamic_cast<StoryPage*>(ScreenPages::OpenFrom(Owner(), "StoryPage"))) {
                story->ShowStoryById({lines.begin(), lines.end()});
            }
        }
    }
    // Requested whether or not a story opened; the call does not wait for the story page to close.
    viewManager->ForceBattleCopyID(boss.id);
}

void MainBattleSubPage::OnCurrrentBattleBtn() {
    if (viewManager) viewManager->ExitBtnBattle();
}

}  // namespace PELQ
