/*
 * Lists the selected hero's skills with those of one treasure, and lets the player raise them all
 * at once or move one up. ShowHeroSkills sorts the skills into a pool of rows and records how many
 * are in use; the later loops stop at that count because rows beyond it are hidden leftovers. Both
 * changes are built on copied records, and the rows are updated only after a successful answer.
 * The skill point line follows player data notifications separately.
 */
#include "screens/heroes/herosub/MainHeroSkillSubPage.h"

#include <algorithm>
#include <string>

#include "app/events/NotificationCenter.h"
#include "app/util/VetraTools.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "model/GrowSkill.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/heroes/skills/HeroSkillItem.h"
#include "ui/tools/UISound.h"

namespace PELQ {

namespace {

constexpr const char* kSkillUpSound = "audio/ui/skill_up";
/// The treasure whose skills the tab lists beside the hero's own.
constexpr std::size_t kSkillTreasureSlot = 2;

}  // namespace

void MainHeroSkillSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("skillPoint", skillPoint);
    fields.Link("heroSkillItem", heroSkillItem);
    fields.Link("grid", grid);
    fields.Link("oneKeyBtn", oneKeyBtn);
}

void MainHeroSkillSubPage::DoLoad() {
    UISubPage::DoLoad();
    heroSkillItem->Owner().SetActive(false);
    ScreenPages::OnTap(*oneKeyBtn, [this](engine::GameObject&) { OneKeyBtn(); });
    // Registered under this page's address, so OnDestroyed must remove it, or the centre would
    // keep calling a page that no longer exists.
    NotificationCenter::Default().AddObserver(
        this, [this](const Notification&) { OnSyncData(); }, MessageID::UpdatePlayerData);
    // Fills the line at once; otherwise it would stay unset until the first notification.
    OnSyncData();
}

void MainHeroSkillSubPage::OnDestroyed() {
    // Unregisters before the base class tears down, so no notification reaches a half-destroyed
    // page.
    NotificationCenter::Default().RemoveObserver(this);
    UISubPage::OnDestroyed();
}

void MainHeroSkillSubPage::OnSyncData() {
    skillPoint->SetText(kPointLine + std::to_string(GrowFun::Ins().growFullPlayer().skill_point()));
}

void MainHeroSkillSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    ShowHeroSkills();
}

void MainHeroSkillSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    ShowHeroSkills();
}

void MainHeroSkillSubPage::DoClose() {
    UISubPage::DoClose();
    ClearSkillItems();
}

// Gathers the hero's skills first and the treasure's second, then sorts by order. Empty when no
// host is registered or no hero is selected.
std::vector<std::shared_ptr<GrowSkill>> MainHeroSkillSubPage::ListedSkills() {
    std::vector<std::shared_ptr<GrowSkill>> skills;
    const MainHeroSubPage* host = MainHeroSubPage::Registered();
    const auto hero = host ? host->growHero() : nullptr;
    if (!hero) return skills;
    for (const auto& [id, skill] : hero->skillGSs) {
        if (skill) skills.push_back(skill);
    }
    // The slot may be empty, in which case only the hero's own skills are listed.
    if (const auto& treasure = hero->magicGEs[kSkillTreasureSlot]) {
        for (const auto& [id, skill] : treasure->skillGSs) {
            if (skill) skills.push_back(skill);
        }
    }
    // Ascending and stable: where two skills share an order value, the hero's own stays ahead of
    // the treasure's.
    std::ranges::stable_sort(skills, {}, [](const std::shared_ptr<GrowSkill>& skill) { return skill->order(); });
    return skills;
}

void MainHeroSkillSubPage::ShowHeroSkills() {
    const std::vector<std::shared_ptr<GrowSkill>> skills = ListedSkills();
    // The pool only grows here, and rows are named by index. Going from 6 skills to 4 keeps 6 rows
    // and hides the last two.
    while (skillItems.size() < skills.size()) {
        engine::GameObject& clone = grid->Owner().GetScene().Copy(heroSkillItem->Owner(), &grid->Owner());
        VetraTools::SetCenterParent(clone, &grid->Owner());
        clone.SetName(std::to_string(skillItems.size()));
        clone.SetActive(true);
        skillItems.emplace_back(*clone.Get<HeroSkillItem>());
    }
    for (std::size_t i = 0; i < skillItems.size(); ++i) {
        const engine::Ref<HeroSkillItem>& row = skillItems[i];
        if (!row) continue;
        if (i < skills.size()) {
            row->Show();
            // Every visible row is bound again on each call, because the same row may have shown
            // another skill before.
            row->Init(*skills[i], [this](HeroSkillItem& moved) { OnMoveUp(moved); });
        } else {
            row->Hide();
        }
    }
    // OneKeyBtn and OnMoveUp use this count, not the pool size, to tell rows in use from hidden
    // ones.
    shownCount = static_cast<int>(skills.size());
    // The height counts visible rows only: 4 rows of height 80 with spacing 10 give 360.
    grid->Owner().SetHeight(static_cast<float>(shownCount) * (grid->CellSize().y + grid->Spacing().y));
}

