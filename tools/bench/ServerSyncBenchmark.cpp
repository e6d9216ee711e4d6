// How long the local server takes to answer one state sync of the load-test robots' kind (the coin, the player record,
// a new piece and a new goods stack), stored and committed, for players who own more and more records. The answer
// must take as long for a player with tens of thousands of records as for a new one. The store lives in the
// temporary folder: TMPDIR=/dev/shm leaves the disk's syncs out of the figures.

#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/GameServer.h"
#include "server/ServerRules.h"

namespace PELQ {
namespace {

/// The least tables on which a player can log in and sync: a few props, one chapter, one shop, no skills.
class BenchRules : public ServerRules {
public:
    int TableScrambleKey() const override { return 1; }
    std::vector<std::string> PropIds() const override { return {"coin", "ruby", "exp", "player_login_count"}; }
    std::vector<std::string> ChapterIds() const override { return {"1"}; }
    bool ResetsOrderDaily(std::string_view) const override { return false; }
    std::vector<int> ShopTypes() const override { return {1}; }
    std::vector<std::string> StartingTaskGroups() const override { return {"main_1"}; }
    bool IsDailyTaskGroup(std::string_view) const override { return false; }
    int FirstRealm() const override { return 1; }
    int FirstYueliLevel() const override { return 1; }
    int FirstChapter() const override { return 1; }
    bool IsHero(std::string_view) const override { return false; }
    std::vector<std::string> HeroSkills(std::string_view) const override { return {}; }
    std::vector<std::string> EquipSkills(std::string_view) const override { return {}; }
    std::vector<std::string> PlayableHeroes() const override { return {}; }
    std::string GoodName(std::string_view goodId) const override { return std::string(goodId); }
    std::string PropName(std::string_view propId) const override { return std::string(propId); }
    bool IsRechargeItem(std::string_view) const override { return false; }
    std::vector<SectBossRow> SectBosses() const override { return {}; }
    std::vector<SectBossDamageReward> SectBossDamageRewards() const override { return {}; }
    std::vector<SectBossRankReward> SectBossRankRewards() const override { return {}; }
    SectBossPrices SectBossPrice() const override { return {}; }
    int SectBossFightsToBuy(std::int64_t) const override { return 0; }
    bool IsSect(std::int64_t) const override { return false; }
    std::vector<SectBossRankReward> PvpRankRewards() const override { return {}; }
};

/// A server on a fresh folder with one logged-in player, whose requests go straight to the entry point. The frames
/// carry the process-wide session keys, which this one player holds.
class World {
public:
    World() : server_(GameServerOptions{folder_.Path()}, rules_, base::Clock::Default()) {
        pb::CSLogin login;
        login.set_authcode("bench");
        login.set_zoneid(1);
        const auto loggedIn = Send<pb::SCLogin>(OpDefine::CSLogin, login);
        PacketBundle::m_sAccountLoginKey = loggedIn.accountkey();
        PacketBundle::m_nServerID = loggedIn.zoneid();
        pb::CSBeginGame begin;
        begin.set_accountuid(loggedIn.instaccount().id());
        const auto game = Send<pb::SCBeginGame>(OpDefine::CSBeginGame, begin);
        PacketBundle::m_lPlayerID = game.instplayer().id();
        PacketBundle::m_sPlayerKey = game.playerkey();
        player_ = game.instplayer();
        for (const auto& prop : game.instplayerprops()) {
            if (prop.propid() == "coin") coin_ = prop;
        }
    }

    /// Gives the player `count` more pieces and as many goods stacks, in syncs of the most records that one takes.
    void Own(int count) {
        const int perSync = server_.Settings().maxListEntries / 2;
        for (int made = 0; made < count; made += perSync) {
            pb::CSSyncInstData grant;
            for (int i = made; i < std::min(count, made + perSync); ++i) {
                grant.add_addequips("owned-" + std::to_string(i));
                auto* good = grant.add_addgoods();
                good->set_goodid("owned-" + std::to_string(i));
                good->set_num(1);
            }
            Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, grant);
        }
        // A player who owns this much wrote it long ago: the log is folded back into the file before the timing
        // starts, instead of being folded while it runs.
        server_.Store().Db().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    /// One sync as a robot sends it, built from the answers so far.
    void RobotSync() {
        pb::CSSyncInstData sync;
        auto* coin = sync.add_updateinstplayerprops();
        *coin = coin_;
        coin->set_totalcount(coin_.totalcount() + 1);
        *sync.mutable_updateinstplayer() = player_;
        sync.add_addequips("equipID" + std::to_string(next_));
        auto* good = sync.add_addgoods();
        good->set_goodid("goodId" + std::to_string(next_++));
        good->set_num(999);
        const auto answer = Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, sync);
        if (answer.updateinstplayerprops_size() != 1 || answer.addinstequips_size() != 1) {
            throw std::runtime_error("the sync was answered without its records");
        }
        coin_ = answer.updateinstplayerprops(0);
        player_ = answer.updateinstplayer();
    }

private:
    template <class Reply>
    Reply Send(int opcode, const google::protobuf::MessageLite& request) {
        Bytes frame;
        PacketBundle::ToMsg(opcode, request, frame);
        const auto reply = server_.Entry().Post(server_.Settings().clearance, frame);
        int replyOpcode = 0;
        std::shared_ptr<google::protobuf::MessageLite> body;
        if (reply.status != 200 || !PacketBundle::ToObject(reply.body, replyOpcode, body) || !body) {
            throw std::runtime_error("no reply frame");
        }
        if (replyOpcode == OpDefine::ErrorMessage) {
            throw std::runtime_error("refused: " + dynamic_cast<const pb::ErrorMessage&>(*body).msg());
        }
        return dynamic_cast<const Reply&>(*body);
    }

    base::TemporaryFolder folder_;
    BenchRules rules_;
    GameServer server_;
    pb::PBInstPlayer player_;
    pb::PBInstPlayerProp coin_;
    int next_ = 0;
};

void RobotSyncOfAnOwner(benchmark::State& state) {
    World world;
    world.Own(static_cast<int>(state.range(0)));
    for (auto _ : state) world.RobotSync();
    state.counters["owned"] = static_cast<double>(2 * state.range(0));
}

}  // namespace

BENCHMARK(RobotSyncOfAnOwner)->Arg(0)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace PELQ
