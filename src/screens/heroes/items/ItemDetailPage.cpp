/*
 * Hosts the item detail panel and feeds it from the page's options. The panel is created at load,
 * filled on every open and reopen, and emptied on close. The option values are also kept in
 * fields, because the button for the item's sources passes the same reference on when it is
 * tapped.
 */
#include "screens/heroes/items/ItemDetailPage.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/ItemDetailComponent.h"
#include "ui/tools/UITools.h"

namespace PELQ {

void ItemDetailPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("detailComponentParent", detailComponentParent);
    fields.Link("getBtn", getBtn);
    fields.Link("closeBtn", closeBtn);
}

void ItemDetailPage::DoLoad() {
    UIPage::DoLoad();
    engine::GameObject* panel = UITools::LoadUIObject(ItemDetailComponent::kTemplate, detailComponentParent.Get());
    // Without the panel the page still loads and its buttons are bound; detailComponent stays
    // unset, which is why ShowItem and DoClose test it.
    if (!panel || !panel->Get<ItemDetailComponent>()) {
        base::LogError("The item detail panel template is missing");
    } else {
        detailComponent = panel->Get<ItemDetailComponent>();
    }
    ScreenPages::OnTap(*getBtn, [this](engine::GameObject& button) { OpenGetFrom(button); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void ItemDetailPage::DoOpen() {
    UIPage::DoOpen();
    ShowItem();
}

void ItemDetailPage::DoReopen() {
    UIPage::DoReopen();
    ShowItem();
}

void ItemDetailPage::ShowItem() {
    classId = GetOptionValue("classId");
    propId = GetOptionValue("propId");
    objId = GetOptionValue("objId");
    if (detailComponent) detailComponent->Init(classId, propId, objId);
}

void ItemDetailPage::DoClose() {
    UIPage::DoClose();
    if (detailComponent) detailComponent->ClearUI();
}

void ItemDetailPage::OpenGetFrom(engine::GameObject& button) const {
    // For class "good", an empty propId and objId "12" the options read
    // "classId=good&propId=&objId=12".
    ScreenPages::OpenFrom(button, kGetFromPage, "classId=" + classId + "&propId=" + propId + "&objId=" + objId);
}

}  // namespace PELQ