// Collects the raises of all unlocked skills into one request, together with the matching changes
// to the player's counters.
void MainHeroSkillSubPage::OneKeyBtn() {
    auto request = std::make_shared<pb::CSSyncInstData>();
    std::int64_t costPoint = 0;
    std::int64_t costCoin = 0;
    std::int64_t totalLevels = 0;
    for (int i = 0; i < shownCount && i < static_cast<int>(skillItems.size()); ++i) {
        const engine::Ref<HeroSkillItem>& row = skillItems[static_cast<std::size_t>(i)];
        const auto skill = row ? row->skill() : nullptr;
        if (!skill || !skill->UnLocked()) continue;
        int levels = 0;
        // `levels` starts at zero for each row, while the two costs are handed on from row to row
        // and end up as the totals for the whole request.
        row->OneKeySkillUp(levels, costPoint, costCoin);
        pb::PBInstSkill& copy = *request->add_updateinstskills();
        copy = PBConvert::DeepCopy(skill->instSkill);
        // The level is raised on the copy: level 3 with 2 gained is sent as 5, while the live
        // skill still reads 3.
        copy.set_level(copy.level() + levels);
        totalLevels += levels;
    }
    // With nothing gained the request is dropped unsent.
    if (totalLevels == 0) return;
    GrowNet::AddPlayerPropCount(*request, "hero_skill_up_count", totalLevels);
    // Costs are passed as negative amounts, so a total of 500 coins is added as -500.
    GrowNet::AddPlayerPropCount(*request, "coin", -costCoin);
    GrowNet::AddPlayerPropCount(*request, "skill_point", -costPoint);
    ScreenSync::Send(*this, std::move(request), CSMessageType::skill_level_up, [this](bool success) {
        if (!success) return;
        UISound::PlayClip(kSkillUpSound);
        if (MainHeroSubPage* host = MainHeroSubPage::Registered()) host->FreshCollectionHeros();
        // Row objects are kept and only refreshed, because raising levels does not change which
        // skills are listed.
        for (int i = 0; i < shownCount && i < static_cast<int>(skillItems.size()); ++i) {
            const engine::Ref<HeroSkillItem>& row = skillItems[static_cast<std::size_t>(i)];
            if (const auto skill = row ? row->skill() : nullptr; skill && skill->UnLocked()) row->FreshUI();
        }
    });
}

void MainHeroSkillSubPage::OnMoveUp(HeroSkillItem& row) {
    int i = -1;
    // The row is found by address, since it does not carry its position. If it is not among the
    // visible rows, i stays -1.
    for (int k = 0; k < shownCount && k < static_cast<int>(skillItems.size()); ++k) {
        if (skillItems[static_cast<std::size_t>(k)].Get() == &row) i = k;
    }
    // Covers both an unknown row and the top one, which has nothing above it to change places
    // with.
    if (i <= 0) return;
    const auto lower = skillItems[static_cast<std::size_t>(i)]->skill();
    const auto upper = skillItems[static_cast<std::size_t>(i - 1)]->skill();
    if (!lower || !upper) return;
    // The swap is made on copies and shown once the server has it; a refused send changes nothing.
    auto request = std::make_shared<pb::CSSyncInstData>();
    // First the record that goes down into row i, then the one that comes up.
    pb::PBInstSkill& goingDown = *request->add_updateinstskills();
    goingDown = PBConvert::DeepCopy(upper->instSkill);
    // The two order values are exchanged: if the upper skill has 3 and the lower one 5, the upper
    // is sent with 5 and the lower with 3, so the next sorted listing shows them swapped.
    goingDown.set_customorder(lower->order());
    pb::PBInstSkill& comingUp = *request->add_updateinstskills();
    comingUp = PBConvert::DeepCopy(lower->instSkill);
    comingUp.set_customorder(upper->order());
    // The names describe the positions after the swap. Ids are captured instead of pointers, so
    // the answer handler can fetch the current records.
    const std::int64_t nowLower = upper->instSkill.id();
    const std::int64_t nowUpper = lower->instSkill.id();
    GrowNet::PushSyncInstData(std::move(request), CSMessageType::skill_pos_change,
                              engine::Tied(*this,
                                           [this, i, nowUpper, nowLower](bool success) {
                                               if (!success) return;
                                               const auto& skills = GrowFun::Ins().growFullPlayer().skills;
                                               const auto top = skills.Find(nowUpper);
                                               const auto bottom = skills.Find(nowLower);
                                               // The list may have been cleared or become shorter
                                               // while the request was under way, so the index is
                                               // checked again before the rows are used.
                                               if (!top || !bottom || i >= static_cast<int>(skillItems.size())) return;
                                               const auto onMoveUp = [this](HeroSkillItem& moved) { OnMoveUp(moved); };
                                               if (const auto& upperRow = skillItems[static_cast<std::size_t>(i - 1)]) {
                                                   // Only the two affected rows are bound again, each
                                                   // to the skill that now belongs there; the rest of
                                                   // the list is left alone.
                                                   upperRow->Init(**top, onMoveUp);
                                               }
                                               if (const auto& lowerRow = skillItems[static_cast<std::size_t>(i)]) {
                                                   lowerRow->Init(**bottom, onMoveUp);
                                               }
                                           }),
                              false);
}

void MainHeroSkillSubPage::ClearSkillItems() {
    for (const engine::Ref<HeroSkillItem>& row : skillItems) {
        // Rows are scene objects, so dropping the references would not remove them; each is
        // destroyed explicitly.
        if (row) row->Owner().Destroy();
    }
    skillItems.clear();
    // Reset together with the pool, so the count never refers to rows that are gone. The next
    // ShowHeroSkills builds new ones.
    shownCount = 0;
}

}  // namespace PELQ
