/*
 * Shows the next fight of the sky tower and lets the player start it, change the lineup or reset
 * the tower. FreshUI finds the tower's chapter, the current layer and the player's record, builds
 * the battle input into bi and spreads its fighters over two sets of rows by position. OnBattle
 * reads the same bi to check the attackers, so it relies on the last refresh. The record's
 * copyorder picks the layer and its battlenum counts resets; Reset changes both in one request.
 */
#include "screens/main/adventure/TIanjiBossSubCtrl.h"

#include <cmath>
#include <memory>

#include "base/Log.h"
#include "base/Numbers.h"
#include "battle/view/BattleInputBuilder.h"
#include "battle/view/RequestCopy.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowNet.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

// --- HeroHpItem ----------------------------------------------------------------------------------------------------

void HeroHpItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("modelComponent", modelComponent);
    fields.Link("hpSlider", hpSlider);
    fields.Link("heroHp", heroHp);
    fields.Link("heroName", heroName);
    fields.Link("heroLev", heroLev);
    fields.Link("dead", dead);
}

std::int64_t HeroHpItem::ShownHp(double fraction, double maxHp) {
    // Rounding up keeps a living fighter from reading 0: a fraction of 0.001 of 500 is 0.5 and
    // shows as 1.
    return static_cast<std::int64_t>(std::ceil(fraction * maxHp));
}

void HeroHpItem::Init(const InputHero& fighter) {
    if (const auto hero = DictDataManager::Instance().dictHeroHero->GetModel(fighter.heroId)) {
        modelComponent->SetOut(*hero);
    }
    // hpPercent is a fraction, not a number out of 100: 0.5 with a maximum of 2000 shows 1000 hit
    // points.
    hpSlider->SetValueWithoutNotify(static_cast<float>(fighter.hpPercent));
    heroHp->SetText(base::ToString(ShownHp(fighter.hpPercent, fighter.inputAttribute.add_maxhp)));
    heroName->SetText(fighter.Name);
    heroLev->SetText("Lv." + base::ToString(fighter.level));
    const bool fallen = fighter.hpPercent <= 0;
    dead->SetActive(fallen);
    // Rows are reused between refreshes, so the white tint has to be set again for a fighter who
    // stands where a fallen one was.
    modelComponent->icon->SetColor(fallen ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
}

// Show and Hide do nothing on a row that has no CanvasGroup.
void HeroHpItem::Show() {
    if (auto group = Owner().Get<engine::CanvasGroup>()) group->SetAlpha(1);
}

void HeroHpItem::Hide() {
    if (auto group = Owner().Get<engine::CanvasGroup>()) group->SetAlpha(0);
}

// --- TIanjiBossSubCtrl ---------------------------------------------------------------------------------------------

void TIanjiBossSubCtrl::Describe(engine::Fields& fields) {
    SimpleGamePanel::Describe(fields);
    fields.Link("copyReward", copyReward);
    fields.Link("copyIndex", copyIndex);
    fields.Link("remainedCount", remainedCount);
    fields.Link("enemyRows", enemyRows);
    fields.Link("playerRows", playerRows);
    fields.Link("resetBtn", resetBtn);
    fields.Link("battleBtn", battleBtn);
    fields.Link("exchangeBtn", exchangeBtn);
}

// FreshUI uses a fighter's pos as an index into these lists. Inactive rows are included because
// leaving one out would shift each row after it to the wrong position.
void TIanjiBossSubCtrl::OnCreated() {
    // The rows stand by position, six a side, in tree order.
    for (auto* row : enemyRows->GetAllInChildren<HeroHpItem>(engine::Inactive::Include)) enemys.emplace_back(*row);
    for (auto* row : playerRows->GetAllInChildren<HeroHpItem>(engine::Inactive::Include)) players.emplace_back(*row);
    ScreenPages::OnTap(*resetBtn, [this](engine::GameObject&) { AskReset(); });
    ScreenPages::OnTap(*battleBtn, [this](engine::GameObject&) { OnBattle(); });
    ScreenPages::OnTap(*exchangeBtn, [this](engine::GameObject&) { OpenFormation(); });
}

void TIanjiBossSubCtrl::Show() {
    Owner().SetActive(true);
    FreshUI();
}

void TIanjiBossSubCtrl::Hide() {
    Owner().SetActive(false);
}

void TIanjiBossSubCtrl::DoOnCoverPageRemove() {
    FreshUI();
}

// The first chapter of this type in sort order is the tower; null when the tables hold none.
const DictChapterChapterModel* TIanjiBossSubCtrl::Chapter() {
    const auto chapters =
        DictDataManager::Instance().dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::tianji_boss);
    return chapters.empty() ? nullptr : chapters.front();
}

const DictChapterCopyModel* TIanjiBossSubCtrl::CurrentCopy() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return nullptr;
    const auto layers = DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id);
    if (layers.empty()) return nullptr;
    const pb::PBInstChapter* record = CopyRules::Record(chapter->id);
    // copyorder is the number of layers cleared and so also the index of the next one. With 10
    // layers, 3 gives the fourth layer and 10 gives the last. No record or a negative value gives
    // the first.
    const int order = record ? record->copyorder() : 0;
    if (order < 0) return layers.front();
    return order < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(order)] : layers.back();
}

// With 10 layers the tower is done once copyorder reaches 10. Without a record it is not done.
bool TIanjiBossSubCtrl::PataDone() {
    const DictChapterChapterModel* chapter = Chapter();
    const pb::PBInstChapter* record = chapter ? CopyRules::Record(chapter->id) : nullptr;
    return record && record->copyorder() >=
                         static_cast<int>(DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id).size());
}

