#pragma once

#include <string>

namespace bench {

/// Fights six against six on the stepped clock for `hours` of game time, rasterising one frame in three hundred with
/// the real rasteriser, and prints the resident memory of this process, the client alone, at each hour; the server
/// runs as a process of its own. Returns the exit code.
int SoakMemory(double hours);

/// The client in a window on the display, its server a process of its own: a new player's home screen, every page
/// and sub-page opened once, then `minutes` of game time of idle fights on the battle tab. Prints where the resident
/// memory of this process is at each step and each minute. Returns the exit code.
int EveryPageThenIdle(double minutes);

/// Opens the real window and the client against `server`, and prints one line once its first frame is on the screen.
int LaunchClient(const std::string& server);
/// The least that a window needs to show its first frame: an SDL window with the software renderer and a text in the
/// game's font, drawn through FreeType. Prints one line once it is on the screen.
int LaunchBareWindow();

}  // namespace bench
