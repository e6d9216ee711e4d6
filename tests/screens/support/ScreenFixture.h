#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/events/NotificationCenter.h"
#include "app/prefs/CacheData.h"
#include "app/time/TimeUtil.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "data/DictDataManager.h"
#include "data/TableFileSource.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "engine/render/Renderer.h"
#include "engine/store/Preferences.h"
#include "engine/templates/Templates.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/HttpChannel.h"
#include "model/ServerClock.h"
#include "model/UpdateData.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "screens/ScreenComponents.h"
#include "server/GameServer.h"
#include "server/TableRules.h"
#include "tests/engine/support/RecordingRenderer.h"
#include "tests/screens/support/ServerChannel.h"
#include "tests/server/TestClient.h"
#include "tests/support/LogCapture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UIManager.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/TemplateLibrary.h"
#include "ui/tools/UISound.h"
#include "ui/tools/UITools.h"
#include "ui/tools/WispEventListener.h"

namespace test {

/// The server's calendar is the test's stopped clock, read as local time.
class TestServerClock final : public PELQ::ServerClock {
public:
    explicit TestServerClock(const base::Clock& clock) : clock_(clock) {}
    base::DateTime CurrentTime() const override { return clock_.UtcNow(); }
    base::DateTime ToLocalTime(std::int64_t millis) const override { return base::DateTime::FromUnixMillis(millis); }
    std::int64_t ToServerMillis(base::DateTime local) const override { return local.UnixMillis(); }

private:
    const base::Clock& clock_;
};

class HeardSounds final : public PELQ::UISoundPlayer {
public:
    void PlaySourceClip(std::string_view path) override { played.emplace_back(path); }
    void PlayClip(std::string_view path) override { played.emplace_back(path); }
    std::vector<std::string> played;
};

/// A screen test on real parts: the packed tables, templates and art of the build, a headless window of a chosen
/// shape, and a new player who entered the real game server running in this process. Requests go to that server
/// when the test delivers them (each Step delivers first). Pictures go where CLOUDSTAIR_PICTURES points, or into a
/// folder removed afterwards.
class ScreenFixture : public ::testing::Test {
protected:
    /// A width of 0 draws to a recording renderer of 720 x 1280 instead of a window.
    explicit ScreenFixture(int width = 720, int height = 1280) {
        clock.Stop();
        clock.SetUtcNow(base::DateTime(2026, 3, 5, 10, 0, 0));
        PELQ::RegisterScreenComponents();
        LoadTables();
        EnterServer();
        if (width > 0) window = engine::Window::Open({.width = width, .height = height, .headless = true});
        engine::Renderer* drawing = window ? &window->GetRenderer() : static_cast<engine::Renderer*>(&recording);
        app = std::make_unique<engine::Application>(
            engine::AppServices{window.get(), drawing, text.get(), &assets, &clock});
        templates = std::make_unique<engine::Templates>(*app);
        library = std::make_unique<PELQ::TemplateLibrary>(*templates);
        resources = std::make_unique<PELQ::EngineResources>(*app, *templates);
        loader = std::make_unique<PELQ::AssetLoaderManager>(*resources, app->GetScene());
        PELQ::UITools::Bind(app->GetScene(), *library);
        PELQ::UISound::Plug(&sound);
        PELQ::TimeUtil::Bind(&app->GetTime());
        preferences = std::make_unique<engine::Preferences>(profile.Path());
        PELQ::CacheData::Bind(preferences.get(), nullptr, "device");
        PELQ::UIManager::Instance();
    }
    ~ScreenFixture() override {
        PELQ::UIBoxManager::Release();
        PELQ::UIPageManager::Release();
        if (PELQ::UIManager::Exists()) PELQ::UIManager::Instance().Owner().Destroy();
        app->Step();
        PELQ::NotificationCenter::Release();
        PELQ::SpritePackerManager::Instance().Release();
        PELQ::TextureManager::Instance().Release();
        PELQ::TimeUtil::ResetTimeScale();
        PELQ::TimeUtil::Bind(nullptr);
        PELQ::CacheData::Bind(nullptr, nullptr, "");
        PELQ::UISound::Plug(nullptr);
        PELQ::UITools::Unbind();
        PELQ::HttpChannel::PlugGame(nullptr);
        PELQ::ServerClock::Plug(nullptr);
        PELQ::GrowFun::Release();
        PELQ::DictDataManager::Release();
    }

