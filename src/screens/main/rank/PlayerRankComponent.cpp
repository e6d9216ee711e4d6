#include "screens/main/rank/PlayerRankComponent.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/requests/NetSocialUtil.h"

namespace PELQ {

void PlayerRankComponent::Describe(engine::Fields& fields) {
    UIScroolRectItem::Describe(fields);
    fields.Link("playerName", playerName);
    fields.Link("playerLev", playerLev);
    fields.Link("rankInfo", rankInfo);
    fields.Link("rank", rank);
}

void PlayerRankComponent::Init(std::int64_t pid, const std::string& name, std::int64_t rankNum, std::int64_t level,
                               std::int64_t value) {
    currentPid = pid;
    playerName->SetText(name);
    playerLev->SetText(std::to_string(level));
    rank->SetText(std::to_string(rankNum));
    rankInfo->SetText(std::to_string(value));
}

void PlayerRankComponent::OnClick() {
    // The own row asks for the own player, which the fetch refuses with its error line.
    NetPullOtherPlayerUtil::PopOtherPlayerInfoPage(currentPid);
}

}  // namespace PELQ
