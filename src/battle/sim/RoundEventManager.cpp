/*
 * Runs callbacks when the round counter reaches their round: once, a set number of times or
 * without end. Update advances the counter, takes in waiting events from cacheList and resumed
 * ones from pauseList, clears eventList of events that are not DOING and then runs what is due.
 * Delete, Pause and Continue change the event and leave the lists alone, so a later Update acts on
 * the new state. The lists hold plain pointers, and sorted_ tells whether eventList can be relied
 * on to be in ascending triggerRound.
 */
#include "battle/sim/RoundEventManager.h"

#include <algorithm>
#include <string>

#include "base/PELQDebug.h"

namespace PELQ {
namespace {

using State = RoundEnentHandler::EventLifeCircle;
using Type = RoundEnentHandler::EventType;

bool Holds(const std::vector<RoundEnentHandler*>& list, const RoundEnentHandler* event) {
    return std::find(list.begin(), list.end(), event) != list.end();
}

void WarnIfFilled(const char* name, const std::vector<RoundEnentHandler*>& list) {
    if (!list.empty())
        PELQDebug::LogWarning(std::string("roundEvent ") + name + " Count:" + std::to_string(list.size()));
}

}  // namespace

// The constructor chosen fixes eventType and so the branch taken in UpdateDoingList. The round is
// absolute: a delay of 2 at round 4 gives 6.
RoundEnentHandler::RoundEnentHandler(Callback handler, int triggerRound)
    : handler(std::move(handler)), triggerRound(triggerRound), eventType(EventType::Once) {}

RoundEnentHandler::RoundEnentHandler(Callback handler, Callback endHandler, int triggerRound, int spaceRound, int count)
    : handler(std::move(handler)),
      endHandler(std::move(endHandler)),
      triggerRound(triggerRound),
      spaceRound(spaceRound),
      count(count),
      eventType(EventType::Count_Loop) {}

RoundEnentHandler::RoundEnentHandler(Callback handler, int triggerRound, int spaceRound)
    : handler(std::move(handler)),
      triggerRound(triggerRound),
      spaceRound(spaceRound),
      eventType(EventType::Infinity_loop) {}

void RoundEventManager::Start() {
    Reset();
    currentRound = 0;
    // Has to follow Reset, which leaves the manager paused.
    paused = false;
}

void RoundEventManager::Reset() {
    // Settling the lists first drops dead events from cacheList and eventList, so the warnings do
    // not count those.
    UpdateCacheList();
    UpdatePauseList();
    UpdateLifeCircle();
    WarnIfFilled("eventList", eventList);
    WarnIfFilled("pauseList", pauseList);
    WarnIfFilled("cacheList", cacheList);
    WarnIfFilled("deathList", deathList);
    WarnIfFilled("tempList", tempList);
    currentRound = 0;
    paused = true;
    sorted_ = true;
    eventList.clear();
    pauseList.clear();
    cacheList.clear();
    deathList.clear();
    tempList.clear();
}

RoundEnentHandler* RoundEventManager::CreateEvent(Callback eh, int delayRound) {
    return Keep(std::move(eh), currentRound + delayRound);
}

RoundEnentHandler* RoundEventManager::CreateEvent(Callback eh, int delayRound, int spaceRound) {
    return Keep(std::move(eh), currentRound + delayRound, spaceRound);
}

RoundEnentHandler* RoundEventManager::CreateEvent(Callback eh, Callback eeh, int delayRound, int spaceRound,
                                                  int count) {
    return Keep(std::move(eh), std::move(eeh), currentRound + delayRound, spaceRound, count);
}

void RoundEventManager::Update(int deltaRound) {
    if (paused) return;
    currentRound += deltaRound;
    UpdateCacheList();
    UpdatePauseList();
    UpdateLifeCircle();
    UpdateDoingList();
}

// Moves the counter even while paused and runs nothing; events that fall due this way wait for an
// Update.
void RoundEventManager::UpdateTimeLine(int deltaRound) {
    currentRound += deltaRound;
}

void RoundEventManager::Delete(RoundEnentHandler* teh) {
    // The mark alone keeps a due event from running later in the same pass; its pointer leaves
    // eventList at the next clean-up.
    if (teh) teh->state = State::DEATH;
}

void RoundEventManager::Pause(RoundEnentHandler* teh) {
    if (!teh || teh->state == State::DEATH) return;
    teh->state = State::PAUSE;
    // Kept relative to now, so that the pause uses up no waiting time: trigger 10 paused at round
    // 7 keeps 3, and continued at round 20 it becomes 23.
    teh->remainderRound = teh->triggerRound - currentRound;
}

void RoundEventManager::Continue(RoundEnentHandler* teh) {
    if (!teh || teh->state != State::PAUSE) return;
    teh->triggerRound = currentRound + teh->remainderRound;
    teh->state = State::DOING;
    // The new triggerRound may not fit the event's place if it is still in eventList.
    sorted_ = false;
}

int RoundEventManager::GetEventRemainTime(const RoundEnentHandler* reh) const {
    if (!reh || reh->state == State::DEATH) return 0;
    if (reh->state == State::PAUSE) return reh->remainderRound;
    return reh->triggerRound - currentRound;
}

void RoundEventManager::UpdateCacheList() {
    if (cacheList.empty()) return;
    // While the list is in order, the new events are appended and merged in at once, which places each after every
    // event of its round already there and after the new ones made before it, as adding them one by one would.
    const bool merge = sorted_;
    // An index, since push_back may move the array and invalidate an iterator.
    const auto joined = static_cast<std::ptrdiff_t>(eventList.size());
    // Dead events match neither branch and so vanish with the clear.
    for (RoundEnentHandler* event : cacheList) {
        if (event->state == State::CREATE || event->state == State::DOING) {
            if (merge) {
                event->state = State::DOING;
                eventList.push_back(event);
            } else {
                AddEvent(event);
            }
        } else if (event->state == State::PAUSE) {
            pauseList.push_back(event);
        }
    }
    cacheList.clear();
    if (!merge) return;
    const auto earlier = [](const RoundEnentHandler* a, const RoundEnentHandler* b) {
        return a->triggerRound < b->triggerRound;
    };
    // Rounds 2, 5 in the list and 5, 3 in the cache give 2, 3, 5, 5 with the older 5 first. Both
    // algorithms are stable, which keeps that order.
    std::stable_sort(eventList.begin() + joined, eventList.end(), earlier);
    std::inplace_merge(eventList.begin(), eventList.begin() + joined, eventList.end(), earlier);
}

void RoundEventManager::UpdatePauseList() {
    if (pauseList.empty()) return;
    tempList.clear();
    for (RoundEnentHandler* event : pauseList) {
        if (event->state != State::DOING) continue;
        AddEvent(event);
        tempList.push_back(event);
    }
    std::erase_if(pauseList, [this](RoundEnentHandler* event) { return Holds(tempList, event); });
}

void RoundEventManager::UpdateLifeCircle() {
    // An event that UpdateDoingList requeued as CREATE moves to cacheList here, and the following
    // Update takes it back into eventList. It can thus run again two Updates after its last run at
    // the earliest.
    for (RoundEnentHandler* event : eventList) {
        if (event->state == State::CREATE) {
            cacheList.push_back(event);
        } else if (event->state == State::PAUSE) {
            pauseList.push_back(event);
        } else if (event->state == State::DEATH) {
            deathList.push_back(event);
        }
    }
    // Exactly the events just noted leave: no event that is still doing its work is in any of the three lists.
    std::erase_if(eventList, [](const RoundEnentHandler* event) { return event->state != State::DOING; });
    deathList.clear();
    // Erasing keeps the order, so a list known to be sorted needs no check.
    if (!sorted_) {
        sorted_ = std::is_sorted(eventList.begin(), eventList.end(),
                                 [](const auto* a, const auto* b) { return a->triggerRound < b->triggerRound; });
    }
}

void RoundEventManager::UpdateDoingList() {
    // Handlers only ever append to cacheList, so walking eventList by index is safe; and events stay where they are
    // made, so a handler runs in place.
    for (std::size_t i = 0; i < eventList.size(); ++i) {
        RoundEnentHandler& event = *eventList[i];
        // The break counts on ascending rounds: whatever stands behind the first later event is
        // taken to be later too.
        if (event.triggerRound > currentRound) break;
        if (event.state != State::DOING) continue;
        switch (event.eventType) {
            case Type::Once: {
                // Marked before the call, so inside the handler Pause has no effect on this event
                // and its remaining time reads 0.
                event.state = State::DEATH;
                if (event.handler) event.handler();
                break;
            }
            case Type::Count_Loop: {
                // A start count of 3 runs handler three times and endHandler once, after the
                // third; the handler sees the count already lowered.
                event.count -= 1;
                event.triggerRound += event.spaceRound;
                sorted_ = false;
                if (event.count == 0) {
                    if (event.handler) event.handler();
                    if (event.endHandler) event.endHandler();
                    event.state = State::DEATH;
                } else {
                    if (event.handler) event.handler();
                    // A handler that deleted its own event has ended it.
                    if (event.state != State::DEATH) event.state = State::CREATE;
                }
                break;
            }
            case Type::Infinity_loop: {
                // Moves on by one interval however many rounds went by: trigger 3 with interval 2,
                // reached at round 8, runs once and is set to 5.
                event.triggerRound += event.spaceRound;
                sorted_ = false;
                if (event.handler) event.handler();
                if (event.state != State::DEATH) event.state = State::CREATE;
                break;
            }
            case Type::None: event.state = State::DEATH; break;
        }
    }
}

// Puts the event behind those of its own round, so that equal rounds run in the order they were
// added.
void RoundEventManager::AddEvent(RoundEnentHandler* teh) {
    teh->state = State::DOING;
    const auto earlier = [](const RoundEnentHandler* a, const RoundEnentHandler* b) {
        return a->triggerRound < b->triggerRound;
    };
    // While the list is in order, the first later event can be found by halving.
    const auto place =
        sorted_ ? std::upper_bound(eventList.begin(), eventList.end(), teh, earlier)
                : std::find_if(eventList.begin(), eventList.end(),
                               [teh, earlier](const RoundEnentHandler* event) { return earlier(teh, event); });
    eventList.insert(place, teh);
}

}  // namespace PELQ
