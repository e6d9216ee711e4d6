#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "ui/pool/ListItems.h"

namespace pb {
class ZoneInfo;
}

namespace PELQ {

/// One row of the server list: the zone's name, its description and its state word, on the zone's own picture when
/// the atlas has one.
class LoginServerItem : public UIScroolRectItem {
public:
    static constexpr std::array<std::string_view, 3> states = {"(火热)", "(开放)", "(维护)"};

    void Describe(engine::Fields& fields) override;

    void Init(const pb::ZoneInfo& zone, int index);
    void Select(bool selected);
    void OnClick() override;

    engine::Ref<engine::Text> serverName;
    engine::Ref<engine::Text> serverDetail;
    engine::Ref<engine::Text> serverState;
    engine::Ref<engine::SpriteImage> bk;
    engine::Color seColor{0.92F, 0.83F, 0.6F, 1};
    int zoneIndex = 0;
    std::function<void(int)> onClickServer;
};

}  // namespace PELQ
