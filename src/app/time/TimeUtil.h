#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Time;
}

namespace PELQ {

/// A stack of requests for the game's time scale, so that a screen that slows or stops game time undoes its own
/// request without clobbering another's. The scale is always the newest live request's, or 1.
class TimeUtil {
public:
    struct RecordTimeScale {
        float timeScale = 1;
    };
    using Request = std::shared_ptr<RecordTimeScale>;

    /// The clock whose scale the requests set; the application binds it at start.
    static void Bind(engine::Time* time);

    static Request SetTimeScale(float newTimeScale);
    static void DeleteTimeScale(const Request& rts);
    static void ResetTimeScale();
    /// Each live scale followed by ",".
    static std::string GetTimeReccords();

private:
    static void Apply(float scale);
    static inline engine::Time* time_ = nullptr;
    static inline std::vector<Request> recordTimeScales;
};

/// Time that the time scale does not touch.
class RealTime {
public:
    static void Bind(const engine::Time* time) { time_ = time; }
    /// Seconds since the application started.
    static double time();
    /// The last frame's length.
    static double deltaTime();

private:
    static inline const engine::Time* time_ = nullptr;
};

}  // namespace PELQ
