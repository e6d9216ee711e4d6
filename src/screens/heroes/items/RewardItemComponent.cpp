/*
 * Draws one item reference as an icon with a count and reports pointer events to the cell's owner.
 * SetIcon stores the reference and picks the table by class; a click later builds the detail
 * page's options from those stored strings. Press and release reach the owner as the enter and
 * exit callbacks.
 */
#include "screens/heroes/items/RewardItemComponent.h"

#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/SkillTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void RewardItemComponent::Describe(engine::Fields& fields) {
    CommonModelComponent::Describe(fields);
    fields.Link("numText", numText);
}

// A count of 3 reads "X3"; a single item is still marked, as "X1".
void RewardItemComponent::SetCount(int num) {
    numText->SetText("X" + std::to_string(num));
}

void RewardItemComponent::SetIcon(std::string_view classId_, std::string_view propId_, std::string_view objId_,
                                  int num) {
    classId = classId_;
    propId = propId_;
    objId = objId_;
    objNum = num;
    const DictDataManager& dict = DictDataManager::Instance();
    if (classId == "player") {
        // Props are found by propId, the classes below by objId. A missing row leaves the icon as
        // it was, while the count is set either way.
        if (const auto row = dict.dictPlayerProp->GetModel(std::string_view(propId))) SetOut(*row);
        SetCount(num);
    } else if (classId == "equip") {
        if (const auto row = dict.dictEquipEquip->GetModel(objId)) SetOut(*row);
        SetCount(num);
    } else if (classId == "good") {
        if (const auto row = dict.dictGood->GetModel(objId)) SetOut(*row);
        SetCount(num);
    } else if (classId == "hero") {
        if (const auto row = dict.dictHeroHero->GetModel(objId)) SetOut(*row);
        SetCount(num);
    } else if (classId == "skill") {
        if (const auto row = dict.dictHeroSkill->GetModel(objId)) SetSkill(*row);
        // The text is emptied rather than skipped, because a reused cell may still show a count
        // such as "X3" from its previous item.
        numText->SetText("");
    }
}

void RewardItemComponent::SetCallBack(CellCallBack click, CellCallBack enter, CellCallBack exit) {
    onClick = std::move(click);
    onEnter = std::move(enter);
    onExit = std::move(exit);
}

void RewardItemComponent::OnPointerDown(engine::PointerEvent& /*event*/) {
    // Called through a copy, as the owner may replace the callbacks from inside the call; release
    // and click do the same.
    if (const CellCallBack enter = onEnter) enter(*this);
}

void RewardItemComponent::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (const CellCallBack exit = onExit) exit(*this);
}

void RewardItemComponent::OnPointerClick(engine::PointerEvent& /*event*/) {
    // Opened before the owner is told, so the page gets the tapped reference even if the callback
    // gives the cell another item.
    ScreenPages::OpenFrom(Owner(), kItemDetailPage, "classId=" + classId + "&propId=" + propId + "&objId=" + objId);
    if (const CellCallBack click = onClick) click(*this);
}

}  // namespace PELQ
