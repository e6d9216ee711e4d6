/*
 * Keeps a shared list of time scale requests and passes the scale in force to the bound clock,
 * while RealTime reads unscaled time through a pointer bound separately.
 */
#include "app/time/TimeUtil.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/frame/Time.h"

namespace PELQ {

void TimeUtil::Bind(engine::Time* time) {
    time_ = time;
}

void TimeUtil::Apply(float scale) {
    if (time_) time_->SetScale(scale);
}

TimeUtil::Request TimeUtil::SetTimeScale(float newTimeScale) {
    auto request = std::make_shared<RecordTimeScale>(RecordTimeScale{newTimeScale});
    recordTimeScales.push_back(request);
    Apply(newTimeScale);
    return request;
}

void TimeUtil::DeleteTimeScale(const Request& rts) {
    // Matches by pointer, not by scale. After requests for 0.5 and then 0, deleting the first
    // leaves 0 in force; deleting the second restores 0.5.
    std::erase(recordTimeScales, rts);
    Apply(recordTimeScales.empty() ? 1.0F : recordTimeScales.back()->timeScale);
}

void TimeUtil::ResetTimeScale() {
    recordTimeScales.clear();
    Apply(1);
}

std::string TimeUtil::GetTimeReccords() {
    std::string text;
    for (const auto& request : recordTimeScales) text += base::ToString(request->timeScale) + ",";
    return text;
}

double RealTime::time() {
    // Reads 0 until a clock is bound.
    return time_ ? time_->RealSeconds() : 0;
}

double RealTime::deltaTime() {
    return time_ ? time_->RealDelta() : 0;
}

}  // namespace PELQ
