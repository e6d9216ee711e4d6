#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "protocol/schema/Social.pb.h"
#include "ui/pool/ListItems.h"

namespace engine {
class Text;
}

namespace PELQ {

/// One chat line: who spoke, in white for others and green for the own lines, and what was said, both as typed. A
/// tap on the name is a head click; a tap elsewhere on the line selects it.
class ChatItemUI : public UIScroolRectItem {
public:
    using Handler = std::function<void(ChatItemUI&)>;

    void Describe(engine::Fields& fields) override;
    void Init(const pb::ChatListItem& item, Handler click, Handler headClick);
    void OnClick() override;
    void OnHeadClick();
    bool Own() const;

    engine::Ref<engine::Text> targetName;
    engine::Ref<engine::Text> content;
    pb::ChatListItem info;
    Handler onClick;
    Handler onHeadClick;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
