/*
 * Runs the chat panel: it polls the shown channel, sends what is typed and lists the lines that
 * come back. A change of tab moves the regions, sets the prompt and polls at once; otherwise a
 * frame timer decides when to poll. Answers to polls and sends both end in OnUpdateChatItem, which
 * restarts the timer and rebuilds one list. Tab index, chat type and place in Channels() are one
 * and the same number, 0 to 3, and must stay in step.
 */
#include "screens/main/chat/ChatCtrl.h"

#include "base/Log.h"
#include "engine/frame/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "model/HttpChannel.h"
#include "model/requests/NetChatUtil.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/main/chat/ChatOrderTick.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

/// Where a channel's region waits while another is shown: far off to the right, where it costs no drawing.
constexpr engine::Vec2 kParked{10000, 0};
// A position like kParked, not a scale, in spite of its values.
constexpr engine::Vec2 kShown{1, 1};

}  // namespace

void ChatCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("toggleGroupComponent", toggleGroupComponent);
    fields.Link("chatItem", chatItem);
    fields.Link("worldgrid", worldgrid);
    fields.Link("uniongrid", uniongrid);
    fields.Link("privategrid", privategrid);
    fields.Link("menpaigrid", menpaigrid);
    fields.Link("sendBtn", sendBtn);
    fields.Link("cahtContent", cahtContent);
    fields.Link("privateTarget", privateTarget);
    fields.Link("openBtn", openBtn);
    fields.Link("closeBtn", closeBtn);
    fields.Link("openUI", openUI);
    fields.Link("closeUI", closeUI);
}

// The order must follow kWorld, kGuild, kPrivate, kSect, since callers index the array by those
// numbers. The entries are plain pointers to the panel's own pools and grids and own nothing.
std::array<ChatCtrl::Channel, 4> ChatCtrl::Channels() {
    return {{{&chatWorldItempool, worldgrid.Get()},
             {&chatUnionItempool, uniongrid.Get()},
             {&chatPrivateItempool, privategrid.Get()},
             {&chatMenpaiItempool, menpaigrid.Get()}}};
}

