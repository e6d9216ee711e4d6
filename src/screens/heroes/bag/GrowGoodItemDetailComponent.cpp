/*
 * Shows one kind of goods from its table row, whether or not the player holds a stack of it.
 * FreshUI stores the id, fills the texts and offers the preview button for hero shards; a tap
 * reads the row again by the stored id and opens the preview page.
 */
#include "screens/heroes/bag/GrowGoodItemDetailComponent.h"

#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

namespace {

constexpr const char* kHeroShard = "suipian";

}  // namespace

void GrowGoodItemDetailComponent::Describe(engine::Fields& fields) {
    CommonModelComponent::Describe(fields);
    fields.Link("goodtypeName", goodtypeName);
    fields.Link("goodName", goodName);
    fields.Link("drop", drop);
    fields.Link("storyDetail", storyDetail);
    fields.Link("suipianDetailBtn", suipianDetailBtn);
}

void GrowGoodItemDetailComponent::OnCreated() {
    CommonModelComponent::OnCreated();
    ScreenPages::OnTap(*suipianDetailBtn, [this](engine::GameObject&) { LookGoodSuiPian(); });
}

std::shared_ptr<GrowGood> GrowGoodItemDetailComponent::gg() const {
    if (goodId.empty()) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowGood(goodId);
}

void GrowGoodItemDetailComponent::FreshUI(std::string_view id) {
    goodId = id;
    const auto row = DictDataManager::Instance().dictGood->GetModel(goodId);
    // Set before the early return, so that an id without a row also hides a button left from the
    // previous goods.
    suipianDetailBtn->SetActive(row && row->good_type == kHeroShard);
    if (!row) return;
    SetOut(*row);
    goodtypeName->SetText(LanguageUtil::Get(row->good_type));
    goodName->SetText(row->good_name);
    storyDetail->SetText(row->story);
    drop->SetText(row->good_produce);
}

// Keeps goodId and does not touch the icon, so hiding the whole widget is up to the caller.
void GrowGoodItemDetailComponent::ClearUI() {
    goodtypeName->SetText("");
    goodName->SetText("");
    drop->SetText("");
    storyDetail->SetText("");
    suipianDetailBtn->SetActive(false);
}

void GrowGoodItemDetailComponent::LookGoodSuiPian() {
    const auto row = DictDataManager::Instance().dictGood->GetModel(goodId);
    // Tested again because the method is public and can be called without the button.
    if (!row || row->good_type != kHeroShard) return;
    ScreenPages::OpenFrom(*suipianDetailBtn, kPreviewPage, "heroId=" + row->suit_hero_id);
}

}  // namespace PELQ
