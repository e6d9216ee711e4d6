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
    paused = false;
}

void RoundEventManager::Reset() {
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
    eventList.clear();
    pauseList.clear();
    cacheList.clear();
    deathList.clear();
    tempList.clear();
}

RoundEnentHandler* RoundEventManager::Keep(RoundEnentHandler event) {
    RoundEnentHandler* kept = &events_.emplace_back(std::move(event));
    cacheList.push_back(kept);
    return kept;
}

RoundEnentHandler* RoundEventManager::CreateEvent(Callback eh, int delayRound) {
    return Keep(RoundEnentHandler(std::move(eh), currentRound + delayRound));
}

RoundEnentHandler* RoundEventManager::CreateEvent(Callback eh, int delayRound, int spaceRound) {
    return Keep(RoundEnentHandler(std::move(eh), currentRound + delayRound, spaceRound));
}

RoundEnentHandler* RoundEventManager::CreateEvent(Callback eh, Callback eeh, int delayRound, int spaceRound,
                                                  int count) {
    return Keep(RoundEnentHandler(std::move(eh), std::move(eeh), currentRound + delayRound, spaceRound, count));
}

void RoundEventManager::Update(int deltaRound) {
    if (paused) return;
    currentRound += deltaRound;
    UpdateCacheList();
    UpdatePauseList();
    UpdateLifeCircle();
    UpdateDoingList();
}

void RoundEventManager::UpdateTimeLine(int deltaRound) {
    currentRound += deltaRound;
}

void RoundEventManager::Delete(RoundEnentHandler* teh) {
    if (teh) teh->state = State::DEATH;
}

void RoundEventManager::Pause(RoundEnentHandler* teh) {
    if (!teh || teh->state == State::DEATH) return;
    teh->state = State::PAUSE;
    teh->remainderRound = teh->triggerRound - currentRound;
}

void RoundEventManager::Continue(RoundEnentHandler* teh) {
    if (!teh || teh->state != State::PAUSE) return;
    teh->triggerRound = currentRound + teh->remainderRound;
    teh->state = State::DOING;
}

int RoundEventManager::GetEventRemainTime(const RoundEnentHandler* reh) const {
    if (!reh || reh->state == State::DEATH) return 0;
    if (reh->state == State::PAUSE) return reh->remainderRound;
    return reh->triggerRound - currentRound;
}

void RoundEventManager::UpdateCacheList() {
    if (cacheList.empty()) return;
    for (RoundEnentHandler* event : cacheList) {
        if (event->state == State::CREATE || event->state == State::DOING) {
            AddEvent(event);
        } else if (event->state == State::PAUSE) {
            pauseList.push_back(event);
        }
    }
    cacheList.clear();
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
    for (RoundEnentHandler* event : eventList) {
        if (event->state == State::CREATE) {
            cacheList.push_back(event);
        } else if (event->state == State::PAUSE) {
            pauseList.push_back(event);
        } else if (event->state == State::DEATH) {
            deathList.push_back(event);
        }
    }
    std::erase_if(eventList, [this](RoundEnentHandler* event) {
        return Holds(cacheList, event) || Holds(pauseList, event) || Holds(deathList, event);
    });
    deathList.clear();
}

void RoundEventManager::UpdateDoingList() {
    // Handlers only ever append to cacheList, so walking eventList by index is safe.
    for (std::size_t i = 0; i < eventList.size(); ++i) {
        RoundEnentHandler& event = *eventList[i];
        if (event.triggerRound > currentRound) break;
        if (event.state != State::DOING) continue;
        switch (event.eventType) {
            case Type::Once: {
                event.state = State::DEATH;
                const Callback handler = event.handler;
                if (handler) handler();
                break;
            }
            case Type::Count_Loop: {
                event.count -= 1;
                event.triggerRound += event.spaceRound;
                const Callback handler = event.handler;
                if (event.count == 0) {
                    const Callback endHandler = event.endHandler;
                    if (handler) handler();
                    if (endHandler) endHandler();
                    event.state = State::DEATH;
                } else {
                    if (handler) handler();
                    // A handler that deleted its own event has ended it.
                    if (event.state != State::DEATH) event.state = State::CREATE;
                }
                break;
            }
            case Type::Infinity_loop: {
                event.triggerRound += event.spaceRound;
                const Callback handler = event.handler;
                if (handler) handler();
                if (event.state != State::DEATH) event.state = State::CREATE;
                break;
            }
            case Type::None: event.state = State::DEATH; break;
        }
    }
}

void RoundEventManager::AddEvent(RoundEnentHandler* teh) {
    teh->state = State::DOING;
    const auto later = std::find_if(eventList.begin(), eventList.end(), [teh](const RoundEnentHandler* event) {
        return event->triggerRound > teh->triggerRound;
    });
    eventList.insert(later, teh);
}

}  // namespace PELQ
