#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Geometry.h"
#include "engine/device/InputEvent.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Thrown when there is no display, no usable renderer or no font; its message is meant for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "云阶";
    /// Window pixels.
    int width = 720;
    int height = 1280;
    /// Draws to an off-screen surface and takes only injected input, for scripts and tests.
    bool headless = false;
};

/// The game's one window, or its off-screen stand-in: it owns the renderer and delivers the player's input.
class Window {
public:
    /// Throws DeviceError.
    static std::unique_ptr<Window> Open(const WindowOptions& options);

    virtual ~Window() = default;
    virtual Renderer& GetRenderer() = 0;
    /// The next event that the window has, without waiting. Headless windows have none.
    virtual bool PollEvent(InputEvent& event) = 0;
    /// Waits for an event or for `seconds`, so that a still screen costs no processor.
    virtual void WaitForEvent(double seconds) = 0;
    /// Size in pixels; headless windows can be resized by scripts.
    virtual PixelRect Size() const = 0;
    virtual void Resize(int width, int height) = 0;

    /// The input method shows near `area` (window pixels) while text is being typed.
    virtual void StartTextInput(PixelRect area) = 0;
    virtual void StopTextInput() = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void KeepScreenOn(bool on) = 0;
};

}  // namespace engine
