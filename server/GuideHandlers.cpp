#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "server/HandlerTable.h"

// Tutorial progress. The reports come on retrying channels, in any order and perhaps twice, so each one only sets
// its own flag and none is ever refused for what it says.

namespace PELQ {
namespace {

/// The guide flag string has one digit a unit.
constexpr int guideUnits = 128;

Answer UnitDone(RequestContext& context) {
    const int unit = context.Request<pb::CSGuideUnitDone>().unitid();
    if (unit >= 0 && unit < guideUnits) {
        auto& record = context.player->record;
        std::string flags = record.guidedata();
        if (static_cast<int>(flags.size()) <= unit) flags.resize(static_cast<std::size_t>(unit) + 1, '0');
        flags[static_cast<std::size_t>(unit)] = '1';
        record.set_guidedata(flags);
        context.SavePlayer();
    }
    auto [answer, reply] = Answer::Of<pb::SCGuideUnitDone>(OpDefine::SCGuideUnitDone);
    reply->set_unitid(unit);
    return answer;
}

Answer StepChange(RequestContext& context) {
    const auto& request = context.Request<pb::CSGuideStepChange>();
    auto [answer, reply] = Answer::Of<pb::SCGuideStepChange>(OpDefine::SCGuideStepChange);
    reply->set_unitid(request.unitid());
    reply->set_stepid(request.stepid());
    return answer;
}

}  // namespace

void AddGuideHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSGuideUnitDone, UnitDone);
    table.Add(OpDefine::CSGuideStepChange, StepChange);
}

}  // namespace PELQ