void TIanjiBossSubCtrl::FreshUI() {
    const DictChapterChapterModel* chapter = Chapter();
    const DictChapterCopyModel* layer = CurrentCopy();
    const pb::PBInstChapter* record = chapter ? CopyRules::Record(chapter->id) : nullptr;
    // A layer is found only through a chapter, so past this check chapter is not null either.
    // Without a record the panel keeps what it showed before.
    if (!layer || !record) return;
    try {
        bi = BattleInputBuilder::Build(RequestCopy(layer->id));
    } catch (const std::exception& error) {
        base::LogError(std::string("the sky tower's next fight cannot be built: ") + error.what());
        // An empty input leaves all rows hidden below, and OnBattle then finds no attackers and
        // offers the formation page instead of a fight.
        bi = BattleInput{};
    }
    // Rows are hidden first and shown again only where a fighter stands, so empty positions do not
    // keep the previous fighter. A position outside the rows is skipped.
    for (const auto& row : enemys) row->Hide();
    for (const InputHero& fighter : bi.defences) {
        if (fighter.pos < 0 || fighter.pos >= static_cast<int>(enemys.size())) continue;
        HeroHpItem& row = *enemys[static_cast<std::size_t>(fighter.pos)];
        row.Show();
        row.Init(fighter);
    }
    for (const auto& row : players) row->Hide();
    for (const InputHero& fighter : bi.attacks) {
        if (fighter.pos < 0 || fighter.pos >= static_cast<int>(players.size())) continue;
        HeroHpItem& row = *players[static_cast<std::size_t>(fighter.pos)];
        row.Show();
        row.Init(fighter);
    }
    // Each reset raises battlenum by one: with a maximum of 3 and one reset used, 2 are left. The
    // maximum is widened first so that the subtraction is done in 64 bits.
    remainedCount->SetText(CopyRules::Count("今日剩余次数：", std::int64_t{chapter->max_cout} - record->battlenum()));
    copyReward->SetText(layer->drop);
    const auto count = DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id).size();
    copyIndex->SetText(layer->name + " 第" + base::ToString(layer->order) + "层（共" + base::ToString(count) + "层）");
}

void TIanjiBossSubCtrl::OnBattle() {
    const DictChapterChapterModel* chapter = Chapter();
    const DictChapterCopyModel* layer = CurrentCopy();
    if (!chapter || !layer) return;
    // Has to come before the fight starts: on a cleared tower CurrentCopy still returns the last
    // layer, which could otherwise be fought again.
    if (PataDone()) {
        ScreenSync::Confirm(*this, "已通关，是否重置？", [this] { Reset(); });
        return;
    }
    if (CopyRules::PlayerLevel() < chapter->level_limit) {
        UIBoxManager::Instance().CreatePopMessage(CopyRules::Count("", chapter->level_limit) + "级才能挑战");
        return;
    }
    // One fallen attacker is enough to stop the fight, even when the others are alive.
    for (const InputHero& fighter : bi.attacks) {
        if (fighter.hpPercent <= 0) {
            ScreenSync::Confirm(*this, "已阵亡角色无法再次战斗，请更换阵型", [this] { OpenFormation(); });
            return;
        }
    }
    if (!CopyRules::AreaTakes(layer->id)) return;
    // An empty lineup passes the loop above without a hit, so it needs its own check.
    if (bi.attacks.empty()) {
        ScreenSync::Confirm(*this, "无上阵英雄，无法继续挑战，请更换阵型", [this] { OpenFormation(); });
        return;
    }
    CopyRules::StartFight(*this, chapter->id, layer->id, CSMessageType::tianji_boss_battle, false);
}

void TIanjiBossSubCtrl::AskReset() {
    ScreenSync::Confirm(*this, "是否重置？重置后下次将重新开始挑战!", [this] { Reset(); });
}

void TIanjiBossSubCtrl::Reset() {
    const DictChapterChapterModel* chapter = Chapter();
    const DictChapterCopyModel* layer = CurrentCopy();
    const pb::PBInstChapter* record = chapter ? CopyRules::Record(chapter->id) : nullptr;
    if (!layer || !record) return;
    // A layer that is queued or being fought would write its progress and hit points over the reset.
    if (!CopyRules::AreaTakes(layer->id)) return;
    // Refuses as soon as the count shown by FreshUI reaches 0, for example at 3 resets used out of
    // 3.
    if (record->battlenum() >= chapter->max_cout) {
        UIBoxManager::Instance().CreatePopMessage("次数不足,无法重置");
        return;
    }
    auto request = std::make_shared<pb::CSSyncInstData>();
    // The change is made on a copy, so the player's own record is not touched here if the request
    // fails.
    pb::PBInstChapter copy = *record;
    copy.set_copyorder(0);
    // The reset is charged together with the return to the first layer: battlenum 1 becomes 2 as
    // copyorder becomes 0.
    copy.set_battlenum(copy.battlenum() + 1);
    *request->add_updateinstchapters() = std::move(copy);
    GrowNet::SetPlayerStringPropVal(*request, "tianji_boss_battle_list", "");
    ScreenSync::Send(*this, std::move(request), CSMessageType::tianji_boss_reset, [this](bool success) {
        // After a failure nothing has to be redrawn; the panel still shows the tower as it was.
        if (success) FreshUI();
    });
}

void TIanjiBossSubCtrl::OpenFormation() {
    ScreenPages::OpenFrom(*exchangeBtn, "SetFormationPage", "formationType=1");
}

}  // namespace PELQ
