#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "protocol/schema/Social.pb.h"
#include "screens/main/chat/ChatItemUI.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class InputField;
class Text;
}  // namespace engine

namespace PELQ {

class UIToggleGroupComponent;

/// The chat panel of the main page: four channels by tab (world, guild, private, sect), one list of lines each, an
/// input with a send button, and a collapsed and an expanded view. It polls the shown channel every 60 s collapsed
/// and every 10 s expanded, at once on a change of tab, and ticks the chat channel every frame.
class ChatCtrl : public engine::Component {
public:
    static constexpr int kWorld = 0;
    static constexpr int kGuild = 1;
    static constexpr int kPrivate = 2;
    static constexpr int kSect = 3;

    void Describe(engine::Fields& fields) override;
    /// Collapsed, on the world tab; called by the main page when it opens.
    void Init();
    void OnChangeTab(int tab);
    void Poll(int chatType);
    void Send();
    void OnUpdateChatItem(std::int32_t chatType, const std::vector<pb::ChatListItem>& list);
    void OnHeadClick(ChatItemUI& item);
    /// The prompt above the input for a channel.
    std::string PromptOf(int chatType) const;
    int CurrentTab() const;

    engine::Ref<UIToggleGroupComponent> toggleGroupComponent;
    engine::Ref<ChatItemUI> chatItem;
    engine::Ref<engine::Grid> worldgrid;
    engine::Ref<engine::Grid> uniongrid;
    engine::Ref<engine::Grid> privategrid;
    engine::Ref<engine::Grid> menpaigrid;
    engine::Ref<engine::GameObject> sendBtn;
    engine::Ref<engine::InputField> cahtContent;
    engine::Ref<engine::Text> privateTarget;
    engine::Ref<engine::GameObject> openBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> openUI;
    engine::Ref<engine::GameObject> closeUI;
    UIItemPoolCtrl<ChatItemUI> chatWorldItempool;
    UIItemPoolCtrl<ChatItemUI> chatUnionItempool;
    UIItemPoolCtrl<ChatItemUI> chatPrivateItempool;
    UIItemPoolCtrl<ChatItemUI> chatMenpaiItempool;
    std::int64_t privateChatTargetPid = 0;
    std::string privateChatTargetName;
    float timer = 0;
    float closeSpaceTime = 60;
    float openSpaceTime = 10;

protected:
    void OnFrame() override;

private:
    struct Channel {
        UIItemPoolCtrl<ChatItemUI>* pool;
        engine::Grid* grid;
    };
    std::array<Channel, 4> Channels();
    void ShowRegion(int tab);
    void ShowExpanded(bool expanded);
};

}  // namespace PELQ
