#include "tools/lint/Balance.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicExport.h"
#include "battle/sim/BattleLogicSkill.h"
#include "battle/view/RequestCopy.h"
#include "battle/view/ViewManager.h"
#include "battle/view/ViewResultState.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/SkillTables.h"
#include "login/SettingNewPlayer.h"
#include "model/CSMessageType.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "model/HttpChannel.h"
#include "model/UpdateData.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/GameServer.h"
#include "server/TableRules.h"

namespace PELQ {

namespace {

/// The calendar at every run's first moment.
base::DateTime RunStart() {
    return {2024, 3, 5, 8, 0, 0};
}

// The battle area's search before an idle fight lasts one to five seconds; the run takes the mean.
constexpr double kIdleSearchSeconds = 3.0;
// The result stays this long before the next search.
constexpr double kResultSeconds = 0.3;
const std::string kMainHero = "hero-1";

/// The seconds that the battle area takes to play a record back, as it schedules the record: the actions of a
/// round one after another, half a second more in a round with buff actions, and a second after the last.
double PlaybackSeconds(const BattleLogicExport& record) {
    double begin = 0;
    for (const BattleLogicOneRoundExport& round : record.roundExports) {
        bool hasBuffAction = false;
        for (const auto& action : round.skillExports) hasBuffAction = hasBuffAction || action.buff != nullptr;
        double t = hasBuffAction ? begin + 0.5 : begin;
        for (const auto& action : round.skillExports) {
            if (!action.skill) continue;
            const auto& row = action.skill->modelData();
            t += static_cast<double>(static_cast<float>(row.before_time) + static_cast<float>(row.skill_time)) + 0.3;
        }
        begin = t;
    }
    return begin + 1.0;
}

}  // namespace

/// The local server of the run, called in this process, and the game channel that the player model sends through:
/// each request is framed under the login's session, posted to the server's entry point and answered at once.
class BalanceServer final : public HttpChannel {
public:
    explicit BalanceServer(const std::filesystem::path& assets) : rules_(assets) {
        // The seeds of fights and drops come from the local calendar.
        setenv("TZ", "UTC", 1);
        tzset();
        base::Clock::Default().Stop();
    }
    ~BalanceServer() override { HttpChannel::PlugGame(nullptr); }
    BalanceServer(const BalanceServer&) = delete;
    BalanceServer& operator=(const BalanceServer&) = delete;

    /// A fresh server and calendar, and a new account on it, logged in: the begin-game answer.
    pb::SCBeginGame Enter(const std::string& account) {
        server_.reset();
        base::Clock::Default().SetUtcNow(RunStart());
        folder_ = std::make_unique<base::TemporaryFolder>();
        server_ = std::make_unique<GameServer>(GameServerOptions{folder_->Path(), 0, std::nullopt}, rules_,
                                               base::Clock::Default());
        pb::CSCheckVersion check;
        check.set_appversion(14);
        check.set_funversion(5);
        Ask<pb::SCCheckVersion>(OpDefine::CSCheckVersion, check);
        pb::CSLogin login;
        login.set_platformuid("android");
        login.set_authcode(account);
        login.set_zoneid(1);
        const auto loggedIn = Ask<pb::SCLogin>(OpDefine::CSLogin, login);
        PacketBundle::m_sAccountLoginKey = loggedIn.accountkey();
        PacketBundle::m_nServerID = loggedIn.zoneid();
        pb::CSBeginGame begin;
        begin.set_accountuid(loggedIn.instaccount().id());
        auto game = Ask<pb::SCBeginGame>(OpDefine::CSBeginGame, begin);
        PacketBundle::m_lPlayerID = game.instplayer().id();
        PacketBundle::m_sPlayerKey = game.playerkey();
        HttpChannel::PlugGame(this);
        return game;
    }

    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool /*mask*/) override {
        if (pending_) return false;
        pending_ = std::make_unique<Pending>(Pending{opcode, std::move(message), std::move(handler)});
        return true;
    }
    bool sending() const override { return pending_ != nullptr; }

    /// Answers the request in flight; throws when there is none or the server refuses it.
    void Deliver() {
        if (!pending_) throw std::runtime_error("the player model sent nothing");
        const std::unique_ptr<Pending> request = std::move(pending_);
        bool refused = false;
        const Packet packet = Post(request->opcode, *request->message, refused);
        request->handler(packet, !refused);
        if (refused) throw std::runtime_error("the server refused a request: " + Refusal(packet));
    }

private:
    struct Pending {
        int opcode;
        std::shared_ptr<google::protobuf::MessageLite> message;
        HttpHandler handler;
    };

