/*
 * Runs callbacks at set points of a timeline that moves only by the time its owner feeds in. New
 * events wait in a cache, and OrderUpdate advances the time, lets Settle move events between the
 * lists and then has Fire walk the running list in order of trigger time. Deleting, pausing,
 * resuming and re-timing change just the event's own fields; the next Settle acts on its state.
 * That delay is what lets a callback alter events while Fire is still walking the list.
 */
#include "app/time/TimeEventManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/TypeName.h"

namespace PELQ {

using Type = TimeEventHandler::EventType;
using Life = TimeEventHandler::EventLifeCircle;

// Here triggerAt is a point on the timeline, not a delay; CreateEvent does the conversion.
TimeEventHandler::TimeEventHandler(EventCallback eh, double triggerAt)
    : handler(std::move(eh)), triggerTime(triggerAt), eventType(Type::Once) {}

TimeEventHandler::TimeEventHandler(EventCallback eh, EventCallbackEnd eeh, double triggerAt, double interval, int times)
    : handler(std::move(eh)),
      endHandler(std::move(eeh)),
      triggerTime(triggerAt),
      spaceTime(interval),
      count(times),
      eventType(Type::Count_Loop) {}

TimeEventHandler::TimeEventHandler(EventCallback eh, double triggerAt, double interval)
    : handler(std::move(eh)), triggerTime(triggerAt), spaceTime(interval), eventType(Type::Infinity_loop) {}

TimeEvent TimeEventManager::Schedule(TimeEvent event) {
    // An event created by a callback stays out of the current walk and is first considered in the
    // next update.
    cacheList.push_back(event);
    return event;
}

TimeEvent TimeEventManager::CreateEvent(EventCallback eh, double delay) {
    // With the timeline at 10, a delay of 2 gives a trigger time of 12.
    return Schedule(std::make_shared<TimeEventHandler>(std::move(eh), timeLine + delay));
}

TimeEvent TimeEventManager::CreateEvent(EventCallback eh, double delay, double spaceTime) {
    return Schedule(std::make_shared<TimeEventHandler>(std::move(eh), timeLine + delay, spaceTime));
}

TimeEvent TimeEventManager::CreateEvent(EventCallback eh, EventCallbackEnd eeh, double delay, double spaceTime,
                                        int count) {
    return Schedule(
        std::make_shared<TimeEventHandler>(std::move(eh), std::move(eeh), timeLine + delay, spaceTime, count));
}

void TimeEventManager::SortedInsert(const TimeEvent& event) {
    event->state = Life::DOING;
    // The comparison is strict, so an event goes behind those with the same trigger time and equal
    // times fire in order of admission.
    const auto later = std::find_if(eventList.begin(), eventList.end(),
                                    [&](const TimeEvent& other) { return other->triggerTime > event->triggerTime; });
    eventList.insert(later, event);
}

void TimeEventManager::Settle() {
    std::vector<TimeEvent> admitted;
    admitted.swap(cacheList);
    for (const auto& event : admitted) {
        switch (event->state) {
            case Life::CREATE:
            case Life::DOING: SortedInsert(event); break;
            // An event paused before it was ever admitted goes straight to the paused list.
            case Life::PAUSE: pauseList.push_back(event); break;
            case Life::DEATH: break;
        }
    }

    tempList.clear();
    std::erase_if(pauseList, [&](const TimeEvent& event) {
        // Continue only sets the state to DOING; this is where the event leaves the paused list
        // and regains its sorted place.
        if (event->state != Life::DOING) return false;
        tempList.push_back(event);
        return true;
    });
    for (const auto& event : tempList) SortedInsert(event);
    tempList.clear();

    std::erase_if(eventList, [&](const TimeEvent& event) {
        switch (event->state) {
            // A re-armed or re-timed event returns to the cache, which was already emptied above,
            // so the next Settle re-inserts it at its new time. A loop that fires in one update
            // can therefore fire again two updates later at the earliest.
            case Life::CREATE: cacheList.push_back(event); return true;
            case Life::DEATH: deathList.push_back(event); return true;
            case Life::PAUSE: pauseList.push_back(event); return true;
            case Life::DOING: return false;
        }
        return false;
    });
    deathList.clear();
}

void TimeEventManager::OrderUpdate(double deltaTime) {
    if (paused) return;
    timeLine += deltaTime;
    // Settling before firing lets an event created with a delay of 0 since the last update fire in
    // this one.
    Settle();
    Fire();
}

void TimeEventManager::Fire() {
    if (needReSort) {
        std::stable_sort(eventList.begin(), eventList.end(),
                         [](const TimeEvent& a, const TimeEvent& b) { return a->triggerTime < b->triggerTime; });
        needReSort = false;
    }
    // Callbacks may change the list under the walk: its length is read again at every step, and a handle is held.
    for (std::size_t i = 0; i < eventList.size(); ++i) {
        const TimeEvent event = eventList[i];
        // Tested first because a comparison with NaN is always false, so the check against the
        // timeline could not hold such an event back. It is called once and retired.
        if (std::isnan(event->triggerTime)) {
            base::LogError("a timeline event has a trigger time that is not a number");
            event->state = Life::DEATH;
            const EventCallback handler = event->handler;
            if (handler) handler();
            continue;
        }
        if (event->triggerTime > timeLine) {
            // Only infinity exceeds DMaxValue. Such an event is moved to the current time, which
            // makes it due at a following update.
            if (event->triggerTime > DMaxValue) {
                const std::string method = event->handler ? base::TypeName(event->handler.target_type()) : "";
                base::LogError(fmt::format("严重逻辑事件错误事件: methond{}  timer:{} timeLine:{}", method,
                                           base::ToString(event->triggerTime), base::ToString(timeLine)));
                event->triggerTime = timeLine;
            }
            // The list is sorted, so nothing behind the first event that is not yet due can be due
            // either.
            break;
        }
        if (event->state != Life::DOING) continue;
        const EventCallback handler = event->handler;
        switch (event->eventType) {
            case Type::Infinity_loop:
                // The next time counts from the planned one, so late ticks add no drift: an event
                // due at 5 with interval 2 that fires at 5.3 is next due at 7. Advancing before
                // the call also lets a handler that pauses its own event save the time left to the
                // next firing.
                event->triggerTime += event->spaceTime;
                handler();
                // The handler may have deleted or paused its own event; that wins over re-arming.
                if (event->state == Life::DOING) event->state = Life::CREATE;
                break;
            case Type::Count_Loop:
                event->count -= 1;
                event->triggerTime += event->spaceTime;
                handler();
                // A count of 3 falls to 2, 1 and 0, and the end handler follows the third call.
                // The event then dies even if its handler paused it.
                if (event->count == 0) {
                    const EventCallbackEnd endHandler = event->endHandler;
                    endHandler();
                    event->state = Life::DEATH;
                } else if (event->state == Life::DOING) {
                    event->state = Life::CREATE;
                }
                break;
            case Type::Once:
                // Marked dead before the call, so pausing or re-timing the event from its own
                // handler has no effect.
                event->state = Life::DEATH;
                handler();
                break;
            case Type::None: event->state = Life::DEATH; break;
        }
    }
}

void TimeEventManager::Clear() {
    Settle();
    eventList.clear();
    pauseList.clear();
    cacheList.clear();
    deathList.clear();
    tempList.clear();
}

void TimeEventManager::Start() {
    Clear();
    timeLine = 0;
    paused = false;
}

// Events created while stopped wait in the cache: Start discards them, while
// StartDoNotClearEventList admits them.
void TimeEventManager::Stop() {
    Clear();
    timeLine = 0;
    paused = true;
}

void TimeEventManager::StartDoNotClearEventList() {
    // Must precede the clearing below, or newly created events would be lost with the cache.
    // Trigger times are not shifted when the timeline returns to 0.
    Settle();
    pauseList.clear();
    cacheList.clear();
    deathList.clear();
    tempList.clear();
    timeLine = 0;
    paused = false;
}

void TimeEventManager::Delete(const TimeEvent& teh) {
    if (teh) teh->state = Life::DEATH;
}

void TimeEventManager::Pause(const TimeEvent& teh) {
    if (!teh || teh->state == Life::DEATH) return;
    teh->state = Life::PAUSE;
    // Stores the time left: paused at 9 with a trigger time of 12 it keeps 3, and resumed at 20 it
    // is due at 23.
    teh->remainderTime = teh->triggerTime - timeLine;
}

void TimeEventManager::Continue(const TimeEvent& teh) {
    if (!teh || teh->state != Life::PAUSE) return;
    teh->triggerTime = timeLine + teh->remainderTime;
    teh->state = Life::DOING;
}

double TimeEventManager::GetEventRemainTime(const TimeEvent& teh) const {
    // The largest double makes a missing or dead event compare as later than any real remaining
    // time.
    if (!teh || teh->state == Life::DEATH) return DMaxValue;
    if (teh->state == Life::PAUSE) return teh->remainderTime;
    return teh->triggerTime - timeLine;
}

void TimeEventManager::ChangeEventRemainFactor(const TimeEvent& ed, double factor) {
    if (!ed || ed->state == Life::DEATH) return;
    if (ed->state == Life::PAUSE) {
        ed->remainderTime *= factor;
    } else {
        ed->state = Life::CREATE;
        // Only the part still ahead is scaled: at 10, a trigger time of 14 with factor 0.5 becomes
        // 12. A repeating event's interval is scaled as well.
        ed->triggerTime = timeLine + (ed->triggerTime - timeLine) * factor;
    }
    if (ed->eventType != Type::Once) ed->spaceTime *= factor;
    needReSort = true;
}

void TimeEventManager::AddEventRemainTime(const TimeEvent& ed, double timer) {
    if (!ed || ed->state == Life::DEATH) return;
    if (ed->state == Life::PAUSE) {
        ed->remainderTime += timer;
    } else {
        ed->state = Life::CREATE;
        ed->triggerTime += timer;
    }
    // Later rounds stretch too: adding 2 turns an interval of 5 into 7.
    if (ed->eventType != Type::Once) ed->spaceTime += timer;
    needReSort = true;
}

}  // namespace PELQ
