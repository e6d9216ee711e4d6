#pragma once

#include <string>
#include <string_view>

namespace engine {
class Grid;
class Object;
class SpriteImage;
}  // namespace engine

namespace PELQ {

/// Helpers that screens call on widgets.
class ShortcutExtensions {
public:
    /// Sizes the grid's own rectangle to hold `count` cells in one row (`xory`) or one column; the other side and
    /// the grid's margins are left alone.
    static void SetGridAdaption(engine::Grid& grid, int count, bool xory);
    /// Shows the sprite of that name from the atlas that the image's current sprite comes from.
    static void SetSpriteName(engine::SpriteImage& image, std::string_view spriteName);
};

/// Small helpers for log lines.
class WispTools {
public:
    /// The object's type name (what follows its last "/"), and "/" + `method` when one is given; "<null>" for none.
    static std::string GetFuncName(const engine::Object* object, std::string_view method);
    static void SetDirty(const engine::Object* /*object*/) {}
};

}  // namespace PELQ
