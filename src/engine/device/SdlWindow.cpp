#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "base/Log.h"
#include "engine/device/SdlMemory.h"
#include "engine/device/Window.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

/// The byte offset of the `characters`-th character of UTF-8 `text`.
int ByteOffset(const std::string& text, int characters) {
    int offset = 0;
    const int size = static_cast<int>(text.size());
    while (offset < size && characters > 0) {
        ++offset;
        while (offset < size && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
        --characters;
    }
    return offset;
}

Key TranslateKey(const SDL_Keysym& key) {
    if ((key.mod & KMOD_CTRL) != 0) {
        switch (key.sym) {
            case SDLK_v: return Key::Paste;
            case SDLK_c: return Key::Copy;
            case SDLK_x: return Key::Cut;
            case SDLK_a: return Key::SelectAll;
            default: break;
        }
    }
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        default: return Key::None;
    }
}

/// Fills `event` from an SDL event; false for the events that the game does not take.
bool Translate(const SDL_Event& from, InputEvent& event) {
    event = InputEvent{};
    switch (from.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (from.button.button != SDL_BUTTON_LEFT) return false;
            event.kind = from.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp;
            event.position = {static_cast<float>(from.button.x), static_cast<float>(from.button.y)};
            return true;
        case SDL_MOUSEMOTION:
            event.kind = InputKind::PointerMove;
            event.position = {static_cast<float>(from.motion.x), static_cast<float>(from.motion.y)};
            return true;
        case SDL_MOUSEWHEEL: {
            const float direction = from.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            event.kind = InputKind::Wheel;
            event.position = {static_cast<float>(from.wheel.mouseX), static_cast<float>(from.wheel.mouseY)};
            event.wheel = {from.wheel.preciseX * direction, from.wheel.preciseY * direction};
            return true;
        }
        case SDL_TEXTINPUT:
            event.kind = InputKind::Text;
            event.text = from.text.text;
            return true;
        case SDL_TEXTEDITING:
            event.kind = InputKind::Composition;
            event.text = from.edit.text;
            event.cursor = ByteOffset(event.text, from.edit.start);
            return true;
        case SDL_TEXTEDITING_EXT:
            event.kind = InputKind::Composition;
            event.text = from.editExt.text ? from.editExt.text : "";
            event.cursor = ByteOffset(event.text, from.editExt.start);
            SDL_free(from.editExt.text);
            return true;
        case SDL_KEYDOWN:
            event.kind = InputKind::Key;
            event.key = TranslateKey(from.key.keysym);
            return event.key != Key::None;
        case SDL_QUIT: event.kind = InputKind::Quit; return true;
        case SDL_WINDOWEVENT:
            switch (from.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    event.kind = InputKind::Resized;
                    event.position = {static_cast<float>(from.window.data1), static_cast<float>(from.window.data2)};
                    return true;
                // A window that is unmapped is as good as minimised: nothing of it can be seen.
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: event.kind = InputKind::Minimized; return true;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: event.kind = InputKind::Restored; return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED: event.kind = InputKind::FocusGained; return true;
                case SDL_WINDOWEVENT_FOCUS_LOST: event.kind = InputKind::FocusLost; return true;
                default: return false;
            }
        default: return false;
    }
}

/// Starts SDL's video subsystem on the driver that a window needs. It stays up between windows, because unloading the
/// display libraries of a real driver would orphan what they keep for the process; it is restarted only when a window
/// of the other kind is opened.
void StartVideo(bool headless) {
    static std::optional<bool> running;
    if (running == headless) return;
    MapSdlTexturePixels();
    if (running) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    running.reset();
    // The dummy driver draws and saves pictures with no display; the offscreen driver is not clean under the
    // sanitizers. The hint is set only for this start, so that the game's own window takes the machine's driver.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The software renderer draws into the window's surface. Without this hint SDL would back that surface with a
    // texture of an emulated GL driver, which costs a large share of a core and tens of megabytes for nothing, and
    // sends the whole window to the display where the changed areas would do.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) {
        const std::string reason = SDL_GetError();
        base::LogError("no display: " + reason);
        throw DeviceError("无法打开游戏窗口：找不到可用的显示器（" + reason + "）。");
    }
    running = headless;
}

/// The game's window on SDL, drawn by the software renderer. Headless, it is a hidden window of the dummy driver
/// that takes only injected input.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options) : headless_(options.headless) {
        StartVideo(headless_);
        const Uint32 flags = headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
        int width = std::max(options.width, 1);
        int height = std::max(options.height, 1);
        if (!headless_) FitOnScreen(width, height);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags);
        if (!window_) Fail("无法打开游戏窗口");
        SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            SDL_DestroyWindow(window_);
            Fail("无法创建绘图器");
        }
        renderer_ = std::make_unique<SdlRenderer>(renderer);
        SDL_StopTextInput();
    }

    ~SdlWindow() override {
        renderer_.reset();
        SDL_DestroyWindow(window_);
    }

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Renderer& GetRenderer() override { return *renderer_; }

    bool PollEvent(InputEvent& event) override {
        SDL_Event next;
        while (SDL_PollEvent(&next) != 0) {
            if (headless_ && next.type != SDL_QUIT) {
                // Only scripts give a headless window input; what SDL queues for it is dropped, but for the request
                // to quit that an interrupt or a terminate signal makes.
                if (next.type == SDL_TEXTEDITING_EXT) SDL_free(next.editExt.text);
                continue;
            }
            if (next.type == SDL_WINDOWEVENT && next.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The surface holds the whole last frame, which is only shown again where the display lost it.
                SDL_UpdateWindowSurface(window_);
                continue;
            }
            if (Translate(next, event)) return true;
        }
        return false;
    }

    void WaitForEvent(double seconds) override {
        if (headless_) return;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(seconds, 0.0, 10.0) * 1000));
    }

    PixelRect Size() const override { return renderer_->Viewport(); }

    void Resize(int width, int height) override { SDL_SetWindowSize(window_, std::max(width, 1), std::max(height, 1)); }

    void StartTextInput(PixelRect area) override {
        if (headless_) return;
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }

    void StopTextInput() override {
        if (!headless_) SDL_StopTextInput();
    }

    std::string Clipboard() const override {
        if (headless_) return clipboard_;
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }

    void SetClipboard(const std::string& text) override {
        if (headless_) {
            clipboard_ = text;
            return;
        }
        SDL_SetClipboardText(text.c_str());
    }

    void KeepScreenOn(bool on) override {
        if (headless_) return;
        if (on) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

private:
    /// A portrait window taller than the screen shrinks, keeping its shape, so that all of it can be seen.
    static void FitOnScreen(int& width, int& height) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
        const double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }

    [[noreturn]] static void Fail(const std::string& what) {
        const std::string reason = SDL_GetError();
        base::LogError(what + ": " + reason);
        throw DeviceError(what + "（" + reason + "）。");
    }

    bool headless_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::string clipboard_;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    return std::make_unique<SdlWindow>(options);
}

}  // namespace engine
