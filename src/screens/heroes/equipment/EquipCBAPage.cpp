/*
 * Shows a recipe with its costs and, after a delay, sends one request that pays them and yields
 * the target piece. FreshUI draws the costs and decides couldBuild; Build checks that flag, starts
 * the effect and schedules YieldBuild, which collects the costs anew and sends them; OnBuilt opens
 * the detail page of the result. A source piece changes the outcome: its record is updated to the
 * target's id instead of a new piece being added. The target, the source and the pending event are
 * shared by all these steps, so opening, closing and destroying the page each cancel the event.
 */
#include "screens/heroes/equipment/EquipCBAPage.h"

#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "battle/StageMainManager.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/UpdateData.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/equipment/EquipDetailPage.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/heroes/items/CostCount.h"
#include "screens/heroes/items/ItemDetailComponent.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"
#include "ui/tools/UITools.h"

namespace PELQ {

namespace {

constexpr const char* kBuildSound = "audio/ui/Equipment_up";
constexpr const char* kMadeSound = "audio/ui/hero_up";
constexpr float kShakeStrength = 3;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

// The button's label and the page's title for one way of making a piece.
struct Wording {
    const char* buildType;
    const char* title;
};

// Takes the table's raw number. One that matches none of the three ways, as when the target has no
// row and 0 is passed, gets the neutral wording.
Wording WordingOf(int from) {
    switch (static_cast<DictEquipEquipFromEnum>(from)) {
        case DictEquipEquipFromEnum::compound: return {"合成", "合成装备"};
        case DictEquipEquipFromEnum::advance: return {"强化", "强化装备"};
        case DictEquipEquipFromEnum::build: return {"打造", "打造装备"};
        default: return {"确定", "锻造房"};
    }
}

}  // namespace

void EquipCBAPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("buildBtn", buildBtn);
    fields.Link("buildType", buildType);
    fields.Link("title", title);
    fields.Link("closeBtn", closeBtn);
    fields.Link("equipDetailComponentParent", equipDetailComponentParent);
    fields.Link("targetEquipComponent", targetEquipComponent);
    fields.Link("poss", possParent_);
    fields.Link("buildSuccess", buildSuccess);
    fields.Value("buildDuration", buildDuration);
}

