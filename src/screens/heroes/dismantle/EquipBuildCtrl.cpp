/*
 * Offers one piece to build, whose id is stored in a player property, and sends draws and builds
 * to the server. FreshUI shows the stored piece or, when there is none, starts a free draw, whose
 * answer calls FreshUI again. A build's answer goes to OnBuilt, which opens the new piece's page
 * and draws the next candidate. The flag autoDrawFailed breaks the circle of draw and refresh once
 * a free draw has failed.
 */
#include "screens/heroes/dismantle/EquipBuildCtrl.h"

#include <memory>
#include <string>

#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/ItemDetailComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"
#include "ui/tools/UITools.h"

namespace PELQ {

namespace {

// Null stands for no candidate, and the callers accept it: ShowCandidate blanks the price and
// hides the detail, and Build does nothing.
const DictEquipEquipModel* EquipRow(const std::string& id) {
    if (id.empty()) return nullptr;
    return DictDataManager::Instance().dictEquipEquip->GetModel(id).Get();
}

}  // namespace

void EquipBuildCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("equipBuildDetail", equipBuildDetail);
    fields.Link("buildBtn", buildBtn);
    fields.Link("refreshBtn", refreshBtn);
    fields.Link("equipVal", equipVal);
    fields.Link("costEquipVal", costEquipVal);
    fields.Link("itemDetailComponentParent", itemDetailComponentParent);
}

void EquipBuildCtrl::OnCreated() {
    // When the template gives no panel, itemDetailComponent stays unset, which is why
    // ShowCandidate tests it before each use.
    if (engine::GameObject* panel =
            UITools::LoadUIObject(ItemDetailComponent::kTemplate, itemDetailComponentParent.Get())) {
        itemDetailComponent = panel->Get<ItemDetailComponent>();
    }
    ScreenPages::OnTap(*refreshBtn, [this](engine::GameObject&) { RandomNextBuildEquip(false); });
    ScreenPages::OnTap(*buildBtn, [this](engine::GameObject&) { Build(); });
}

void EquipBuildCtrl::DoOpen() {
    equipBuildDetail->SetText(LanguageUtil::Get("equipBuildDetail"));
    FreshUI();
}

std::string EquipBuildCtrl::Candidate() {
    return GrowFun::Ins().growFullPlayer().GetStringPropValByPropEnum(kCandidateProp);
}

void EquipBuildCtrl::FreshUI() {
    equipVal->SetText("练气值:" + std::to_string(GrowFun::Ins().growFullPlayer().equip_val()));
    const std::string candidate = Candidate();
    if (candidate.empty()) {
        // Blanked before the request goes out, so no earlier piece or price stands there while the
        // draw is under way.
        ShowCandidate(nullptr);
        // The answer of the draw shows the tab again.
        if (!autoDrawFailed) RandomNextBuildEquip(true);
        return;
    }
    ShowCandidate(EquipRow(candidate));
}

void EquipBuildCtrl::ShowCandidate(const DictEquipEquipModel* row) {
    if (!row) {
        costEquipVal->SetText("");
        if (itemDetailComponent) itemDetailComponent->Owner().SetActive(false);
        return;
    }
    costEquipVal->SetText("需要消耗的练气值:" + std::to_string(row->build_cost_equip_val));
    if (itemDetailComponent) {
        itemDetailComponent->Owner().SetActive(true);
        itemDetailComponent->InitEquip(row->id);
    }
}

void EquipBuildCtrl::RandomNextBuildEquip(bool isAuto) {
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    // The server makes the record for every player; without it there is nothing to store a draw in.
    const GrowPlayerProp* record = self.GetGrowPropByPropEnum(kCandidateProp);
    if (!record) return;
    const auto& pool = DictDataManager::Instance().dictEquipEquip->GetModelsByFrom(DictEquipEquipFromEnum::equip_val);
    // An empty pool would leave no valid index to draw.
    if (pool.empty()) return;
    // Only a draw the player asks for costs ruby: with 49 the message appears and nothing is sent,
    // with 50 the draw goes ahead. The test comes before the draw, so a refusal changes nothing.
    if (!isAuto && self.ruby() < kRedrawRuby) {
        UIBoxManager::Instance().CreatePopMessage(kShortOfRuby);
        return;
    }
    // The new id is written into a copy, so the player's own record is not changed here before the
    // server has answered.
    pb::PBInstPlayerProp copy = record->DeepCloneProp();
    const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(pool.size()));
    copy.set_propval(pool[static_cast<std::size_t>(index)]->id);
    auto request = std::make_shared<pb::CSSyncInstData>();
    *request->add_updateinstplayerprops() = copy;
    // The price travels in the same request as the new candidate, so neither is sent without the
    // other.
    if (!isAuto) GrowNet::AddPlayerPropCount(*request, "ruby", -kRedrawRuby);
    ScreenSync::Send(*this, std::move(request), CSMessageType::equip_val_random_equip, [this, isAuto](bool success) {
        // Must be set before FreshUI, which would otherwise find no candidate and send the next
        // free draw at once. A failed paid draw leaves the flag alone.
        if (!success && isAuto) autoDrawFailed = true;
        FreshUI();
    });
}

void EquipBuildCtrl::Build() {
    const DictEquipEquipModel* row = EquipRow(Candidate());
    if (!row) return;
    // Holding exactly the price is enough: for a price of 300, 300 builds and 299 brings the
    // message.
    if (GrowFun::Ins().growFullPlayer().equip_val() < row->build_cost_equip_val) {
        UIBoxManager::Instance().CreatePopMessage(kShortOfEssence);
        return;
    }
    // One request carries the new piece, its price as a negative count and one more on the build
    // counter.
    auto request = std::make_shared<pb::CSSyncInstData>();
    request->add_addequips(row->id);
    GrowNet::AddPlayerPropCount(*request, "equip_val", -row->build_cost_equip_val);
    GrowNet::AddPlayerPropCount(*request, "build_equip_count", 1);
    auto answer = engine::Tied(*this, [this](const pb::SCSyncInstData& built) { OnBuilt(built); });
    GrowNet::PushSyncInstDataForAnswer(std::move(request), CSMessageType::equip_val_build_equip, std::move(answer),
                                       true);
}

void EquipBuildCtrl::OnBuilt(const pb::SCSyncInstData& answer) {
    std::int64_t uid = 0;
    // The built piece may come back as an added or as an updated record; the first added one is
    // preferred. With neither there is no uid to show, and the next draw is left out too.
    if (answer.addinstequips_size() > 0) {
        uid = answer.addinstequips(0).id();
    } else if (answer.updateinstequips_size() > 0) {
        uid = answer.updateinstequips(0).id();
    } else {
        return;
    }
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    // The detail page is opened by uid, so the piece must already be in the player's model by now.
    if (!self.GetGrowEquipByUid(uid)) return;
    ScreenPages::Open(kDetailPage,
                      "equipUid=" + std::to_string(uid) + "&pid=" + std::to_string(self.instPlayer().id()));
    UISound::PlayClip(kBuildSound);
    UIBoxManager::Instance().CreatePopUIParticle(kBuildEffect);
    // Sent although a candidate is still stored, since that one has just been built; being
    // automatic, this draw costs no ruby.
    RandomNextBuildEquip(true);
}

void EquipBuildShopCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("equipbuildShopDetail", equipbuildShopDetail);
}

void EquipBuildShopCtrl::DoOpen() {
    equipbuildShopDetail->SetText(LanguageUtil::Get("equipbuildShopDetail"));
}

}  // namespace PELQ
