#pragma once

#include "protocol/schema/Session.pb.h"
#include "server/RequestContext.h"

namespace PELQ {

/// A player's start and the records that every player holds. A sync answer can only update props, tasks, chapters and
/// shops that the client already has, so the begin-game request hands out all of them and tops up what a change of the
/// tables added since.
class PlayerSetup {
public:
    /// The player record of a new player of `account` in `zone`.
    static pb::PBInstPlayer NewPlayerRecord(const ServerRules& rules, std::int64_t account, int zone, std::int64_t now);
    /// Files every prop, chapter, shop and starting task that the sender does not hold yet.
    static void TopUp(RequestContext& context);
    /// The zone configuration pairs and the global ones.
    static void AddZoneConfig(RequestContext& context, pb::SCBeginGame& answer);
    static void AddGlobalConfig(const RequestContext& context,
                                google::protobuf::RepeatedPtrField<pb::PBConfigData>& pairs);
};

}  // namespace PELQ