    Packet Post(int opcode, const google::protobuf::MessageLite& message, bool& refused) {
        Bytes frame;
        PacketBundle::ToMsg(opcode, message, frame);
        const EntryReply reply = server_->Entry().Post(server_->Settings().clearance, frame);
        int replyOpcode = 0;
        std::shared_ptr<google::protobuf::MessageLite> body;
        if (reply.status != 200 || !PacketBundle::ToObject(reply.body, replyOpcode, body) || !body) {
            throw std::runtime_error("the server gave no reply frame to opcode " + std::to_string(opcode));
        }
        refused = replyOpcode == OpDefine::ErrorMessage;
        return Packet(replyOpcode, std::move(body));
    }

    template <class Reply>
    Reply Ask(int opcode, const google::protobuf::MessageLite& message) {
        bool refused = false;
        const Packet packet = Post(opcode, message, refused);
        if (refused)
            throw std::runtime_error("the server refused opcode " + std::to_string(opcode) + ": " + Refusal(packet));
        return dynamic_cast<const Reply&>(*packet.kBody);
    }

    static std::string Refusal(const Packet& packet) {
        const auto* error = dynamic_cast<const pb::ErrorMessage*>(packet.kBody.get());
        return error ? "[" + error->code() + "] " + error->msg() : "?";
    }

    TableRules rules_;
    std::unique_ptr<base::TemporaryFolder> folder_;
    std::unique_ptr<GameServer> server_;
    std::unique_ptr<Pending> pending_;
};

namespace {

/// One new player on the run's server, played through the model as the screens and the battle area play it.
class NewPlayer {
public:
    NewPlayer(BalanceServer& server, const std::string& account, int attributeId) : server_(server) {
        GrowFun::Release();
        GrowFun::Ins().InitInstData(server.Enter(account));
        Register(attributeId);
    }
    ~NewPlayer() { GrowFun::Release(); }
    NewPlayer(const NewPlayer&) = delete;
    NewPlayer& operator=(const NewPlayer&) = delete;

    GrowFullPlayer& Self() const { return GrowFun::Ins().growFullPlayer(); }
    int HeroLevel() const { return Self().GetGrowHero(kMainHero)->instHero.level(); }

    /// Fights the copy as the battle area does, syncs a win as its result does, and lets the time pass that the area
    /// takes to show it. True for a win.
    bool Fight(const DictChapterCopyModel& copy, double& now) {
        RequestCopy request(copy.id);
        const std::unique_ptr<BattleLogicExport> record = ViewManager::CreateBattleData(request);
        const auto chapter = request.chapterData();
        const double shown =
            (request.IsNormalNormal() ? kIdleSearchSeconds : 0) + PlaybackSeconds(*record) + kResultSeconds;
        const double seconds = shown / (chapter->time_scale > 0 ? chapter->time_scale : 1);
        now += seconds;
        base::Clock::Default().Advance(base::FromSeconds(seconds));
        if (record->isWin) SyncWin(request, record->logic().battleInput.attackHeroIds());
        return record->isWin;
    }

    /// The lowest level at which the main hero alone beats the copy, with one fight a level; 0 when none does.
    int LowestWinningLevel(const DictChapterCopyModel& copy) {
        GrowHero& hero = *Self().GetGrowHero(kMainHero);
        const pb::PBInstHero kept = hero.instHero;
        int found = 0;
        for (int level = 1; level <= GrowFun::maxHeroLevel && !found; ++level) {
            pb::PBInstHero record = kept;
            record.set_level(level);
            hero.Update(record);
            if (ViewManager::CreateBattleData(RequestCopy(copy.id))->isWin) found = level;
        }
        hero.Update(kept);
        return found;
    }

private:
    /// What the new player's page sends: the name, the main hero alone in the lineup and the first choices.
    void Register(int attributeId) {
        constexpr int kFirstChoice = 0;
        const auto request =
            SettingNewPlayer::NewPlayerRequest(kMainHero, "试剑人", attributeId, kFirstChoice, kFirstChoice);
        Push(request, CSMessageType::register_new_player);
        GrowFun::Ins().FreshHeroDictData();
    }

    /// The result's sync of a won copy of a normal chapter, as the battle area's result step writes it.
    void SyncWin(const RequestCopy& request, const std::vector<std::string>& heroIds) {
        UpdateData rewards = ViewResultState::WinRewards(request, heroIds);
        Push(ViewResultState::WinSync(request, rewards), CSMessageType::Normal);
    }