    /// Delivers the request in flight, if any, then steps the frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            channel->Deliver();
            app->Step();
        }
    }
    /// Steps frames worth `seconds` of game time.
    void Wait(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }

    std::filesystem::path Picture(const std::string& name) {
        const char* keep = std::getenv("CLOUDSTAIR_PICTURES");
        const auto file = (keep ? std::filesystem::path(keep) : pictures.Path()) / (name + ".png");
        app->Redraw();
        app->Step();
        if (window) {
            EXPECT_TRUE(window->GetRenderer().SavePng(file));
        }
        return file;
    }
    /// Opens a page, pictures it as `KEY-SUFFIX` once it has settled, and closes it again.
    void PicturePage(const std::string& key, const std::string& options, const std::string& suffix) {
        Pages().OpenPage(key, options);
        Step(8);
        Picture(key + "-" + suffix);
        Pages().CurPage()->Close();
        Step();
    }

    PELQ::UIPageManager& Pages() { return PELQ::UIPageManager::Instance(); }
    /// Runs a button's tap handler, as a tap on it would.
    static void Press(const engine::Ref<engine::GameObject>& button) {
        PELQ::WispEventListener::Get(*button).onClick(*button);
    }
    /// The same for the button that a component lies on.
    template <class T>
    static void Press(const engine::Ref<T>& button) {
        PELQ::WispEventListener::Get(button->Owner()).onClick(button->Owner());
    }
    /// The page on top, when it is a T.
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(Pages().CurPage());
    }
    /// Answers the yes/no box on top, which must ask `question`.
    void Answer(const std::string& question, bool yes) {
        auto* box = Top<PELQ::YesAndNoBox>();
        ASSERT_NE(box, nullptr) << question;
        EXPECT_EQ(box->m_Content->GetText(), question);
        Press(yes ? box->m_LeftBtn : box->m_RightBtn);
        Step(3);
    }
    PELQ::GrowFullPlayer& Player() { return PELQ::GrowFun::Ins().growFullPlayer(); }

    /// Applies a change of the player's records on the server and in the model, as a feature would.
    void Change(const std::function<void(pb::CSSyncInstData&)>& change) {
        pb::CSSyncInstData request;
        change(request);
        request.set_dictversion(PELQ::GrowFun::Ins().dictVersion());
        PELQ::GrowFun::Ins().SyncInstData(client->Send<pb::SCSyncInstData>(PELQ::OpDefine::CSSyncInstData, request));
    }
    /// Sets a player prop's total, or a text prop's value, on the server and in the model.
    void SetProp(std::string_view key, std::int64_t total) {
        Change([&](pb::CSSyncInstData& request) { PELQ::GrowNet::SetPlayerLongPropVal(request, key, total); });
    }
    void SetTextProp(std::string_view key, std::string_view value) {
        Change([&](pb::CSSyncInstData& request) { PELQ::GrowNet::SetPlayerStringPropVal(request, key, value); });
    }
    /// Changes the player record on the server and in the model.
    void SetPlayer(const std::function<void(pb::PBInstPlayer&)>& edit) {
        Change([&edit](pb::CSSyncInstData& request) {
            *request.mutable_updateinstplayer() = PELQ::GrowFun::Ins().growFullPlayer().instPlayer();
            edit(*request.mutable_updateinstplayer());
        });
    }
    /// Gives the player what the delta holds, through the server, as a reward would.
    void GrantThroughServer(PELQ::UpdateData delta) {
        bool done = false;
        ASSERT_TRUE(PELQ::GrowNet::PushSyncInstData(
            delta.ToNetData(), PELQ::CSMessageType::Normal, [&done](bool success) { done = success; }, true));
        Step(2);
        ASSERT_TRUE(done);
    }
    /// The texts of the toasts on screen, oldest first.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        if (!PELQ::UIBoxManager::Instance().ToastList()) return texts;
        for (engine::GameObject* item : PELQ::UIBoxManager::Instance().ToastList()->grid->Owner().Children()) {
            if (item->ActiveSelf()) texts.push_back(item->GetInChildren<engine::Text>()->GetText());
        }
        return texts;
    }

    LogCapture log;
    base::Clock clock;
    base::TemporaryFolder serverFolder;
    base::TemporaryFolder profile;
    base::TemporaryFolder pictures;
    std::unique_ptr<PELQ::TableRules> rules;
    std::unique_ptr<PELQ::GameServer> server;
    std::unique_ptr<TestClient> client;
    std::unique_ptr<ServerChannel> channel;
    TestServerClock serverClock{clock};
    HeardSounds sound;
    RecordingRenderer recording{720, 1280};
    engine::PackedAssetStore assets = engine::PackedAssetStore::BuiltIn();
    std::unique_ptr<engine::FreeTypeTextEngine> text = engine::FreeTypeTextEngine::Open();
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Templates> templates;
    std::unique_ptr<PELQ::TemplateLibrary> library;
    std::unique_ptr<PELQ::EngineResources> resources;
    std::unique_ptr<PELQ::AssetLoaderManager> loader;
    std::unique_ptr<engine::Preferences> preferences;

private:
    void LoadTables() {
        PELQ::DictDataManager::Release();
        PELQ::FolderTableSource source(base::AssetFolder());
        PELQ::DictDataManager::Instance().Init("Dict", nullptr, source);
    }
    void EnterServer() {
        rules = std::make_unique<PELQ::TableRules>(base::AssetFolder());
        server = std::make_unique<PELQ::GameServer>(
            PELQ::GameServerOptions{serverFolder.Path(), 0, std::string("CLOUDSTAIR")}, *rules, clock);
        client = std::make_unique<TestClient>(server->Entry(), "screens");
        PELQ::GrowFun::Release();
        PELQ::ServerClock::Plug(&serverClock);
        PELQ::GrowFun::Ins().InitInstData(client->Enter());
        channel = std::make_unique<ServerChannel>(server->Entry(), *client);
        PELQ::HttpChannel::PlugGame(channel.get());
        ChooseFirstHeroes();
    }
    /// What the new player's setup does: a name, the main hero and a lineup of two.
    void ChooseFirstHeroes() {
        pb::CSSyncInstData setup;
        pb::PBInstPlayer& player = *setup.mutable_updateinstplayer();
        player = PELQ::GrowFun::Ins().growFullPlayer().instPlayer();
        player.set_name("沈听澜");
        player.set_mainheroid("hero-1");
        player.set_heroarray("hero-1&hero-2&&&&&");
        setup.add_addheros("hero-1");
        setup.add_addheros("hero-2");
        setup.set_dictversion(PELQ::GrowFun::Ins().dictVersion());
        PELQ::GrowFun::Ins().SyncInstData(client->Send<pb::SCSyncInstData>(PELQ::OpDefine::CSSyncInstData, setup));
    }
};

}  // namespace test
