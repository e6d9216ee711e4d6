/*
 * Drives a window through SDL on an X server started for the test: draw, save, resize, clipboard,
 * then a window too tall for the screen. The server must be up and DISPLAY set before a window
 * opens. The locals are destroyed in reverse, so the window closes before the environment is
 * restored and the server stopped.
 */
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/Window.h"
#include "tests/support/ScopedEnvironment.h"

extern char** environ;

// SDL asks the session bus about input methods; with no bus there, libdbus keeps the buffer of its failed attempt
// until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace engine {
namespace {

/// A virtual X display of its own, for as long as it lives.
class VirtualDisplay {
public:
    // Returns once the server has reported its display number through a pipe, which Xvfb does when
    // it is ready for clients; the blocking read is therefore also the wait for its start.
    VirtualDisplay() {
        int channel[2];
        if (pipe(channel) != 0) return;
        std::string fd = std::to_string(channel[1]);
        std::string program = "Xvfb";
        std::string displayFd = "-displayfd";
        std::string screen = "-screen";
        std::string zero = "0";
        std::string size = "800x1000x24";
        std::string noTcp = "-nolisten";
        std::string tcp = "tcp";
        char* arguments[] = {program.data(), displayFd.data(), fd.data(),  screen.data(), zero.data(),
                             size.data(),    noTcp.data(),     tcp.data(), nullptr};
        // The server inherits the pipe's write end, whose number it got as text. A failed spawn
        // leaves the process id unspecified, so it is set back to 0, meaning no server.
        if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, arguments, environ) != 0) server_ = 0;
        // Must come before the reading: while this process held a write end, a server that died
        // early would leave the read waiting for ever.
        close(channel[1]);
        char number[16] = {};
        std::size_t used = 0;
        // Reads byte by byte up to the newline, the end of the pipe or 15 characters: "99" and a
        // newline give the name ":99".
        while (server_ != 0 && used + 1 < sizeof number && read(channel[0], number + used, 1) == 1) {
            if (number[used] == '\n') break;
            ++used;
        }
        close(channel[0]);
        if (used > 0) name_ = ":" + std::string(number, used);
    }
    ~VirtualDisplay() {
        // A process id of 0 would make kill signal the test's own process group.
        if (server_ == 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty when the display did not start.
    const std::string& Name() const { return name_; }

private:
    pid_t server_ = 0;
    std::string name_;
};

TEST(RealWindow, DrawsSavesAndResizesOnADisplay) {
    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start (package xvfb)";
    test::ScopedEnvironment environment;
    environment.Set("DISPLAY", display.Name()).Unset("SDL_VIDEODRIVER");

    auto window = Window::Open({.width = 360, .height = 640});
    Renderer& renderer = window->GetRenderer();
    EXPECT_EQ(window->Size(), (PixelRect{0, 0, 360, 640}));
    renderer.BeginFrame({185, 58, 43, 255});
    renderer.EndFrame();
    const base::TemporaryFolder folder;
    ASSERT_TRUE(renderer.SavePng(folder.Path() / "window.png"));
    const auto picture = ReadImageFile(folder.Path() / "window.png");
    ASSERT_TRUE(picture);
    // Row 100, column 100 of a picture 360 wide. Red is in the lowest byte: 185, 58, 43, 255 are
    // B9, 3A, 2B, FF, read backwards as FF2B3AB9.
    EXPECT_EQ(picture->pixels.at(100 * 360 + 100), 0xFF2B3AB9U);

    window->Resize(400, 500);
    bool resized = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The X server answers a resize later, by an event, so the queue is drained again and again
    // until it comes or 5 seconds pass.
    while (!resized && std::chrono::steady_clock::now() < deadline) {
        InputEvent event;
        while (window->PollEvent(event)) resized = resized || event.kind == InputKind::Resized;
        window->WaitForEvent(0.05);
    }
    EXPECT_TRUE(resized);
    EXPECT_EQ(window->Size(), (PixelRect{0, 0, 400, 500}));
    window->SetClipboard("云阶");
    EXPECT_EQ(window->Clipboard(), "云阶");

    // A window taller than the screen is shrunk to fit it, keeping its shape.
    window.reset();
    window = Window::Open({.width = 720, .height = 1280});
    const PixelRect fitted = window->Size();
    EXPECT_LE(fitted.height, 1000);
    // Whole pixels cannot keep the ratio 0.5625 exactly: at a height of 1000 the width would be
    // 562 or 563, well within the tolerance.
    EXPECT_NEAR(static_cast<double>(fitted.width) / fitted.height, 720.0 / 1280.0, 0.01);
}

}  // namespace
}  // namespace engine
