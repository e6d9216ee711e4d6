/*
 * Runs the player model against a real GameServer over loopback. The constructor binds the
 * network, sets the server's clock to a fixed instant, starts the server, loads the packed tables
 * and plugs the game channel. A test can then log in with Enter, take the first hero with
 * ChooseFirstHero and send more with Sync or Ask. These helpers send a request and then step
 * frames through FramesUntil, since a reply is handled only while frames run.
 */
#pragma once

#include <chrono>
#include <thread>
#include <tuple>

#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "app/time/RunCoroutine.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/TableFileSource.h"
#include "data/TaskTable.h"
#include "engine/frame/Application.h"
#include "engine/web/WebClient.h"
#include "model/GrowChapter.h"
#include "model/GrowDataTickUtil.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowDongfu.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowMsgMustSuccessCtrl.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowTask.h"
#include "model/NetGameChannel.h"
#include "model/Seams.h"
#include "model/ServerClock.h"
#include "model/UpdateData.h"
#include "model/conditions/BaseCheckCondition.h"
#include "model/requests/NetBattleUtil.h"
#include "model/requests/NetMenpaiUtil.h"
#include "model/requests/NetSocialUtil.h"
#include "net/NetEngine.h"
#include "net/NetManager.h"
#include "net/NetScreen.h"
#include "net/ServerTimerTool.h"
#include "protocol/OpDefine.h"
#include "protocol/PBConvert.h"
#include "protocol/PacketBundle.h"
#include "server/GameServer.h"
#include "server/TableRules.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/model/RecordingSeams.h"

namespace PELQ::test {

/// The network manager's game channel, counting the requests it accepts.
class CountingChannel final : public HttpChannel {
public:
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override {
        const bool accepted = network.SendHttp(opcode, std::move(message), std::move(handler), mask);
        // A request the network refuses is not counted; an accepted one counts at once, whether or
        // not it is answered later.
        if (accepted) ++accepted_;
        return accepted;
    }
    bool sending() const override { return network.sending(); }
    int accepted() const { return accepted_; }

private:
    NetGameChannel network;
    int accepted_ = 0;
};

class RecordingUnlock final : public ModuleUnlockCheck {
public:
    void CheckModuleOpen(int beforeLev, int afterLev) override { checks.emplace_back(beforeLev, afterLev); }
    std::vector<std::pair<int, int>> checks;
};

/// The wait mask and the error box, kept off screen; a test fails on an error box.
class QuietScreen final : public NetScreen {
public:
    void CreateNetMask() override {}
    void ClearNetMask() override {}
    void CreatNetError(std::string_view /*buttonText*/, std::string_view content,
                       std::function<void(bool)> /*callback*/) override {
        // ADD_FAILURE marks the test as failed but lets it run on. The callback is dropped, so the
        // box is never answered.
        ADD_FAILURE() << "error box: " << content;
    }
};

// Polls the web client once per pump and keeps only a reference to it, so the client must outlive
// it.
struct WebPump : engine::FramePump {
    explicit WebPump(engine::WebClient& web) : web(web) {}
    void Pump() override { web.Poll(); }
    engine::WebClient& web;
};

/// The player model against the real local server over loopback, on the game's packed tables, through the network
/// manager's game channel and server clock that the model uses by default.
class LiveServerTest : public ::test::EngineFixture {
protected:
    LiveServerTest() : rules(base::AssetFolder()) {
        App().AddPump(pump);
        NetEngine::Bind(&web, &Scene(), &clock);
        NetManager::screen = &screen;
        serverClock.Stop();
        serverClock.SetUtcNow(base::DateTime(2024, 3, 5, 4, 0, 0));
        OpenServer();
        DictDataManager::Release();
        GrowFun::Release();
        FolderTableSource source(base::AssetFolder());
        DictDataManager::Instance().Init("Dict", nullptr, source);
        HttpChannel::PlugGame(&channel);
        ModuleUnlockCheck::Plug(&unlock);
    }
    ~LiveServerTest() override {
        // The plugged pointers lead to members, so they are taken back before those members are
        // destroyed. The constructor does not plug a message board or a battle queue; clearing
        // them covers a test that did. The server goes last, after the network manager that talks
        // to it is released.
        HttpChannel::PlugGame(nullptr);
        ModuleUnlockCheck::Plug(nullptr);
        PopMessageBoard::Plug(nullptr);
        BattleQueue::Plug(nullptr);
        RunCoroutine::Release();
        GrowFun::Release();
        DictDataManager::Release();
        NotificationCenter::Release();
        NetManager::Release();
        NetEngine::Bind(nullptr, nullptr, nullptr);
        NetManager::screen = nullptr;
        App().RemovePump(pump);
        server.reset();
    }

    void OpenServer() {
        // When called again within a test, the new server is constructed on the same folder before
        // the assignment destroys the old one, and its address replaces the former one.
        server = std::make_unique<GameServer>(GameServerOptions{folder.Path(), 0, std::nullopt}, rules, serverClock);
        NetManager::ResetZoneUrl(server->Start());
    }

