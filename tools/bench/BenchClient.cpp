#include "tools/bench/BenchClient.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "base/Files.h"
#include "base/Strings.h"
#include "battle/StageMainManager.h"
#include "battle/view/RequestCopy.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewManager.h"
#include "engine/frame/Application.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSimplePlayer.h"
#include "model/requests/NetSocialUtil.h"
#include "net/NetManager.h"
#include "server/Database.h"
#include "server/PropRules.h"
#include "server/ServerSettings.h"

namespace bench {

namespace {

constexpr double kWebWaitSeconds = 5;

// The first day of a new player, as the journey plays it: agreement, notice, setup, home.
constexpr std::string_view kFirstDay = R"(allow-error 2dui_cangbaoshi
allow-error server time
allow-error request products result
until /UIRoot/MainRoot/LoginPage/loginAgreeItem/btn
tap /UIRoot/MainRoot/LoginPage/loginAgreeItem/toggle
tap /UIRoot/MainRoot/LoginPage/loginAgreeItem/btn
until /UIRoot/Platform/WebPage/bk/closeBtn
tap /UIRoot/Platform/WebPage/bk/closeBtn
tap /UIRoot/MainRoot/LoginPage/childLogin/mBtnEnter
until 创建角色
tap 随机
tap 踏入仙途
tap 确定
until /UIRoot/MainRoot/MainPage
wait 5
)";

// A player that has been here before.
constexpr std::string_view kReturn = R"(allow-error 2dui_cangbaoshi
allow-error server time
allow-error request products result
until /UIRoot/Platform/WebPage/bk/closeBtn
tap /UIRoot/Platform/WebPage/bk/closeBtn
tap /UIRoot/MainRoot/LoginPage/childLogin/mBtnEnter
until /UIRoot/MainRoot/MainPage
wait 5
tap 战斗
wait 2
)";

/// The copy that stands for a fight on the ladder.
constexpr std::string_view kLadderCopy = "2002001";
/// The sect that the player belongs to, and the rank held in it.
constexpr std::int64_t kSect = 1;
constexpr std::int64_t kSectRank = 1;

/// Sets the total of a player prop, as the counter rule moves it.
void SetProp(PELQ::GameStore& store, std::int64_t player, std::int64_t change, std::string_view id,
             std::int64_t total) {
    if (auto prop = store.FindByKey<pb::PBInstPlayerProp>(player, id)) {
        PELQ::AddPropCount(*prop, total - prop->totalcount());
        store.Update(player, *prop, change);
        return;
    }
    pb::PBInstPlayerProp prop;
    prop.set_propid(std::string(id));
    PELQ::AddPropCount(prop, total);
    store.Insert(player, prop, change);
}

}  // namespace

BenchClient::BenchClient(FrameTap::TextureListener* mirror, ServerPlace place, WindowPlace window)
    : clock_(base::Clock::Default()), place_(place), assets_(engine::PackedAssetStore::BuiltIn()) {
    clock_.Stop();
    // A server in this process reads the tables that the client loads too; one of its own loads its own.
    if (place_ == ServerPlace::ThisProcess) rules_ = std::make_unique<PELQ::TableRules>(base::AssetFolder());
    StartServer();
    window_ = engine::Window::Open({.width = kWidth, .height = kHeight, .headless = window == WindowPlace::OffScreen});
    tap_ = std::make_unique<FrameTap>(window_->GetRenderer());
    tap_->SetListener(mirror);
    fonts_ = engine::FreeTypeTextEngine::Open();
    client_ = MakeClient();
}

BenchClient::~BenchClient() {
    client_.reset();
    StopServer();
}

