/*
 * Assembles one client run and takes it apart again. The constructor builds the services,
 * PlugSeams hands pointers to them to the process-wide managers, and MakeFirstScene registers the
 * component classes and loads the first scene. From then on the engine's frames drive the game,
 * with WebPump delivering web replies. The destructor releases the managers first, then unplugs
 * the pointers, and drops the engine application last, because the managers and wirings work on
 * its scene.
 */
#include "startup/GameClient.h"

#include <chrono>
#include <thread>

#include "app/events/NotificationCenter.h"
#include "app/prefs/CacheData.h"
#include "app/time/RunCoroutine.h"
#include "app/time/TimeUtil.h"
#include "battle/StageMainManager.h"
#include "battle/view/BattleComponents.h"
#include "data/DictDataManager.h"
#include "engine/device/DeviceInfo.h"
#include "engine/draw/Painter.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneList.h"
#include "login/LoginComponents.h"
#include "model/GrowFun.h"
#include "net/NetEngine.h"
#include "net/NetManager.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/manifest/PathTool.h"
#include "resources/pool/GameObjectPoolManager.h"
#include "resources/sound/SoundManager.h"
#include "screens/ScreenComponents.h"
#include "screens/ScreenSeams.h"
#include "screens/main/chat/ChatOrderTick.h"
#include "startup/CrashReportingStartup.h"
#include "startup/Main.h"
#include "startup/stages/StageMgr.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {

// Polls once in any case. With a wait of 0.5, it then polls about every millisecond until no
// request is pending or half a second has passed; requests still open are left for a later frame.
void GameClient::WebPump::Pump() {
    web_.Poll();
    if (waitSeconds_ <= 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds_);
    while (web_.Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        web_.Poll();
    }
}

// Members are made in the order of their declaration in the class, not of this list. `options_`
// has to stay declared first, since the others read it and the parameter has been moved from;
// `app_` has to precede what takes its scene.
GameClient::GameClient(const ClientDevices& devices, ClientOptions options)
    : options_(std::move(options)),
      preferences_(options_.profile),
      audio_(options_.audioDriver),
      app_(std::make_unique<engine::Application>(
          engine::AppServices{devices.window, devices.renderer, devices.text, devices.assets, devices.clock})),
      templates_(std::make_unique<engine::Templates>(*app_)),
      library_(std::make_unique<TemplateLibrary>(*templates_)),
      resources_(std::make_unique<ResourceServices>(*app_, *templates_)),
      webPump_(web_, options_.webWaitSeconds),
      pages_(web_),
      login_(*devices.assets, web_),
      mainStage_(std::make_unique<MainStageWiring>(app_->GetScene())),
      platform_(std::make_unique<PlatformWiring>(app_->GetScene(), preferences_, options_.payAnswer)) {
    app_->AddPump(webPump_);
    // The game's look: ink on rice paper, dark where nothing is drawn yet.
    app_->GetPainter().SetClearColor({0x1B, 0x22, 0x26, 255});
    // The seams come first because loading the scene creates components that use them at once:
    // Main asks the native device and the crash reporter reads the data path.
    PlugSeams();
    MakeFirstScene();
}

GameClient::~GameClient() {
    // The main stage's work ends while the pages it calls into still exist, then everything is dropped in the order of
    // a return to login, and only then does the scene go.
    StageMgr::Inst().Shutdown();
    StageMgr::DestroyInstance();
    StageMainManager::Release();
    UIPageManager::Release();
    LoginTeardown::DestroyOverlays();
    UIBoxManager::Release();
    NotificationCenter::Release();
    RunCoroutine::Release();
    GrowFun::Release();
    NetManager::Release();
    GameObjectPoolManager::Instance(app_->GetScene()).Release();
    TextureManager::Instance().Release();
    SpritePackerManager::Instance().Release();
    resources_->loader().Release();
    TimeUtil::ResetTimeScale();
    DictDataManager::Release();
    // Has to run before `platform_` is dropped, as Main still holds a plain pointer to it.
    UnplugSeams();
    platform_.reset();
    // The pump is a direct member and outlives this body, so it is taken out of the application
    // while both exist.
    app_->RemovePump(webPump_);
    // The reverse of the order of making: the resources use the templates and the application, the
    // library uses the templates, and the templates use the application.
    resources_.reset();
    library_.reset();
    templates_.reset();
    app_.reset();
}