    void Frame() {
        Step();
        // The network manager is ticked after the application's step, so a reply polled in that
        // step can be handled in the same frame. The short sleep leaves time for the server.
        NetManager::Instance().NetTick(0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    template <class Condition>
    bool FramesUntil(Condition done) {
        // Real time from the steady clock, so the game's clocks do not affect it. The condition is
        // checked first: if it already holds, no frame is run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }

    /// Sends one request on the game channel and gives its reply.
    template <class Reply>
    Reply Ask(int opcode, std::shared_ptr<google::protobuf::MessageLite> request) {
        // Stays empty until a successful answer, so a failed one looks like no answer and ends
        // with the deadline. The caller then gets a default Reply beside a recorded failure and
        // runs on.
        std::optional<Reply> reply;
        const bool accepted = HttpChannel::Game().SendHttp(
            opcode, std::move(request),
            [&reply](const Packet& packet, bool success) {
                if (success) reply = packet.Body<Reply>();
            },
            false);
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(FramesUntil([&reply] { return reply.has_value(); })) << "no answer to " << opcode;
        return reply.value_or(Reply());
    }

    /// Logs the account in as the login flow does and builds the own player from the begin-game answer.
    GrowFullPlayer& Enter(const char* account = "云游子") {
        auto check = std::make_shared<pb::CSCheckVersion>();
        check->set_appversion(14);
        check->set_funversion(5);
        Ask<pb::SCCheckVersion>(OpDefine::CSCheckVersion, check);
        auto login = std::make_shared<pb::CSLogin>();
        login->set_platformuid("android");
        login->set_authcode(account);
        login->set_zoneid(1);
        const auto loggedIn = Ask<pb::SCLogin>(OpDefine::CSLogin, login);
        // Each step feeds the next: the login answer corrects the time and gives the key and
        // server id, which are set before the begin-game request goes out, and that answer gives
        // the player's id and key for later requests.
        ServerTimerTool::CorrectTime(loggedIn.servertimenow());
        PacketBundle::m_sAccountLoginKey = loggedIn.accountkey();
        PacketBundle::m_nServerID = loggedIn.zoneid();
        auto begin = std::make_shared<pb::CSBeginGame>();
        begin->set_accountuid(loggedIn.instaccount().id());
        const auto game = Ask<pb::SCBeginGame>(OpDefine::CSBeginGame, begin);
        PacketBundle::m_lPlayerID = game.instplayer().id();
        PacketBundle::m_sPlayerKey = game.playerkey();
        // Drops the former player, so a reference returned by an earlier Enter must not be used
        // after this.
        GrowFun::Release();
        GrowFun::Ins().InitInstData(game);
        return GrowFun::Ins().growFullPlayer();
    }

    /// Gives the new player its main hero, as the first-hero choice does.
    void ChooseFirstHero() {
        const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
        auto request = std::make_shared<pb::CSSyncInstData>();
        // The change is made on a copy; the own player gets its main hero only through the sync.
        pb::PBInstPlayer record = PBConvert::DeepCopy(player.instPlayer());
        record.set_mainheroid("hero-1");
        record.set_heroarray("hero-1&&&&&");
        *request->mutable_updateinstplayer() = record;
        request->add_addheros("hero-1");
        bool done = false;
        GrowNet::PushSyncInstData(
            request, CSMessageType::login_select_first_hero, [&done](bool success) { done = success; }, true);
        ASSERT_TRUE(FramesUntil([&done] { return done; }));
        ASSERT_NE(GrowFun::Ins().growFullPlayer().mainHero(), nullptr);
    }

    /// Sends one request through the sync layer and waits for its answer to be applied.
    void Sync(std::shared_ptr<pb::CSSyncInstData> request, CSMessageType type = CSMessageType::Normal) {
        // done takes the success flag, so a failed sync shows up as the 20-second deadline. A
        // failed ASSERT leaves only this helper, not the calling test.
        bool done = false;
        ASSERT_TRUE(GrowNet::PushSyncInstData(
            std::move(request), type, [&done](bool success) { done = success; }, true));
        ASSERT_TRUE(FramesUntil([&done] { return done; }));
    }

    /// What a test compares before and after a new login.
    struct Holdings {
        std::int64_t coin;
        int level;
        std::int32_t exp;
        int potions;
        int flowers;
        int shards;
        std::int64_t pieces;
        // The defaulted comparison covers each field, so one added later is compared without
        // further change.
        bool operator==(const Holdings&) const = default;
    };
    static Holdings Hold(const GrowFullPlayer& player) {
        auto count = [&player](const char* good) {
            const auto stack = player.GetGrowGood(good);
            return stack ? stack->instGood.goodnum() : 0;
        };
        // The good counted as shards is named by the hero's table row. A good the player has no
        // stack of counts as 0.
        const auto hero = DictDataManager::Instance().dictHeroHero->GetModel("hero-1");
        return {player.coin(),
                player.playerLev(),
                player.exp(),
                count("1"),
                count("6"),
                count(hero->star_up_good_id.c_str()),
                player.GetGrowNum("equip", "", "equip-1")};
    }

    // folder, serverClock and rules are declared before server, which is built from them, and web
    // before the pump that refers to it; members are destroyed in reverse order.
    base::TemporaryFolder folder;
    base::Clock serverClock;
    TableRules rules;
    std::unique_ptr<GameServer> server;
    engine::WebClient web;
    WebPump pump{web};
    QuietScreen screen;
    CountingChannel channel;
    RecordingUnlock unlock;
    RecordingBoard board;
    RecordingQueue queue;
};

}  // namespace PELQ::test
