#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "tests/support/LogCapture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/TemplateLibrary.h"
#include "ui/tools/UITools.h"

namespace test {

/// The interface on the real parts: a headless window with its renderer, the game's font, the packed content and its
/// templates. Pictures go where CLOUDSTAIR_PICTURES points, or into a folder that is removed afterwards.
class RealUI : public ::testing::Test {
protected:
    RealUI() {
        clock.Stop();
        window = engine::Window::Open({.width = 720, .height = 1280, .headless = true});
        app = std::make_unique<engine::Application>(
            engine::AppServices{window.get(), &window->GetRenderer(), text.get(), &assets, &clock});
        templates = std::make_unique<engine::Templates>(*app);
        library = std::make_unique<PELQ::TemplateLibrary>(*templates);
        PELQ::UITools::Bind(app->GetScene(), *library);
        PELQ::UIManager::Instance();
    }
    ~RealUI() override {
        PELQ::UIBoxManager::Release();
        PELQ::UIPageManager::Release();
        if (PELQ::UIManager::Exists()) PELQ::UIManager::Instance().Owner().Destroy();
        app->Step();
        // The atlases and big pictures that pages asked for are kept until the client ends, as it ends here: their
        // textures name this test's asset store, which goes with it.
        PELQ::SpritePackerManager::Instance().Release();
        PELQ::TextureManager::Instance().Release();
        PELQ::UITools::Unbind();
    }

    void Step(int frames = 1) { app->Step(frames); }
    std::filesystem::path Picture(const std::string& name) {
        const char* keep = std::getenv("CLOUDSTAIR_PICTURES");
        const auto file = (keep ? std::filesystem::path(keep) : folder.Path()) / (name + ".png");
        app->Redraw();
        Step();
        EXPECT_TRUE(window->GetRenderer().SavePng(file));
        return file;
    }

    LogCapture log;
    base::Clock clock;
    base::TemporaryFolder folder;
    engine::PackedAssetStore assets = engine::PackedAssetStore::BuiltIn();
    std::unique_ptr<engine::FreeTypeTextEngine> text = engine::FreeTypeTextEngine::Open();
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Templates> templates;
    std::unique_ptr<PELQ::TemplateLibrary> library;
};

}  // namespace test