// The managers keep plain pointers to members of this client. A process-wide pointer added here
// needs its reset in UnplugSeams, or it would dangle once the client is gone.
void GameClient::PlugSeams() {
    engine::Scene& scene = app_->GetScene();
    PathTool::SetPersistentDataPath(options_.profile);
    CacheData::Bind(&preferences_, &credentials_, engine::DeviceInfo::OfThisMachine().uniqueIdentifier);
    NetEngine::Bind(&web_, &scene, &app_->Clock());
    UITools::Bind(scene, *library_);
    app_->SetPageFetcher(&pages_);

    VersionTool::url = options_.server;
    VersionTool::zoneUrl.clear();
    VersionTool::SetGlobalConfig(&config_);

    NetManager::loginReturn = &loginReturn_;
    PageOpener::Plug(&interface_);
    PopMessageBoard::Plug(&interface_);
    ModuleUnlockCheck::Plug(&interface_);

    // The battle areas find their pages on the home screen, and the time away is shown on its reward page.
    PlugScreenSeams();
    // The chat channel follows the zone from the first login on.
    ChatOrderTick::Bind();
    login_.Plug(app_->Clock());
    Main::SetNativeDevice(platform_.get());

    StageMgr& stages = StageMgr::Inst();
    resources_->PlugInto(stages);
    teardown_.PlugInto(stages);
    mainStage_->PlugInto(stages);
    guide_.PlugInto(stages);
    // UnplugSeams does not clear these three; the destructor calls DestroyInstance on the stage
    // manager before it.
    stages.pages = &interface_;
    stages.player = &player_;
    stages.store = platform_.get();
}

void GameClient::MakeFirstScene() {
    // Every layer's classes, so that the pages' templates can name them.
    RegisterLoginComponents();
    RegisterBattleComponents();
    RegisterScreenComponents();
    // Both names appear in the class attribute of the entry template, so they are registered
    // before it is parsed.
    engine::ComponentTypes::Register<Main>("Main");
    engine::ComponentTypes::Register<CrashReportingStartup>("CrashReportingStartup");
    // The entry object as the shipped scene has it: the desktop's store plug-in is reached by the store build's
    // bridge.
    entry_ =
        templates_->Parse(R"(<Node name="Main" class="CrashReportingStartup Main" platformId="GooglePlay"/>)", "Main");
    // The builder runs again at each load and copies `entry_`, which is why the parsed object is
    // kept as a member.
    app_->Scenes().Add(std::string(kFirstScene), [this](engine::Scene& scene) { BuildFirstScene(scene); });
    app_->Scenes().Load(kFirstScene);
}

void GameClient::BuildFirstScene(engine::Scene& scene) {
    engine::GameObject& sound = scene.Create("SoundManager");
    sound.Add<SoundManager>().Init(audio_, *app_->Assets(), preferences_);
    // Points to the new copy after each load; a reference taken earlier from EntryComponent
    // belongs to the former scene.
    main_ = scene.Copy(*entry_).Get<Main>().Get();
    GameApp& game = main_->app();
    // Set before the entry component's start step, in which GameApp::Start reads `orders`. The
    // engine and window pointers are filled in by Main::OnStart itself.
    game.network = &network_;
    game.fatalBox = &interface_;
    game.memoryRelief = resources_.get();
    game.orders = platform_.get();
}

// Static, since it touches process-wide state only.
void GameClient::UnplugSeams() {
    Main::SetNativeDevice(nullptr);
    LoginWiring::Unplug();
    UnplugScreenSeams();
    ChatOrderTick::Unbind();
    MainStageWiring::Unplug();
    GuideWiring::Unplug();
    ModuleUnlockCheck::Plug(nullptr);
    PopMessageBoard::Plug(nullptr);
    PageOpener::Plug(nullptr);
    NetManager::loginReturn = nullptr;
    VersionTool::SetGlobalConfig(nullptr);
    VersionTool::url.clear();
    VersionTool::zoneUrl.clear();
    UITools::Unbind();
    NetEngine::Bind(nullptr, nullptr, nullptr);
    CacheData::Bind(nullptr, nullptr, {});
}

}  // namespace PELQ
