/*
 * Runs a daily choice of one boss copy and then the fights against it. The page's FreshUI reads
 * today's chosen id: without one it opens the select part, with one it opens the fight part, and
 * it closes the other. The select part shows the stored offer or draws a new one, and a confirmed
 * choice is stored as a daily value, after which the page refreshes and changes over to the fight
 * part. Both daily values are strings held in the player's properties, and ids that the table does
 * not know are ignored when they are read.
 */
#include "screens/main/chapter/ChapterHeroCollectionPage.h"

#include <algorithm>
#include <memory>

#include "base/Strings.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/requests/NetBattleUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

namespace {

constexpr const char* kOfferedProp = "current_hero_collection_copy_ids";
constexpr const char* kChosenProp = "current_select_hero_collection_copy_id";

// A property without a record reads as an empty string, which the callers treat like a day on
// which nothing has been stored.
std::string DailyValue(const char* prop) {
    const GrowPlayerProp* record = GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum(prop);
    return record ? record->dayliVal() : std::string();
}

}  // namespace

// --- ChapterHeroCollectionSelectItem -------------------------------------------------------------------------------

void ChapterHeroCollectionSelectItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("heroIcon", heroIcon);
    fields.Link("checkDetail", checkDetail);
}

void ChapterHeroCollectionSelectItem::OnCreated() {
    ScreenPages::OnTap(*checkDetail, [this](engine::GameObject&) {
        if (onClick) {
            // The callback is called through a copy, because it may lead to Init on this same
            // item, and Init replaces onClick. Replacing a std::function while it runs would
            // destroy the captures it is still using.
            const auto call = onClick;
            call(*this);
        }
    });
    ScreenPages::OnTap(Owner(), [this](engine::GameObject& tapped) {
        // The copy is looked up at the tap and not when the handler is set, so a handler set once
        // follows each later Init.
        const DictChapterCopyModel* copy = CopyRules::FindCopy(copyId);
        const DictChapterEnemyModel* enemy = copy ? CopyRules::Boss(*copy) : nullptr;
        if (enemy) ScreenPages::OpenFrom(tapped, "PreViewHeroPage", "heroId=" + enemy->hero_id);
    });
}

void ChapterHeroCollectionSelectItem::Init(const std::string& id, OnClick callback) {
    copyId = id;
    onClick = std::move(callback);
    const DictChapterCopyModel* copy = CopyRules::FindCopy(id);
    if (const DictHeroHeroModel* hero = copy ? CopyRules::BossHero(*copy) : nullptr) heroIcon->SetHeroPic(*hero);
}

// --- ChapterHeroCollectionSelectPart -------------------------------------------------------------------------------

void ChapterHeroCollectionSelectPart::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("grid", grid);
}

// Gathers the slots laid out under the grid; their number caps how many copies can be shown.
// Inactive ones are included, since FreshUI switches slots off and on by need.
void ChapterHeroCollectionSelectPart::OnCreated() {
    items.clear();
    for (auto* slot : grid->Owner().GetAllInChildren<ChapterHeroCollectionSelectItem>(engine::Inactive::Include)) {
        items.emplace_back(*slot);
    }
    root = Owner().GetInParent<ChapterHeroCollectionPage>();
}

void ChapterHeroCollectionSelectPart::Open() {
    Owner().SetActive(true);
    FreshUI();
}

void ChapterHeroCollectionSelectPart::Close() {
    Owner().SetActive(false);
}

// Slots beyond the number of ids are hidden: with 6 slots and 4 ids, the last two go off. The ids
// come back from the draw directly, so the new offer is shown without waiting for the server.
void ChapterHeroCollectionSelectPart::FreshUI() {
    std::vector<std::string> ids = ChapterHeroCollectionPage::OfferedToday();
    // An empty day draws anew; so does a day whose stored ids the table no longer knows at all.
    if (ids.empty()) ids = RandomHeroCollectionCopyIds();
    for (std::size_t i = 0; i < items.size(); ++i) {
        ChapterHeroCollectionSelectItem& slot = *items[i];
        const bool shown = i < ids.size();
        slot.Owner().SetActive(shown);
        if (shown) slot.Init(ids[i], [this](ChapterHeroCollectionSelectItem& item) { Choose(item); });
    }
}