void EquipCBAPage::DoLoad() {
    UIPage::DoLoad();
    // Without the template the page still works: equipDetailComponent stays null, and FreshUI
    // tests it before use.
    engine::GameObject* panel = UITools::LoadUIObject(ItemDetailComponent::kTemplate, equipDetailComponentParent.Get());
    if (!panel || !panel->Get<ItemDetailComponent>()) {
        base::LogError("The item detail panel template is missing");
    } else {
        equipDetailComponent = panel->Get<ItemDetailComponent>();
    }
    poss.clear();
    // The order of the children is the order of the slots: child 0 shows cost row 0, and so on.
    for (int i = 0; i < possParent_->ChildCount(); ++i) poss.emplace_back(possParent_->Child(i));
    ScreenPages::OnTap(*buildBtn, [this](engine::GameObject&) { Build(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void EquipCBAPage::DoOpen() {
    UIPage::DoOpen();
    // Comes before the new target is read. YieldBuild takes target and source from the fields when
    // it runs, so a wait left over from the last recipe would otherwise build the new one.
    CancelBuild();
    targetEquipId = GetOptionValue("targetId");
    // Absent, empty or not a whole number: no source, and the build makes a new piece.
    sourceEquipUid = base::TryParseExact<std::int64_t>(GetOptionValue("sourceEquipUid")).value_or(-1);
    FreshUI();
}

void EquipCBAPage::DoReopen() {
    UIPage::DoReopen();
    DoOpen();
}

void EquipCBAPage::DoClose() {
    UIPage::DoClose();
    CancelBuild();
    ClearUI();
}

void EquipCBAPage::DoDestroy() {
    CancelBuild();
    UIPage::DoDestroy();
}

void EquipCBAPage::CancelBuild() {
    if (!_yieldBuild) return;
    // The stage may be gone by the time a page closes; the handle is dropped in either case.
    if (StageMainManager* stage = StageMainManager::Current()) stage->timeEventManager().Delete(_yieldBuild);
    _yieldBuild.reset();
}

// Null when the target id names no row; FreshUI allows for that.
const DictEquipEquipModel* EquipCBAPage::modelData() const {
    return DictDataManager::Instance().dictEquipEquip->GetModel(targetEquipId).Get();
}

const std::vector<const DictEquipEquipCbaCostModel*>& EquipCBAPage::cbaCostModels() const {
    return DictDataManager::Instance().dictEquipEquipCbaCost->GetModelsByTargetEquipId(targetEquipId);
}

std::shared_ptr<GrowEquip> EquipCBAPage::Source() const {
    if (sourceEquipUid == -1) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowEquipByUid(sourceEquipUid);
}

std::vector<std::int64_t> EquipCBAPage::MaterialPieces(const DictEquipEquipCbaCostModel& cost) const {
    std::vector<std::int64_t> uids;
    const auto* pieces = GrowFun::Ins().growFullPlayer().GetGrowEquips(cost.cost_objId);
    if (!pieces) return uids;
    for (const auto& piece : *pieces) {
        const pb::PBInstEquip& record = piece->instEquip;
        // The source is left out because it is upgraded, not deleted. A star level of 1 is the
        // unstarred state, so only levels above it rule a piece out.
        if (record.id() == sourceEquipUid || record.herouid() > 0 || record.starlev() > 1 || piece->HasInsertBaoshi()) {
            continue;
        }
        uids.push_back(record.id());
    }
    return uids;
}

std::int64_t EquipCBAPage::Owned(const DictEquipEquipCbaCostModel& cost) const {
    if (cost.cost_classId != "equip") {
        return GrowFun::Ins().growFullPlayer().GetGrowNum(cost.cost_classId, cost.cost_propId, cost.cost_objId);
    }
    const auto source = Source();
    // MaterialPieces never lists the source, so it is added here without being counted twice. With
    // a source of the row's id and one other free piece, the player has 2.
    const bool sourcePays = source && source->instEquip.equipid() == cost.cost_objId;
    return static_cast<std::int64_t>(MaterialPieces(cost).size()) + (sourcePays ? 1 : 0);
}

RewardItemComponent* EquipCBAPage::SlotIcon(std::size_t slot) const {
    if (slot >= poss.size() || !poss[slot]) return nullptr;
    // Hidden objects are searched too, because FreshUI switches the slots off before it asks for
    // their icons.
    return poss[slot]->GetInChildren<RewardItemComponent>(engine::Inactive::Include).Get();
}

void EquipCBAPage::ClearUI() {
    buildSuccess->SetActive(false);
}

void EquipCBAPage::FreshUI() {
    ClearUI();
    const DictEquipEquipModel* row = modelData();
    if (equipDetailComponent) equipDetailComponent->InitEquip(targetEquipId);
    if (row) targetEquipComponent->SetOut(*row);
    const Wording wording = WordingOf(row ? row->from : 0);
    buildType->SetText(wording.buildType);
    title->SetText(wording.title);
    // All slots are hidden first, as the last recipe may have had more rows than this one.
    for (const auto& slot : poss) {
        if (slot) slot->SetActive(false);
    }
    // Starts true and can only turn false in the loop, so a single short row blocks the build. A
    // recipe without rows costs nothing and stays buildable.
    couldBuild = true;
    const auto& costs = cbaCostModels();
    for (std::size_t i = 0; i < costs.size(); ++i) {
        RewardItemComponent* icon = SlotIcon(i);
        if (!icon) {
            // The lint keeps recipes within the slots; a longer one cannot be shown, so it cannot be paid either.
            couldBuild = false;
            continue;
        }
        poss[i]->SetActive(true);
        const DictEquipEquipCbaCostModel& cost = *costs[i];
        icon->SetIcon(cost.cost_classId, cost.cost_propId, cost.cost_objId, cost.cost_num);
        // Show both writes the count and tells whether it is enough, so it must run for each row,
        // even once couldBuild is false.
        if (!CostCount::Show(*icon->numText, Owned(cost), cost.cost_num)) couldBuild = false;
    }
}

void EquipCBAPage::Build() {
    if (!couldBuild) {
        UIBoxManager::Instance().CreatePopMessage("材料不足");
        return;
    }
    // Switching the effect off and on again makes it start over when the button is pressed a
    // second time.
    buildSuccess->SetActive(false);
    buildSuccess->SetActive(true);
    UISound::PlayClip(kBuildSound);
    engine::Shake(targetEquipComponent->Owner(), buildDuration, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
    StageMainManager* stage = StageMainManager::Current();
    if (!stage) {
        base::LogError("The forge needs the main stage's timeline");
        return;
    }
    // The wait runs on the unscaled timeline, apart from the shake: a fight that slows time never holds the request.
    CancelBuild();
    // Each press replaces the event before it. With a buildDuration of 3, presses at 0 and 2
    // seconds lead to one request at 5 seconds, not two.
    _yieldBuild = stage->timeEventManager().CreateEvent(engine::Tied(Owner(), [this] { YieldBuild(); }), buildDuration);
}

void EquipCBAPage::YieldBuild() {
    // The event has fired, so its handle is dropped before anything else; a later CancelBuild then
    // finds nothing to delete.
    _yieldBuild.reset();
    buildSuccess->SetActive(false);
    // Puts the target back in its place, wherever the shake left it.
    targetEquipComponent->Owner().SetLocalPosition({0, 0});
    UpdateData update;
    std::vector<std::int64_t> spent;
    const auto source = Source();
    for (const DictEquipEquipCbaCostModel* cost : cbaCostModels()) {
        update.Add(cost->cost_classId, cost->cost_propId, cost->cost_objId, -cost->cost_num);
        if (cost->cost_classId != "equip") continue;
        // The request drops a negative equipment count, so the pieces a row takes go out as deletions.
        int needed = cost->cost_num;
        // The source pays one piece by being turned into the target. For a row of 3 with a source
        // of that id, needed becomes 2 and only the first two free pieces are deleted.
        if (source && source->instEquip.equipid() == cost->cost_objId) --needed;
        const std::vector<std::int64_t> pieces = MaterialPieces(*cost);
        for (int i = 0; i < needed && i < static_cast<int>(pieces.size()); ++i) {
            spent.push_back(pieces[static_cast<std::size_t>(i)]);
        }
    }
    // Either a new piece is added here or the source's record is updated below, never both.
    if (!source) update.AddDrop(Drop{"equip", "", targetEquipId, 1});
    auto request = update.ToNetData();
    for (const std::int64_t uid : spent) request->add_deleteequips(uid);
    if (source) {
        pb::PBInstEquip& copy = *request->add_updateinstequips();
        // A copy is changed, not the model's record, so the player's piece stays as it is until
        // the answer comes. Replacing only the equipment id keeps the rest of the record.
        copy = PBConvert::DeepCopy(source->instEquip);
        copy.set_equipid(targetEquipId);
    }
    GrowNet::PushSyncInstDataForAnswer(
        std::move(request), CSMessageType::cba_build_equip,
        engine::Tied(Owner(), [this](const pb::SCSyncInstData& answer) { OnBuilt(answer); }), true);
}

void EquipCBAPage::OnBuilt(const pb::SCSyncInstData& answer) {
    // The page closes first, so that the detail page does not open on top of it.
    Close();
    std::int64_t made = -1;
    // A build without a source comes back as an added record, a strengthening as an updated one.
    // If the answer has neither, made stays -1 and nothing opens.
    if (answer.addinstequips_size() > 0) {
        made = answer.addinstequips(0).id();
    } else if (answer.updateinstequips_size() > 0) {
        made = answer.updateinstequips(0).id();
    }
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    // The detail page finds the piece by uid in the model, so the piece has to be there before the
    // page opens.
    if (made == -1 || !self.GetGrowEquipByUid(made)) return;
    ScreenPages::Open(EquipDetailPage::kPageKey,
                      "equipUid=" + std::to_string(made) + "&pid=" + std::to_string(GrowFun::Ins().selfPid()));
    UISound::PlayClip(kMadeSound);
    UIBoxManager::Instance().CreatePopUIParticle(kMadeEffect);
}

}  // namespace PELQ
