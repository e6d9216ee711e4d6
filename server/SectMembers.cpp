/*
 * Works out sect membership from a stored player prop at each call, and lists a sect by testing
 * every rankable player in turn.
 */
#include "server/SectMembers.h"

#include "server/PlayerSummary.h"

namespace PELQ {

std::int64_t SectMembers::SectOf(GameStore& store, const ServerRules& rules, std::int64_t player) {
    const auto prop = store.FindByKey<pb::PBInstPlayerProp>(player, "menpai_id");
    const std::int64_t sect = prop ? prop->totalcount() : 0;
    return rules.IsSect(sect) ? sect : 0;
}

void SectMembers::Fill(RequestContext& context, pb::CustomMenpaiInfo& info) {
    auto& store = context.store;
    const auto sect = SectOf(store, context.rules, context.player->id);
    // Without this return, sect 0 would match every rankable player who has no sect.
    if (sect <= 0) return;
    for (const auto& player : PlayerSummary::RankablePlayers(store)) {
        if (SectOf(store, context.rules, player.id) == sect)
            *info.add_instplayers() = PlayerSummary::Of(store, player, context.NowMillis());
    }
}

}  // namespace PELQ