// Draws indexes and throws away repeats: draws of 3, 3 and 5 add the ids at 3 and 5. The
// candidates must be distinct themselves, for two equal ids would count as two in wanted but could
// fill only one place. An empty list or an offer of 0 gives an empty result without touching the
// generator.
std::vector<std::string> ChapterHeroCollectionSelectPart::Draw(const std::vector<std::string>& candidates,
                                                               int offered) {
    std::vector<std::string> ids;
    const int count = static_cast<int>(candidates.size());
    // A chapter of fewer copies than the offer offers them all, so that the draw always ends.
    const int wanted = std::min(offered, count);
    while (static_cast<int>(ids.size()) < wanted) {
        const int index = GrowFun::Ins().randomUtil.Range(0, count);
        const std::string& id = candidates[static_cast<std::size_t>(index)];
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> ChapterHeroCollectionSelectPart::RandomHeroCollectionCopyIds() {
    const DictChapterChapterModel* chapter = ChapterHeroCollectionPage::Chapter();
    if (!chapter) return {};
    std::vector<std::string> candidates;
    for (const auto* copy : DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id)) {
        candidates.push_back(copy->id);
    }
    const std::vector<std::string> ids = Draw(candidates, kOffered);
    std::string stored;
    // Ids a, b and c are stored as "a&b&c&". OfferedToday drops the empty part after the last
    // separator, so the two must change together.
    for (const std::string& id : ids) stored += id + "&";
    auto request = std::make_shared<pb::CSSyncInstData>();
    GrowNet::SetPlayerStringDailyPropVal(*request, kOfferedProp, stored);
    // The answer is not awaited: a refused draw leaves the day empty, and the next refresh draws again.
    ScreenSync::Send(Owner(), std::move(request), CSMessageType::hero_copy_random_six, nullptr);
    return ids;
}

// Tests the level before asking, so a player below the chapter's limit cannot spend the day's
// choice on a copy. The choice itself is stored only after the confirmation.
void ChapterHeroCollectionSelectPart::Choose(const ChapterHeroCollectionSelectItem& item) {
    const DictChapterChapterModel* chapter = ChapterHeroCollectionPage::Chapter();
    const DictChapterCopyModel* copy = CopyRules::FindCopy(item.copyId);
    if (!chapter || !copy) return;
    if (CopyRules::PlayerLevel() < chapter->level_limit) {
        UIBoxManager::Instance().CreatePopMessage(CopyRules::Count("", chapter->level_limit) + "级才能挑战");
        return;
    }
    // The id is captured by value, so the answer applies to the copy named in the question even if
    // the slot has been filled anew by then.
    const std::string copyId = copy->id;
    ScreenSync::Confirm(Owner(), "挑战" + copy->name + "\t\n选择后当天不能再次更换",
                        [this, copyId] { SelectCopyId(copyId); });
}

void ChapterHeroCollectionSelectPart::SelectCopyId(const std::string& copyId) {
    auto request = std::make_shared<pb::CSSyncInstData>();
    GrowNet::SetPlayerStringDailyPropVal(*request, kChosenProp, copyId);
    // Only a successful answer refreshes the page. FreshUI then finds the stored choice through
    // ChosenToday and swaps this part for the fight part; after a failure the offer stays open.
    ScreenSync::Send(Owner(), std::move(request), CSMessageType::hero_copy_select, [this](bool success) {
        if (success && root) root->FreshUI();
    });
}

// --- ChapterHeroCollectionPart -------------------------------------------------------------------------------------

void ChapterHeroCollectionPart::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("boss", boss);
    fields.Link("bossName", bossName);
    fields.Link("bossDesc", bossDesc);
    fields.Link("bossSkillName", bossSkillName);
    fields.Link("bossSkillDesc", bossSkillDesc);
    fields.Link("remaindCount", remaindCount);
    fields.Link("battleBtn", battleBtn);
}

void ChapterHeroCollectionPart::OnCreated() {
    ScreenPages::OnTap(*battleBtn, [this](engine::GameObject&) { Fight(); });
}

