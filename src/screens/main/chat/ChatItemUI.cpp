/*
 * Fills one chat line from a received record and passes taps on to the handlers given to Init. The
 * record is copied in first, because Own and the head-click handler read it from the item.
 */
#include "screens/main/chat/ChatItemUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

namespace {

constexpr engine::Color kOthers{1, 1, 1, 1};
// The game's green, 64e181.
constexpr engine::Color kOwn{0x64 / 255.0F, 0xE1 / 255.0F, 0x81 / 255.0F, 1};
constexpr int kPrivate = 2;

}  // namespace

void ChatItemUI::Describe(engine::Fields& fields) {
    UIScroolRectItem::Describe(fields);
    fields.Link("targetName", targetName);
    fields.Link("content", content);
}

void ChatItemUI::OnCreated() {
    ScreenPages::OnTap(targetName->Owner(), [this](engine::GameObject&) { OnHeadClick(); });
}

bool ChatItemUI::Own() const {
    return info.sendpid() == GrowFun::Ins().selfPid();
}

void ChatItemUI::Init(const pb::ChatListItem& item, Handler click, Handler headClick) {
    info = item;
    onClick = std::move(click);
    onHeadClick = std::move(headClick);
    const pb::ChatBaseInfo& base = info.baseinfo();
    content->SetText(base.chatcontent());
    if (!Own()) {
        // The colour is set on both paths, as a reused item may keep that of another speaker's
        // line.
        targetName->SetColor(kOthers);
        targetName->SetText("[" + info.sendnickname() + "]:");
        return;
    }
    targetName->SetColor(kOwn);
    // An own line with no target reads as oneself; with a target in the private channel it names
    // the person spoken to.
    if (base.targetnickname().empty()) {
        targetName->SetText("[自己]:");
    } else if (base.chattype() == kPrivate) {
        targetName->SetText("对[" + base.targetnickname() + "]说:");
    } else {
        targetName->SetText("");
    }
}

void ChatItemUI::OnClick() {
    // The handler is copied before the call, so it stays alive even if it leads to an Init that
    // replaces onClick.
    if (const Handler handler = onClick) handler(*this);
}

void ChatItemUI::OnHeadClick() {
    if (const Handler handler = onHeadClick) handler(*this);
}

}  // namespace PELQ
