#pragma once

namespace PELQ {

/// Plugs the screens into the battle layer, which reaches them through interfaces: the battle areas find their pages
/// on the main page, and the offline rewards open the time reward page. The main page plugs them when it loads and
/// unplugs them when it goes.
void PlugScreenSeams();
void UnplugScreenSeams();
/// Forgets what the screens keep for one login (the cave's welcome, the chore log), so that the next account starts
/// afresh after a return to login.
void ResetScreensForNewLogin();

}  // namespace PELQ