void BenchClient::StartServer() {
    // The tutorial is off, as in the journeys: the bench's player plays on by itself.
    const std::filesystem::path settings = serverFolder_.Path() / "server.conf";
    if (!std::filesystem::exists(settings)) {
        PELQ::ServerSettings::LoadOrCreate(settings);
        std::string text;
        for (const std::string& line : base::Split(base::ReadFile(settings).value_or(""), "\n")) {
            if (!base::Trim(line).starts_with("open_guide")) text += line + "\n";
        }
        base::WriteFileAtomically(settings, text + "open_guide = no\n");
    }
    if (place_ == ServerPlace::OwnProcess) {
        serverProcess_ = std::make_unique<ServerProcess>(serverFolder_.Path());
        address_ = serverProcess_->Address();
    } else {
        server_ = std::make_unique<PELQ::GameServer>(
            PELQ::GameServerOptions{.dataFolder = serverFolder_.Path(), .port = 0, .clearance = std::nullopt}, *rules_,
            clock_);
        address_ = server_->Start();
    }
    if (!address_.ends_with('/')) address_ += '/';
}

void BenchClient::StopServer() {
    serverProcess_.reset();
    if (server_) server_->Stop();
    server_.reset();
}

template <class Use>
auto BenchClient::WithStore(Use use) {
    if (server_) return use(server_->Store());
    // Beside a server of its own process the store is opened only for the moment: a connection kept open would hold
    // its page cache in this process, which is the client's.
    PELQ::GameStore store(serverFolder_.Path() / "game.db");
    return use(store);
}

std::vector<std::pair<int, std::int64_t>> BenchClient::LadderTop() {
    if (server_) return server_->Store().LadderBetween(1, 2);
    // A bare connection, read and closed at once: the store's own would start its log folder's thread in this
    // process, and a thread's heap stays in the figure after the thread has gone.
    PELQ::Database db(serverFolder_.Path() / "game.db");
    std::vector<std::pair<int, std::int64_t>> ranks;
    auto& s = db.Prepare("SELECT rank, player FROM ladder WHERE rank BETWEEN 1 AND 2 ORDER BY rank").Bind();
    while (s.Step()) ranks.emplace_back(static_cast<int>(s.Int(0)), s.Int(1));
    return ranks;
}

std::unique_ptr<PELQ::GameClient> BenchClient::MakeClient() {
    auto client = std::make_unique<PELQ::GameClient>(
        PELQ::ClientDevices{window_.get(), tap_.get(), fonts_.get(), &assets_, &clock_},
        PELQ::ClientOptions{
            .profile = profile_.Path(), .server = address_, .audioDriver = "dummy", .webWaitSeconds = kWebWaitSeconds});
    client->App().Step();
    return client;
}

engine::Application& BenchClient::Restart() {
    client_.reset();
    client_ = MakeClient();
    return client_->App();
}

void BenchClient::MoveCalendar(double seconds) {
    clock_.ShiftCalendar(base::FromSeconds(seconds));
}

void BenchClient::SetNet(NetFault) {
    throw std::runtime_error("the bench has no network faults");
}

void BenchClient::Drive(std::string_view script) {
    std::ostringstream out;
    engine::DriveScript driver(App(), this, out);
    const engine::DriveResult result = driver.Run(script, "bench");
    if (!result.ok) {
        throw std::runtime_error("the bench's script failed at line " + std::to_string(result.line) + ": " +
                                 result.message + "\n" + out.str());
    }
}

void BenchClient::ReachHome() {
    Drive(kFirstDay);
}

std::int64_t BenchClient::PlayerId() {
    if (playerId_) return *playerId_;
    playerId_ = WithStore([](PELQ::GameStore& store) {
        for (const std::int64_t id : store.PlayerIds()) {
            const auto player = store.FindPlayer(id);
            if (player && player->record.robot() == 0) return id;
        }
        throw std::runtime_error("the server has no player");
    });
    return *playerId_;
}

