#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "platform/NotificationData.h"

namespace base {
class Clock;
}

namespace PELQ {

/// The device's service of local notifications. While none is plugged in, nothing is scheduled.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void ScheduleDaily(const std::string& title, const std::string& body, base::DateTime fireDate) = 0;
    virtual void Schedule(const std::string& title, const std::string& body, base::DateTime fireDate, bool weekly) = 0;
    virtual void ClearAll() = 0;
};

/// Lays out the reminders of the push-message table when the game goes to the background and hands each one, with
/// its fire times on the device's local clock, to the device's notification service.
class PushLocalMessage {
public:
    static void Plug(LocalNotifications* service, base::Clock* clock) {
        service_ = service;
        clock_ = clock;
    }

    /// The reminders of the loaded table, or nothing after an error.
    static std::optional<std::vector<NotificationData>> getPushMsg();
    /// On a pause (`addNote` true) hands every reminder over; a resume does nothing.
    static void AddNotification(bool addNote);

    static void AddDay(const std::string& alterAction, const std::string& alterBody, base::DateTime fireDate,
                       bool loop_Day);
    static void Add(const std::string& alterAction, const std::string& alterBody, base::DateTime fireDate,
                    bool loop_week);
    static void ClearNotifications();

private:
    static inline LocalNotifications* service_ = nullptr;
    static inline base::Clock* clock_ = nullptr;
};

}  // namespace PELQ
