#pragma once

#include <string_view>

namespace PELQ {

/// What the interface needs of the sound player: the click and the short clips of pages, tabs and boxes.
class UISoundPlayer {
public:
    virtual ~UISoundPlayer() = default;
    /// The one-shot source of interface clicks.
    virtual void PlaySourceClip(std::string_view path) = 0;
    /// A clip on the shared effect channel.
    virtual void PlayClip(std::string_view path) = 0;
};

/// The interface's way to the sound player: the game's sound manager, or a player plugged in instead (tests listen
/// this way). Without either the interface is silent.
class UISound {
public:
    static void Plug(UISoundPlayer* player) { player_ = player; }
    static void PlaySourceClip(std::string_view path);
    static void PlayClip(std::string_view path);

private:
    static inline UISoundPlayer* player_ = nullptr;
};

}  // namespace PELQ
