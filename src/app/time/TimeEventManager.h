#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace PELQ {

using EventCallback = std::function<void()>;
using EventCallbackEnd = std::function<void()>;

/// One event of a timeline, and the handle by which its owner deletes, pauses or re-times it.
class TimeEventHandler {
public:
    enum class EventType : std::int32_t { None = 0, Once = 1, Count_Loop = 2, Infinity_loop = 3 };
    enum class EventLifeCircle : std::int32_t { CREATE = 0, DOING = 1, DEATH = 2, PAUSE = 3 };

    TimeEventHandler() = default;
    TimeEventHandler(EventCallback eh, double triggerAt);
    TimeEventHandler(EventCallback eh, EventCallbackEnd eeh, double triggerAt, double interval, int times);
    TimeEventHandler(EventCallback eh, double triggerAt, double interval);

    EventCallback handler;
    EventCallbackEnd endHandler;
    double triggerTime = 0;
    double spaceTime = 0;
    std::int32_t count = 0;
    double remainderTime = 0;
    EventType eventType = EventType::None;
    EventLifeCircle state = EventLifeCircle::CREATE;
};

using TimeEvent = std::shared_ptr<TimeEventHandler>;

/// A private timeline in seconds, fed by its owner's tick, on which callbacks fire once, a number of times or for
/// ever. Callbacks may create, delete, pause, resume and re-time events and clear, start or stop the timeline.
class TimeEventManager {
public:
    static constexpr double DMaxValue = 1.7976931348623157e308;

    TimeEvent CreateEvent(EventCallback eh, double delay);
    TimeEvent CreateEvent(EventCallback eh, double delay, double spaceTime);
    TimeEvent CreateEvent(EventCallback eh, EventCallbackEnd eeh, double delay, double spaceTime, int count);

    void OrderUpdate(double deltaTime);
    void Start();
    void Stop();
    void Clear();
    void StartDoNotClearEventList();
    void UpdateTimeLine(double deltaTime) { timeLine += deltaTime; }
    int GetCurrentEventCount() const { return static_cast<int>(eventList.size()); }
    void DebugEventLog() const {}

    void Delete(const TimeEvent& teh);
    void Pause(const TimeEvent& teh);
    void Continue(const TimeEvent& teh);
    double GetEventRemainTime(const TimeEvent& teh) const;
    void ChangeEventRemainFactor(const TimeEvent& ed, double factor);
    void AddEventRemainTime(const TimeEvent& ed, double timer);

    double TimeLine() const { return timeLine; }
    bool Paused() const { return paused; }

private:
    TimeEvent Schedule(TimeEvent event);
    void SortedInsert(const TimeEvent& event);
    /// Admits the cache, resumes continued events and takes settled events out of the running list.
    void Settle();
    void Fire();

    std::vector<TimeEvent> eventList;
    std::vector<TimeEvent> pauseList;
    std::vector<TimeEvent> cacheList;
    std::vector<TimeEvent> deathList;
    std::vector<TimeEvent> tempList;
    double timeLine = 0;
    bool paused = false;
    bool needReSort = false;
};

}  // namespace PELQ
