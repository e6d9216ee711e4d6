#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/MainBattleSkillAnimCtrl.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewManager.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/frame/Application.h"
#include "engine/templates/Templates.h"
#include "model/HttpChannel.h"
#include "model/ServerClock.h"
#include "protocol/schema/Session.pb.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "tests/engine/support/FakeTextEngine.h"
#include "tests/engine/support/RecordingRenderer.h"
#include "tests/support/LogCapture.h"

namespace engine {
class GameObject;
}

namespace test {

/// A game channel that keeps each request until the test answers it.
class FakeChannel final : public PELQ::HttpChannel {
public:
    struct Sent {
        int opcode;
        std::shared_ptr<google::protobuf::MessageLite> message;
        HttpHandler handler;
        bool mask;
    };
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override;
    bool sending() const override { return !sent.empty(); }
    /// Answers the oldest request with `answer`, or fails it.
    void Answer(std::shared_ptr<google::protobuf::MessageLite> answer, bool success = true);
    /// Answers the oldest state sync as the server does: it takes over the player values the request carries and
    /// sends them back.
    void ConfirmSync();
    template <class T>
    const T& Oldest() const {
        return dynamic_cast<const T&>(*sent.front().message);
    }

    std::deque<Sent> sent;
    bool refuse = false;
};

/// A server clock that stands at a set local time, which the test moves; server milliseconds read as that calendar.
class FixedClock final : public PELQ::ServerClock {
public:
    base::DateTime CurrentTime() const override { return now; }
    base::DateTime ToLocalTime(std::int64_t millis) const override { return base::DateTime::FromUnixMillis(millis); }
    std::int64_t ToServerMillis(base::DateTime local) const override { return local.UnixMillis(); }

    base::DateTime now{2024, 5, 10, 10, 0, 0};
};

/// A battle page that writes down every call with the area's time, hands out real fighter and buff widgets, and
/// passes the skills to a real animation driver, as the battle tab does.
class RecordingPage final : public PELQ::IBattleOpe, public PELQ::BattlePages {
public:
    /// Lays out six fighter widgets a side under `parent`, or under a top-level object of its own.
    RecordingPage(engine::Scene& scene, engine::Templates& templates, engine::GameObject* parent = nullptr);

    PELQ::IBattleOpe* BattlePageOf(PELQ::ViewManager::ViewManagerType type) override {
        return onlyMiJing && type != PELQ::ViewManager::ViewManagerType::MiJing ? nullptr : this;
    }
    void Init(PELQ::ViewManager& viewManager) override;
    PELQ::ViewBuffUI& LoadBuffUI(PELQ::ViewBuff& buff) override;
    void UnLoadBuffUI(std::int64_t guid) override;
    PELQ::ViewHeroUI& AddHeroUI(PELQ::ViewHero& hero) override;
    void DeleteHeroUI(PELQ::ViewHero& hero) override;
    void PostLog(std::string entry) override;
    void StartSkill(PELQ::ViewOneSkill& skill) override;
    void EndSkill(PELQ::ViewOneSkill& skill) override;
    void TriggerBuff(PELQ::ViewOneBuff& buff) override;
    void EndBattleCopy() override;
    void BeginBattleCopy() override { Note("BeginBattleCopy"); }
    void BeginCopyResult(const std::vector<PELQ::Drop>& drops) override;
    void ShowBattlePage() override { Note("ShowBattlePage"); }
    void ShowExportProp(const PELQ::BattleLogicExportProp& d, int order) override;

    /// The calls whose text starts with `prefix`, each "time text".
    std::vector<std::string> Calls(const std::string& prefix = "") const;
    /// The log entries, without their colour tags.
    std::vector<std::string> Logs() const;
    PELQ::ViewHeroUI& Widget(bool attack, int pos) const;
    PELQ::MainBattleSkillAnimCtrl& anim() const { return *anim_; }

    std::vector<std::string> calls;
    std::vector<std::string> logs;
    std::vector<PELQ::Drop> lastDrops;
    /// Shows only the secret-realm area, so that the chapter area stays stopped.
    bool onlyMiJing = false;
    /// Set to abandon the fight from inside the page's first value change.
    std::function<void()> onShowExportProp;

private:
    void Note(const std::string& text);

    PELQ::ViewManager* area_ = nullptr;
    PELQ::MainBattleSkillAnimCtrl* anim_ = nullptr;
    engine::Scene& scene_;
    engine::GameObject* root_ = nullptr;
    std::vector<engine::GameObject*> slots_[2];
    std::map<std::int64_t, engine::GameObject*> buffs_;
};

/// Loads the world of ViewFixture into the current tables.
void LoadWorldTables();
/// The begin-game answer of the world's player.
pb::SCBeginGame WorldBeginGame();

/// A small world on the real tables: the player's hero "hero-1" with the skill "slash", the monster "wolf" with
/// "bite", which poisons; the toad "e-toad", whose croak stuns the first enemy and whose spit poisons all of them and
/// steals life; a normal chapter 101 of copies 10101, 10102 and its boss 10199, a tower chapter 201 of three floors
/// and the toad's pond 50101 in a trial chapter. The player, 7, stands in chapter 101 with hero-1 in slot 0. The engine
/// runs on the packed content, so that the widgets and effects are the real templates.
class ViewFixture : public ::testing::Test {
protected:
    engine::Application& App() { return *app; }
    engine::Scene& Scene() { return app->GetScene(); }
    void Step(int frames = 1) { app->Step(frames); }

    ViewFixture();
    ~ViewFixture() override;

    pb::SCBeginGame BeginGame() const;
    void StartPlayer(const pb::SCBeginGame& answer);
    void StartPlayer() { StartPlayer(BeginGame()); }
    /// Steps the area by `seconds` of frame time in frames of 0.1 s, stepping the engine alongside.
    void Run(PELQ::ViewManager& area, double seconds);
    PELQ::ViewState State(const PELQ::ViewManager& area) const;

    LogCapture log;
    base::Clock clock;
    RecordingRenderer renderer;
    FakeTextEngine text;
    engine::PackedAssetStore assets = engine::PackedAssetStore::BuiltIn();
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Templates> templates;
    std::unique_ptr<PELQ::EngineResources> store;
    std::unique_ptr<PELQ::AssetLoaderManager> loader;
    FakeChannel channel;
    FixedClock serverClock;
    std::unique_ptr<RecordingPage> page;
};

}  // namespace test
