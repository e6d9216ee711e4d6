#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "base/Clock.h"
#include "engine/device/InputEvent.h"
#include "engine/frame/Time.h"
#include "engine/routines/Routine.h"

namespace engine {

class AssetStore;
class EventSystem;
class PageFetcher;
class Painter;
class Renderer;
class Scene;
class SceneList;
class TextEngine;
class TextureCache;
class TimedCalls;
class Tweens;
class Window;

/// Work that arrives from outside the frame, such as finished web requests: pumped at the start of every frame and
/// again after its input, on the main thread.
class FramePump {
public:
    virtual ~FramePump() = default;
    virtual void Pump() = 0;
};

/// What the application draws with and reads from. Any of them may be missing in tests: without a renderer nothing is
/// drawn, without a text engine texts measure as empty, without an asset store no sprite loads.
struct AppServices {
    Window* window = nullptr;
    Renderer* renderer = nullptr;
    TextEngine* text = nullptr;
    const AssetStore* assets = nullptr;
    base::Clock* clock = nullptr;
};

/// The engine's application object: it owns the scene and runs its frames, 30 a second unless set otherwise. The order
/// of a frame is input and pumped work; pending start hooks; due fixed steps; frame hooks; tweens; routines and timed
/// calls; layout and drawing (only when something visible changed); freeing of destroyed objects.
///
/// In the stepped mode (`Step`) the clock moves by exactly one frame per step and only injected input arrives, which
/// is how scripts and tests drive it.
class Application {
public:
    explicit Application(AppServices services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Scene& GetScene() { return *scene_; }
    /// The scenes that can be loaded by name or build index.
    SceneList& Scenes() { return *scenes_; }
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Routines& GetRoutines() { return *routines_; }
    Tweens& GetTweens() { return *tweens_; }
    TimedCalls& GetTimedCalls() { return *timedCalls_; }
    EventSystem& Input() { return *input_; }
    Painter& GetPainter() { return *painter_; }
    TextureCache& Textures() { return *textures_; }
    const AppServices& Services() const { return services_; }
    TextEngine* Text() const { return services_.text; }
    const AssetStore* Assets() const { return services_.assets; }
    Renderer* GetRenderer() const { return services_.renderer; }
    Window* GetWindow() const { return services_.window; }
    base::Clock& Clock() const { return *services_.clock; }

    /// The web pages that views show; plugged in by whoever owns the web requests.
    PageFetcher* Pages() const { return pages_; }
    void SetPageFetcher(PageFetcher* pages) { pages_ = pages; }

    void AddPump(FramePump& pump);
    void RemovePump(FramePump& pump);

    /// Runs one frame with the time the clock says has passed since the last.
    void RunFrame();
    /// Runs frames at 30 a second until the window is closed; a still screen waits for input without drawing.
    void Run();
    /// Stepped mode: moves the clock by one frame and runs it, `frames` times.
    void Step(int frames = 1);
    /// Queues an event as if the window had delivered it; the next frame handles it.
    void Inject(InputEvent event);
    void Quit() { quit_ = true; }

    // --- Run-time settings ------------------------------------------------------------------------------------------
    /// Frames a second that `Run` aims at, and the length of a stepped frame; 0 or less restores the default of 30.
    /// The fixed step stays 1/30 s whatever the frame rate.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return frameRate_; }
    /// Whether frames go on while the window is minimised (undrawn, after the pause hooks); by default they stop until
    /// it is restored.
    void SetRunInBackground(bool run) { runInBackground_ = run; }
    bool RunInBackground() const { return runInBackground_; }

    bool QuitRequested() const { return quit_; }
    bool Paused() const { return paused_; }

    /// Frames in which something was drawn, whole or in part.
    long long FramesDrawn() const { return framesDrawn_; }
    /// Forces the next frame to be drawn whole, as after a resize.
    void Redraw();

    /// A uniform float in [min, max) from the engine's own source, for looks only: game rules use their own seeds.
    float RandomRange(float min, float max);

private:
    void Pump();
    void Frame(double realDelta);
    void HandleEvent(const InputEvent& event);
    void DrawIfChanged();

    AppServices services_;
    std::unique_ptr<base::Clock> ownClock_;
    Time time_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneList> scenes_;
    std::unique_ptr<Routines> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<TimedCalls> timedCalls_;
    std::unique_ptr<EventSystem> input_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Painter> painter_;
    std::vector<FramePump*> pumps_;
    PageFetcher* pages_ = nullptr;
    std::vector<InputEvent> injected_;
    std::minstd_rand random_{20240101};
    double lastClock_ = 0;
    double fixedDebt_ = 0;
    long long framesDrawn_ = 0;
    int framesSinceReturn_ = 0;
    bool quit_ = false;
    bool paused_ = false;
    bool runInBackground_ = false;
    int frameRate_ = static_cast<int>(Time::kFrameRate);
    bool redraw_ = true;
};

}  // namespace engine
