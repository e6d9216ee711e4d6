#pragma once

namespace PELQ {

/// Lays out the device reminders when the game goes to the background (true) and takes them back when it returns.
/// A function of its own because the reminder service of the platform and the main stage's notice of going to the
/// background share one name, and no file may see both.
void LayOutReminders(bool addNote);

}  // namespace PELQ
