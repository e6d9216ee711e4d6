#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

enum class InputKind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    /// Committed text, UTF-8.
    Text,
    /// Text that an input method is composing; `text` is the whole composition, `cursor` a byte offset into it.
    Composition,
    Key,
    Resized,
    Minimized,
    Restored,
    FocusGained,
    FocusLost,
    Quit,
};

enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab, Paste, Copy, Cut, SelectAll };

/// One thing that the player or the window did, as the window delivers it or a script injects it.
struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    /// Window pixels, y down: where the pointer is, or for Resized the new size.
    Vec2 position;
    /// Wheel steps: y > 0 away from the player.
    Vec2 wheel;
    int pointerId = 0;
    std::string text;
    int cursor = 0;
    Key key = Key::None;
};

}  // namespace engine
