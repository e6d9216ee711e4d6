#include "engine/frame/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "base/Memory.h"
#include "engine/device/Window.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Texture.h"
#include "engine/frame/TimedCalls.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneList.h"
#include "engine/tweens/Tweens.h"

namespace engine {

namespace {

/// A frame that runs long does at most this many fixed steps; the rest are dropped, so that a stall cannot snowball.
constexpr int kMaximumFixedSteps = 8;
/// Frames a second while minimised and running in the background: each makes six fixed steps and lasts a fifth of a
/// second, within the most fixed steps a frame makes and the longest time it counts. Each frame also ticks every
/// component once, which nobody sees while minimised: few frames cost little.
constexpr int kBackgroundFrameRate = 5;
static_assert(Time::kFixedStep * kMaximumFixedSteps > 1.0 / kBackgroundFrameRate);
static_assert(Time::kMaximumDelta > 1.0 / kBackgroundFrameRate);
/// Frames between the times that the heap's free pages are given back to the system: half a minute at the full rate.
constexpr int kFramesBetweenReturns = 900;

}  // namespace

Application::Application(AppServices services) : services_(services) {
    if (!services_.clock) {
        ownClock_ = std::make_unique<base::Clock>();
        services_.clock = ownClock_.get();
    }
    scene_ = std::make_unique<Scene>(*this);
    scenes_ = std::make_unique<SceneList>(*scene_);
    routines_ = std::make_unique<Routines>(time_);
    tweens_ = std::make_unique<Tweens>();
    timedCalls_ = std::make_unique<TimedCalls>(time_);
    input_ = std::make_unique<EventSystem>(*this);
    textures_ = std::make_unique<TextureCache>(services_.assets);
    painter_ = std::make_unique<Painter>(*this);
    if (services_.renderer) {
        const PixelRect viewport = services_.renderer->Viewport();
        scene_->SetScreen(viewport.width, viewport.height);
    } else if (services_.window) {
        const PixelRect size = services_.window->Size();
        scene_->SetScreen(size.width, size.height);
    }
    lastClock_ = services_.clock->Seconds();
}

Application::~Application() {
    // Objects go before the services that their destructors may still reach.
    scene_.reset();
    routines_.reset();
    // The renderer outlives the application (a restarted client draws on the same window): its copies of this
    // application's textures go with it.
    if (services_.renderer) textures_->Release(*services_.renderer);
}

void Application::AddPump(FramePump& pump) {
    pumps_.push_back(&pump);
}

void Application::RemovePump(FramePump& pump) {
    std::erase(pumps_, &pump);
}

void Application::Pump() {
    for (FramePump* pump : std::vector<FramePump*>(pumps_)) pump->Pump();
}

void Application::Inject(InputEvent event) {
    injected_.push_back(std::move(event));
}

void Application::Redraw() {
    redraw_ = true;
}

float Application::RandomRange(float min, float max) {
    std::uniform_real_distribution<float> distribution(min, max);
    return distribution(random_);
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    frameRate_ = framesPerSecond > 0 ? framesPerSecond : static_cast<int>(Time::kFrameRate);
}

void Application::RunFrame() {
    const double now = services_.clock->Seconds();
    const double realDelta = now - lastClock_;
    lastClock_ = now;
    Frame(realDelta);
}

void Application::Step(int frames) {
    services_.clock->Stop();
    for (int i = 0; i < frames && !quit_; ++i) {
        const double frame = 1.0 / frameRate_;
        services_.clock->Advance(base::FromSeconds(frame));
        lastClock_ = services_.clock->Seconds();
        Frame(frame);
    }
}

void Application::Frame(double realDelta) {
    std::vector<InputEvent> events;
    if (services_.window) {
        InputEvent event;
        while (services_.window->PollEvent(event)) events.push_back(event);
    }
    for (InputEvent& event : injected_) events.push_back(std::move(event));
    injected_.clear();
    if (paused_ && !runInBackground_) {
        // Minimised: nothing runs but the events that may restore the window.
        for (const InputEvent& event : events) HandleEvent(event);
        return;
    }

    time_.BeginFrame(realDelta);
    // Completions on both sides of input: a tap finds what the last frame sent handed out, and what it sends itself
    // is handed out before the frame goes on.
    Pump();
    for (const InputEvent& event : events) HandleEvent(event);
    if (paused_ && !runInBackground_) return;
    Pump();
    scenes_->RunPendingLoads();
    scene_->RunStarts();
    fixedDebt_ += time_.RealDelta();
    for (int steps = 0; fixedDebt_ >= Time::kFixedStep - 1e-9; ++steps) {
        fixedDebt_ -= Time::kFixedStep;
        if (steps >= kMaximumFixedSteps) continue;
        time_.AdvanceFixed();
        scene_->RunFixed();
    }
    scene_->RunFrame();
    tweens_->Step(time_.Delta());
    routines_->Step();
    timedCalls_->Step();
    if (!paused_) DrawIfChanged();
    scene_->FreeDestroyed();
    if (++framesSinceReturn_ >= kFramesBetweenReturns) {
        framesSinceReturn_ = 0;
        base::ReturnFreePages();
    }
}

void Application::HandleEvent(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::Resized:
            scene_->SetScreen(static_cast<int>(event.position.x), static_cast<int>(event.position.y));
            redraw_ = true;
            break;
        case InputKind::Minimized:
            if (!paused_) {
                paused_ = true;
                scene_->BroadcastPause(true);
            }
            break;
        case InputKind::Restored:
            if (paused_) {
                paused_ = false;
                lastClock_ = services_.clock->Seconds();
                scene_->BroadcastPause(false);
                redraw_ = true;
            }
            break;
        case InputKind::FocusGained: scene_->BroadcastFocus(true); break;
        case InputKind::FocusLost: scene_->BroadcastFocus(false); break;
        case InputKind::Quit:
            scene_->BroadcastQuit();
            quit_ = true;
            break;
        default: input_->Handle(event); break;
    }
}

void Application::DrawIfChanged() {
    Renderer* renderer = services_.renderer;
    if (renderer) {
        const PixelRect viewport = renderer->Viewport();
        const PixelRect screen = scene_->ScreenPixels();
        if (viewport.width != screen.width || viewport.height != screen.height) {
            scene_->SetScreen(viewport.width, viewport.height);
        }
    }
    const bool changed = scene_->TakeChanged();
    if (!renderer || !(changed || redraw_)) return;
    const bool whole = std::exchange(redraw_, false);
    if (painter_->Draw(*renderer, whole)) ++framesDrawn_;
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    while (!quit_) {
        if (paused_ && !runInBackground_) {
            if (services_.window) services_.window->WaitForEvent(0.5);
            RunFrame();
            continue;
        }
        const auto start = Clock::now();
        RunFrame();
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        // Minimised, frames go on undrawn so that the game's time passes: a few a second do, for a fraction of the
        // work, as each still makes every fixed step that is due and its time stays below the frame's cap.
        const double interval = paused_ ? 1.0 / std::min(frameRate_, kBackgroundFrameRate) : 1.0 / frameRate_;
        const double rest = interval - spent;
        if (rest <= 0) continue;
        if (services_.window) {
            services_.window->WaitForEvent(rest);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }
}

}  // namespace engine
