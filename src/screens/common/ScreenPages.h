#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace PELQ {

class UIPage;

/// Opening pages from buttons. A page key that names no template (a jump that a downloaded table brings may) opens
/// nothing and writes an error line; the screen goes on working.
class ScreenPages {
public:
    /// The page's template is in this build.
    static bool Exists(std::string_view pageKey);
    /// Opens the page from the world position of `from`; null, after an error line, when no page has the key.
    static UIPage* OpenFrom(const engine::GameObject& from, std::string_view pageKey, std::string_view options = {});
    /// Opens the page without an open position; null, after an error line, when no page has the key.
    static UIPage* Open(std::string_view pageKey, std::string_view options = {});
    /// A tap on `button` runs `action` (replacing any earlier tap handler of the button).
    static void OnTap(engine::GameObject& button, std::function<void(engine::GameObject& tapped)> action);
    /// A tap on `button` opens the page from the button.
    static void BindOpen(engine::GameObject& button, std::string pageKey, std::string options = {});
    /// Drops the button's tap handlers.
    static void Unbind(engine::GameObject& button);
};

}  // namespace PELQ
