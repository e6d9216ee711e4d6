#pragma once

#include "protocol/schema/Sync.pb.h"
#include "server/RequestContext.h"

namespace PELQ {

/// Applies one state sync of the context's player: the client has decided a change and sends the records as they
/// now stand; the server checks and stores them, makes the records of new things, and fills `answer` with what it
/// stored. Throws a `Refusal` for a sync that it refuses whole.
void ApplySync(RequestContext& context, const pb::CSSyncInstData& request, pb::SCSyncInstData& answer);

}  // namespace PELQ