void ChatCtrl::Init() {
    chatItem->Owner().SetActive(false);
    // The tab handler is given before the world tab is opened below, so it is in place for that
    // first change.
    toggleGroupComponent->DoLoad([this](int tab) { OnChangeTab(tab); });
    ShowExpanded(false);
    toggleGroupComponent->OpenWithToggleIndex(kWorld);
    ScreenPages::OnTap(*sendBtn, [this](engine::GameObject&) { Send(); });
    ScreenPages::OnTap(*openBtn, [this](engine::GameObject&) { ShowExpanded(true); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { ShowExpanded(false); });
}

// Exactly one of the two views is active. The state of openUI also serves as the flag by which
// OnFrame picks the poll period.
void ChatCtrl::ShowExpanded(bool expanded) {
    openUI->SetActive(expanded);
    closeUI->SetActive(!expanded);
}

int ChatCtrl::CurrentTab() const {
    return toggleGroupComponent->GetCurrentToggleIndex();
}

void ChatCtrl::OnChangeTab(int tab) {
    ShowRegion(tab);
    privateTarget->SetText(PromptOf(tab));
    Poll(tab);
}

void ChatCtrl::ShowRegion(int tab) {
    // Every region is the grandparent of its grid.
    const auto channels = Channels();
    // All four regions are parked first and one is brought back, so the previous tab need not be
    // known. An index outside 0 to 3 leaves all of them parked.
    for (const Channel& channel : channels) channel.grid->Owner().Parent()->Parent()->SetAnchoredPosition(kParked);
    if (tab < kWorld || tab > kSect) return;
    channels[static_cast<std::size_t>(tab)].grid->Owner().Parent()->Parent()->SetAnchoredPosition(kShown);
}

std::string ChatCtrl::PromptOf(int chatType) const {
    switch (chatType) {
        case kWorld: return "对世界说：";
        case kGuild: return "对公会说：";
        // A target pid of 0 means that nobody has been picked yet, and the prompt stays empty.
        case kPrivate: return privateChatTargetPid > 0 ? "对" + privateChatTargetName + "说：" : "";
        case kSect: return "对门派说：";
        default: return "";
    }
}

void ChatCtrl::OnFrame() {
    // Runs on every frame, whichever view is up, because finished requests reach their handlers
    // through it. It comes before the timer, so an answer handled here has already set the timer
    // back to 0.
    ChatOrderTick::Tick();
    timer += static_cast<float>(GetTime().RealDelta());
    // The period is chosen anew each frame while the elapsed time is kept: expanding the panel
    // after 25 s collapsed polls on the next frame, as 25 is past 10.
    const float period = openUI->ActiveSelf() ? openSpaceTime : closeSpaceTime;
    if (timer >= period) {
        // Reset even when Poll then finds the channel busy, so the next timed try comes a full
        // period later.
        timer = 0;
        Poll(CurrentTab());
    }
}

void ChatCtrl::Poll(int chatType) {
    HttpChannel* channel = ChatOrderTick::Channel();
    // One chat request at a time: another one meanwhile is dropped without a word.
    if (!channel || channel->sending()) return;
    NetChatUtil::UpdateChat(*channel, chatType,
                            engine::Tied(*this, [this](std::int32_t type, const std::vector<pb::ChatListItem>& list) {
                                OnUpdateChatItem(type, list);
                            }));
}

// Shares one channel with Poll, so a tap while either kind of request is under way sends nothing.
// The private target goes along whatever the tab is.
void ChatCtrl::Send() {
    HttpChannel* channel = ChatOrderTick::Channel();
    if (!channel || channel->sending()) return;
    NetChatUtil::SendChatItem(*channel, CurrentTab(), cahtContent->Value(), privateChatTargetPid, privateChatTargetName,
                              engine::Tied(*this, [this](std::int32_t type, const std::vector<pb::ChatListItem>& list) {
                                  OnUpdateChatItem(type, list);
                              }));
}

void ChatCtrl::OnUpdateChatItem(std::int32_t chatType, const std::vector<pb::ChatListItem>& list) {
    timer = 0;
    // The type comes from the answer and is used as an index, so it is checked first. The list
    // goes to that type's pool, not the current tab's, since the tab may have changed meanwhile.
    if (chatType < kWorld || chatType > kSect) return;
    const Channel channel = Channels()[static_cast<std::size_t>(chatType)];
    // Read before the pool is hidden and refilled, to compare the old list with the new.
    const int before = channel.pool->Count();
    channel.pool->Hide();
    for (const pb::ChatListItem& line : list) {
        ChatItemUI& item = channel.pool->GetTaskItem(channel.grid->Owner(), *chatItem);
        item.Init(
            line, [](ChatItemUI&) {}, [this](ChatItemUI& head) { OnHeadClick(head); });
    }
    PooledList::NameByPlace(*channel.pool);
    // The grid grows with the list and never shrinks.
    if (channel.pool->Count() > before) PooledList::SizeGrid(*channel.grid, channel.pool->Count());
}

void ChatCtrl::OnHeadClick(ChatItemUI& item) {
    if (item.Own()) return;
    // Copied out of the item, because a poll may refill it with another line while the box is
    // open.
    const std::int64_t pid = item.info.sendpid();
    const std::string name = item.info.sendnickname();
    auto answer = engine::Tied(*this, [this, pid, name](bool look) {
        if (look) {
            NetPullOtherPlayerUtil::PopOtherPlayerInfoPage(pid);
            return;
        }
        // Set before the private tab is opened, since the tab's prompt is built from this pid and
        // name.
        privateChatTargetPid = pid;
        privateChatTargetName = name;
        toggleGroupComponent->OpenWithToggleIndex(kPrivate);
    });
    UIBoxManager::Instance().CreatYesAndNoBox("查看", "私聊", "查看玩家详情或私聊？", std::move(answer), false);
}

}  // namespace PELQ
