#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "battle/sim/StableStore.h"

namespace PELQ {

/// One event of a round timeline, held by its creator to delete, pause or resume it. The timeline that made it keeps
/// it alive for as long as the timeline lives.
class RoundEnentHandler {
public:
    enum class EventType { None = 0, Once = 1, Count_Loop = 2, Infinity_loop = 3 };
    enum class EventLifeCircle { CREATE = 0, DOING = 1, PAUSE = 2, DEATH = 3 };
    using Callback = std::function<void()>;

    RoundEnentHandler(Callback handler, int triggerRound);
    RoundEnentHandler(Callback handler, Callback endHandler, int triggerRound, int spaceRound, int count);
    RoundEnentHandler(Callback handler, int triggerRound, int spaceRound);

    Callback handler;
    Callback endHandler;
    int triggerRound = 0;
    int spaceRound = 0;
    int count = 0;
    int remainderRound = 0;
    EventType eventType = EventType::None;
    EventLifeCircle state = EventLifeCircle::CREATE;
};

/// A timeline counted in whole rounds: each fight advances its own by one round at the start of every round, and
/// cooldowns, buff ticks and buff ends wait on it. Handlers may create and delete events while an advance runs; new
/// events join at the next advance.
class RoundEventManager {
public:
    using Callback = RoundEnentHandler::Callback;

    void Start();
    void Reset();

    RoundEnentHandler* CreateEvent(Callback eh, int delayRound);
    RoundEnentHandler* CreateEvent(Callback eh, int delayRound, int spaceRound);
    RoundEnentHandler* CreateEvent(Callback eh, Callback eeh, int delayRound, int spaceRound, int count);

    void Update(int deltaRound);
    void UpdateTimeLine(int deltaRound);

    void Delete(RoundEnentHandler* teh);
    void Pause(RoundEnentHandler* teh);
    void Continue(RoundEnentHandler* teh);
    int GetEventRemainTime(const RoundEnentHandler* reh) const;

    /// Sorted by trigger round.
    std::vector<RoundEnentHandler*> eventList;
    std::vector<RoundEnentHandler*> pauseList;
    /// Waiting to join `eventList` at the next advance.
    std::vector<RoundEnentHandler*> cacheList;
    std::vector<RoundEnentHandler*> deathList;
    std::vector<RoundEnentHandler*> tempList;
    int currentRound = 0;
    bool paused = false;

private:
    /// Makes the event in its place in the store and queues it for the next advance.
    template <class... Args>
    RoundEnentHandler* Keep(Args&&... args) {
        RoundEnentHandler* kept = &events_.emplace_back(std::forward<Args>(args)...);
        cacheList.push_back(kept);
        return kept;
    }
    void UpdateCacheList();
    void UpdatePauseList();
    void UpdateLifeCircle();
    void UpdateDoingList();
    void AddEvent(RoundEnentHandler* teh);

    StableStore<RoundEnentHandler> events_;
    // Whether eventList is in order of trigger round; repeating and resumed events can leave it out of order.
    bool sorted_ = true;
};

}  // namespace PELQ
