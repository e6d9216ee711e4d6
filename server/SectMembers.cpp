#include "server/SectMembers.h"

#include "server/PlayerSummary.h"

namespace PELQ {

std::int64_t SectMembers::SectOf(GameStore& store, std::int64_t player) {
    const auto prop = store.FindByKey<pb::PBInstPlayerProp>(player, "menpai_id");
    return prop ? prop->totalcount() : 0;
}

void SectMembers::Fill(RequestContext& context, pb::CustomMenpaiInfo& info) {
    auto& store = context.store;
    const auto sect = SectOf(store, context.player->id);
    if (sect <= 0) return;
    for (const auto& player : PlayerSummary::RankablePlayers(store)) {
        if (SectOf(store, player.id) == sect)
            *info.add_instplayers() = PlayerSummary::Of(store, player, context.NowMillis());
    }
}

}  // namespace PELQ