    void Push(std::shared_ptr<pb::CSSyncInstData> request, CSMessageType type) {
        bool answered = false;
        if (!GrowNet::PushSyncInstData(
                std::move(request), type, [&answered](bool success) { answered = success; }, false)) {
            throw std::runtime_error("the player model could not send its sync");
        }
        server_.Deliver();
        if (!answered) throw std::runtime_error("a sync was not answered");
    }

    BalanceServer& server_;
};

}  // namespace

BalanceRun::BalanceRun(const std::filesystem::path& assets) : server_(std::make_unique<BalanceServer>(assets)) {}

BalanceRun::~BalanceRun() = default;

BalanceRun::Player BalanceRun::Play(int attributeId, double seconds) {
    NewPlayer player(*server_, fmt::format("balance-{}", ++accounts_), attributeId);
    Player run;
    const DictDataManager& tables = DictDataManager::Instance();
    if (const auto* row = tables.dictPlayerSelectHeroAttribute->GetModel(attributeId).Get()) run.attribute = row->name;
    double now = 0;
    // Which idle copy comes next, as the battle area walks a chapter: on in order after a win, back to the first
    // after a loss, and a random ordinary copy once the walk reaches the boss.
    int index = 0;
    const auto idleFight = [&](DictChapterCopy::RowSpan copies, Chapter& chapter) {
        const int count = static_cast<int>(copies.size());
        if (!(index >= 0 && index < count - 1)) index = GrowFun::Ins().randomUtil.Range(0, count - 1);
        const auto& copy = *copies[static_cast<std::size_t>(index)];
        ++chapter.idleFights;
        ++run.fights;
        if (player.Fight(copy, now)) {
            index = copy.order;
            return true;
        }
        index = 0;
        ++chapter.idleLost;
        ++run.lost;
        return false;
    };
    while (now < seconds) {
        const auto* chapter = player.Self().GetCurrentChapterModel();
        const auto copies = player.Self().CurrentChapterCopyModels();
        if (!chapter || copies.size() < 2) break;
        Chapter passed{chapter->id};
        // The player watches the walk through the ordinary copies, then challenges the boss.
        index = 0;
        while (now < seconds && index < static_cast<int>(copies.size()) - 1 && idleFight(copies, passed)) {
        }
        bool won = false;
        while (now < seconds) {
            ++passed.bossFights;
            ++run.fights;
            won = player.Fight(*copies.back(), now);
            if (won) break;
            ++run.lost;
            const int level = player.HeroLevel();
            if (level >= GrowFun::maxHeroLevel) break;
            // Back to the idle fights until the next level.
            while (now < seconds && player.HeroLevel() == level) idleFight(copies, passed);
        }
        if (!won) break;
        passed.passedAt = now;
        passed.heroLevel = player.HeroLevel();
        run.passed.push_back(passed);
    }
    run.seconds = now;
    run.heroLevel = player.HeroLevel();
    run.playerLevel = player.Self().playerLev();
    for (const auto* chapter : tables.dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::normal)) {
        const auto copies = tables.dictChapterCopy->GetModels(chapter->id);
        run.bossLevels.push_back(copies.empty() ? 0 : player.LowestWinningLevel(*copies.back()));
    }
    return run;
}

std::vector<BalanceRun::Player> BalanceRun::PlayEveryChoice(double seconds) {
    std::vector<Player> players;
    const auto* choices = DictDataManager::Instance().dictPlayerSelectHeroAttribute->getList();
    if (!choices) return players;
    for (const auto* choice : *choices) players.push_back(Play(choice->id, seconds));
    return players;
}

std::string BalanceRun::Text(const std::vector<Player>& players) {
    std::string text;
    for (const Player& p : players) {
        text +=
            fmt::format("main hero {}: {} fights of {:.0f} s on average, {} lost; hero level {}, player level {}\n",
                        p.attribute, p.fights, p.fights ? p.seconds / p.fights : 0, p.lost, p.heroLevel, p.playerLevel);
        text += "  chapter  passed at  hero level  idle fights  of them lost  boss fights\n";
        for (const Chapter& c : p.passed) {
            text += fmt::format("  {:>7}  {:>7.0f} s  {:>10}  {:>11}  {:>12}  {:>11}\n", c.id, c.passedAt, c.heroLevel,
                                c.idleFights, c.idleLost, c.bossFights);
        }
        text += "  lowest level of the hero alone that beats each boss:";
        for (std::size_t i = 0; i < p.bossLevels.size(); ++i)
            text += fmt::format(" {}:{}", i + 1, p.bossLevels[i] ? std::to_string(p.bossLevels[i]) : "-");
        text += "\n";
    }
    return text;
}

}  // namespace PELQ
