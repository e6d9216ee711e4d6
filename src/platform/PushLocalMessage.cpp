/*
 * Turns table rows into scheduled device notifications: AddNotification gets the rows through
 * getPushMsg, asks each one for its fire times and passes every time to AddDay or Add. The plugged
 * service and clock are class-wide. Standard exceptions raised on the way are logged and do not
 * reach the caller.
 */
#include "platform/PushLocalMessage.h"

#include <exception>
#include <stdexcept>

#include "base/Clock.h"
#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/SystemTables.h"

namespace PELQ {

std::optional<std::vector<NotificationData>> PushLocalMessage::getPushMsg() {
    try {
        const auto* rows = DictDataManager::Instance().dictSystemPushMessage->getList();
        // Caught below, so a table that is not loaded gives nullopt, while a loaded table without
        // matching rows gives an empty list.
        if (!rows) throw std::runtime_error("the push-message table is not loaded");
        std::vector<NotificationData> notes;
        for (const auto* row : *rows) {
            if (row->MsgType != 1) continue;
            notes.push_back({1, row->MsgName, row->MsgText, row->Time, row->Days});
        }
        base::LogInfo("lsRes Count:" + std::to_string(notes.size()));
        return notes;
    } catch (const std::exception& error) {
        base::LogError(std::string("iOS push message error: ") + error.what());
        return std::nullopt;
    }
}

void PushLocalMessage::AddNotification(bool addNote) {
    if (!addNote) return;
    try {
        const auto notes = getPushMsg();
        if (!notes) throw std::runtime_error("there is no list of reminders");
        // Read once, so that all reminders are laid out from the same moment; the default clock
        // steps in when none is plugged.
        const base::DateTime now = (clock_ ? *clock_ : base::Clock::Default()).LocalNow();
        for (const NotificationData& note : *notes) {
            for (const base::DateTime fire : note.kTime(now)) {
                // The daily loop is tested first: a reminder that is both daily and weekly is
                // scheduled as daily only.
                if (note.bLoopDay()) {
                    AddDay(note.sAlertTitle(), note.sAlertBody(), fire, true);
                } else {
                    Add(note.sAlertTitle(), note.sAlertBody(), fire, note.bLoopWeek());
                }
            }
        }
    } catch (const std::exception& error) {
        base::LogError(std::string("Error: ") + error.what());
    }
}

void PushLocalMessage::AddDay(const std::string& alterAction, const std::string& alterBody, base::DateTime fireDate,
                              bool /*loop_Day*/) {
    if (service_) service_->ScheduleDaily(alterAction, alterBody, fireDate);
}

void PushLocalMessage::Add(const std::string& alterAction, const std::string& alterBody, base::DateTime fireDate,
                           bool loop_week) {
    if (service_) service_->Schedule(alterAction, alterBody, fireDate, loop_week);
}

void PushLocalMessage::ClearNotifications() {
    if (service_) service_->ClearAll();
}

}  // namespace PELQ
