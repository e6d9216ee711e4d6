/*
 * Passes the reminder switch on to the platform's local messages unchanged.
 */
#include "startup/wiring/PlatformCalls.h"

#include "platform/PushLocalMessage.h"

namespace PELQ {

void LayOutReminders(bool addNote) {
    PushLocalMessage::AddNotification(addNote);
}

}  // namespace PELQ