void BenchClient::FieldSixHeroes() {
    // The heroes come from the server's reading of the tables: the server's own in this process, otherwise read here
    // for the moment. Then the client goes, so that no request of its own meets the store on another thread.
    std::optional<PELQ::TableRules> ownRules;
    const PELQ::TableRules& rules = rules_ ? *rules_ : ownRules.emplace(base::AssetFolder());
    std::vector<std::pair<std::string, std::vector<std::string>>> heroes;
    for (const std::string& heroId : rules.PlayableHeroes()) heroes.emplace_back(heroId, rules.HeroSkills(heroId));
    client_.reset();
    const std::int64_t player = PlayerId();
    // A server of its own process stops meanwhile, so that the store has no other writer.
    if (place_ == ServerPlace::OwnProcess) StopServer();
    WithStore([&](PELQ::GameStore& store) {
        PELQ::Transaction transaction(store.Db());
        auto row = *store.FindPlayer(player);
        std::vector<std::string> lineup;
        for (const auto& hero : store.All<pb::PBInstHero>(player)) lineup.push_back(hero.heroid());
        const auto change = store.NewChange(player, clock_.UtcNow().UnixMillis());
        for (const auto& [heroId, skills] : heroes) {
            if (lineup.size() >= 6) break;
            if (std::find(lineup.begin(), lineup.end(), heroId) != lineup.end()) continue;
            pb::PBInstHero hero;
            hero.set_heroid(heroId);
            hero.set_level(30);
            hero.set_starlev(3);
            store.Insert(player, hero, change);
            for (const std::string& skillId : skills) {
                pb::PBInstSkill skill;
                skill.set_skillid(skillId);
                skill.set_herouid(hero.id());
                skill.set_level(5);
                store.Insert(player, skill, change);
            }
            lineup.push_back(heroId);
        }
        if (lineup.size() < 6) throw std::runtime_error("the tables have fewer than six heroes");
        // The sect's pages ask the server about the player's sect, and it refuses a player of none with an error box
        // that would stay over every page measured after them.
        SetProp(store, player, change, "menpai_id", kSect);
        SetProp(store, player, change, "menpai_diwei", kSectRank);
        std::string formation;
        for (const std::string& heroId : lineup) formation += heroId + "&";
        row.record.set_heroarray(formation);
        store.SavePlayer(row.record);
        transaction.Commit();
    });
    if (!serverProcess_ && !server_) StartServer();
    client_ = MakeClient();
    Drive(kReturn);
}

void BenchClient::StartSixAgainstSix() {
    // The player climbs the ladder by winning: the opponent is the strongest other than the player.
    const std::int64_t player = PlayerId();
    const auto strongest = LadderTop();
    const auto other =
        std::find_if(strongest.begin(), strongest.end(), [&](const auto& rank) { return rank.second != player; });
    if (other == strongest.end()) throw std::runtime_error("the ladder has nobody but the player");
    const std::int64_t opponent = other->second;
    // The server answers in real time, however fast the stepped clock runs: on a busy machine that takes a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The game channel takes one request at a time and drops another sent meanwhile, such as the last fight's result
    // still on its way: the opponent is asked for once the channel is free.
    PELQ::HTTPManager& channel = PELQ::NetManager::Instance().httpManager();
    while (channel.sending() && std::chrono::steady_clock::now() < deadline) App().Step();
    const auto loaded = std::make_shared<bool>(false);
    PELQ::NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(opponent, [loaded](std::int64_t) { *loaded = true; });
    while (!*loaded && std::chrono::steady_clock::now() < deadline) App().Step();
    if (!*loaded) throw std::runtime_error("the opponent did not load");
    PELQ::ViewManager& area = PELQ::StageMainManager::Current()->normalManager();
    area.ForceExitNormalBattle();
    area.Insert(std::make_shared<PELQ::RequestCopy>(std::string(kLadderCopy), opponent));
    for (int i = 0; !Fighting() && (i < 900 || std::chrono::steady_clock::now() < deadline); ++i) App().Step();
    if (!Fighting()) throw std::runtime_error("the fight against six did not start");
}

bool BenchClient::Fighting() const {
    const PELQ::StageMainManager* stage = PELQ::StageMainManager::Current();
    return stage && stage->normalManager().controller().CurrStateType() == PELQ::ViewState::Battling;
}

}  // namespace bench
