/*
 * Switches its owner object off at the start and schedules DelayFunc to switch it on again after
 * delayTime.
 */
#include "app/time/Delay.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace PELQ {

void Delay::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("delayTime", delayTime);
}

void Delay::OnStart() {
    Owner().SetActive(false);
    Invoke(delayTime, [this] { DelayFunc(); });
}

void Delay::DelayFunc() {
    Owner().SetActive(true);
}

}  // namespace PELQ
