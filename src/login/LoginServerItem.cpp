/*
 * Fills one row with a zone's data and passes a click on it, with the zone's index, to the handler
 * in onClickServer.
 */
#include "login/LoginServerItem.h"

#include "app/util/RichTextUtil.h"
#include "base/Numbers.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "protocol/schema/Session.pb.h"
#include "resources/atlas/SpritePackerManager.h"

namespace PELQ {

void LoginServerItem::Describe(engine::Fields& fields) {
    UIScroolRectItem::Describe(fields);
    fields.Link("serverName", serverName);
    fields.Link("serverDetail", serverDetail);
    fields.Link("serverState", serverState);
    fields.Link("bk", bk);
    fields.Value("seColor", seColor);
}

void LoginServerItem::Init(const pb::ZoneInfo& zone, int index) {
    zoneIndex = index;
    serverName->SetText(zone.zonename());
    const std::string detail = LanguageUtil::Get("server_detail_" + std::to_string(zone.globalguid()));
    serverDetail->SetText(detail.empty() ? "暂无描述" : detail);
    // A state the list does not know shows no word rather than a wrong one.
    static constexpr engine::Color kColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0.5F, 0.5F, 0.5F, 1}};
    // The state arrives as text and indexes both states and kColors, so the two must keep the same
    // length and order: 1 gives the second word in green. Anything but a number from 0 to 2 clears
    // the word.
    const auto state = base::TryParse<int>(zone.zonestate());
    if (state && *state >= 0 && *state < static_cast<int>(states.size())) {
        serverState->SetText(RichTextUtil::AddColor(states[static_cast<std::size_t>(*state)], kColors[*state]));
    } else {
        serverState->SetText("");
    }
    const std::string spriteName = "2dui_cangbaoshi_" + std::to_string(zone.globalguid());
    // Without a sprite for this zone the row keeps the picture it had.
    if (auto sprite = SpritePackerManager::Instance().GetSprite("2dui_cangbaoshi", spriteName)) {
        bk->SetSprite(std::move(sprite));
    }
}

void LoginServerItem::Select(bool selected) {
    bk->SetColor(selected ? seColor : engine::Color{});
}

void LoginServerItem::OnClick() {
    // The handler is copied first, so it may replace onClickServer or remove this row without
    // destroying the function that is still running.
    const auto click = onClickServer;
    if (click) click(zoneIndex);
}

}  // namespace PELQ
