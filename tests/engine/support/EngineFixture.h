#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "tests/engine/support/FakeTextEngine.h"
#include "tests/engine/support/MemoryAssetStore.h"
#include "tests/engine/support/RecordingRenderer.h"
#include "tests/support/LogCapture.h"

namespace test {

/// An application in the stepped mode on a recording renderer, a fake text engine and assets in memory.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() { clock.Stop(); }

    engine::Application& App() {
        if (!app)
            app =
                std::make_unique<engine::Application>(engine::AppServices{nullptr, &renderer, &text, &assets, &clock});
        return *app;
    }
    engine::Scene& Scene() { return App().GetScene(); }
    void Step(int frames = 1) { App().Step(frames); }

    base::Clock clock;
    RecordingRenderer renderer;
    FakeTextEngine text;
    MemoryAssetStore assets;
    LogCapture log;
    std::unique_ptr<engine::Application> app;
};

}  // namespace test