// The id has to be set before FreshUI, which finds the copy through it, as Fight does later.
void ChapterHeroCollectionPart::Open(const std::string& id) {
    Owner().SetActive(true);
    copyId = id;
    FreshUI();
}

void ChapterHeroCollectionPart::Close() {
    Owner().SetActive(false);
}

void ChapterHeroCollectionPart::FreshUI() {
    const DictChapterCopyModel* copy = CopyRules::FindCopy(copyId);
    if (!copy) return;
    CopyRules::ShowBoss(*copy, *boss, *bossName, *bossDesc, *bossSkillName, *bossSkillDesc);
    const DictChapterChapterModel* chapter =
        DictDataManager::Instance().dictChapterChapter->GetModel(copy->chapter_id).Get();
    const pb::PBInstChapter* record = CopyRules::Record(copy->chapter_id);
    // A missing chapter or record counts as 0 here, whereas Fight returns without a battle in
    // either case. The record belongs to the chapter, so the number left does not depend on which
    // copy was chosen.
    remaindCount->SetText(CopyRules::Count(
        "剩余次数:", std::int64_t{chapter ? chapter->max_cout : 0} - (record ? record->battlenum() : 0)));
}

void ChapterHeroCollectionPart::Fight() {
    const DictChapterCopyModel* copy = CopyRules::FindCopy(copyId);
    if (!copy) return;
    const DictChapterChapterModel* chapter =
        DictDataManager::Instance().dictChapterChapter->GetModel(copy->chapter_id).Get();
    const pb::PBInstChapter* record = CopyRules::Record(copy->chapter_id);
    if (!chapter || !record) return;
    // With a max_cout of 3, a battlenum of 2 still allows a fight and 3 does not. The level is not
    // tested again, as Choose did so before the copy could be chosen.
    if (record->battlenum() >= chapter->max_cout) {
        UIBoxManager::Instance().CreatePopMessage("次数不足");
        return;
    }
    if (!CopyRules::AreaTakes(copy->id)) return;
    NetBattleUtil::StartHeroCollectionBattle(*copy);
}

// --- ChapterHeroCollectionPage -------------------------------------------------------------------------------------

void ChapterHeroCollectionPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("heroCollectionPart", heroCollectionPart);
    fields.Link("heroSelectPart", heroSelectPart);
    fields.Link("closeBtn", closeBtn);
}

void ChapterHeroCollectionPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void ChapterHeroCollectionPage::DoOpen() {
    UIPage::DoOpen();
    FreshUI();
}

// The daily values are read anew after a covering page goes, so the number of fights left is
// brought up to date, and the select part returns if there is no longer a choice for today.
void ChapterHeroCollectionPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshUI();
}

const DictChapterChapterModel* ChapterHeroCollectionPage::Chapter() {
    // Each caller takes the front of the same sorted list, so the draw and the level test refer to
    // one chapter.
    const auto chapters =
        DictDataManager::Instance().dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::hero_collection);
    return chapters.empty() ? nullptr : chapters.front();
}

// Keeps the stored order, so the slots show the same copies in the same places at each refresh. If
// 2 of 6 stored ids are unknown to the table, the other 4 are shown and no new draw is made.
std::vector<std::string> ChapterHeroCollectionPage::OfferedToday() {
    std::vector<std::string> ids;
    for (std::string& id : base::Split(DailyValue(kOfferedProp), "&", base::EmptyParts::Drop)) {
        if (CopyRules::FindCopy(id)) ids.push_back(std::move(id));
    }
    return ids;
}

// A stored id that the table does not know counts as no choice, which brings the player back to
// the offer instead of to a fight part with nothing to show.
std::string ChapterHeroCollectionPage::ChosenToday() {
    std::string id = DailyValue(kChosenProp);
    return CopyRules::FindCopy(id) ? id : std::string();
}

void ChapterHeroCollectionPage::FreshUI() {
    const std::string chosen = ChosenToday();
    if (chosen.empty()) {
        heroSelectPart->Open();
        heroCollectionPart->Close();
    } else {
        heroSelectPart->Close();
        heroCollectionPart->Open(chosen);
    }
}

}  // namespace PELQ
