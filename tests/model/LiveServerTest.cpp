// The player model against the real local server over loopback, on the game's packed tables, through the network
// manager's game channel and server clock that the model uses by default.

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
namespace {

/// The network manager's game channel, counting the requests it accepts.
class CountingChannel final : public HttpChannel {
public:
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override {
        const bool accepted = network.SendHttp(opcode, std::move(message), std::move(handler), mask);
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
        ADD_FAILURE() << "error box: " << content;
    }
};

struct WebPump : engine::FramePump {
    explicit WebPump(engine::WebClient& web) : web(web) {}
    void Pump() override { web.Poll(); }
    engine::WebClient& web;
};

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
        server = std::make_unique<GameServer>(GameServerOptions{folder.Path(), 0, std::nullopt}, rules, serverClock);
        NetManager::ResetZoneUrl(server->Start());
    }

    void Frame() {
        Step();
        NetManager::Instance().NetTick(0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    template <class Condition>
    bool FramesUntil(Condition done) {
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
        ServerTimerTool::CorrectTime(loggedIn.servertimenow());
        PacketBundle::m_sAccountLoginKey = loggedIn.accountkey();
        PacketBundle::m_nServerID = loggedIn.zoneid();
        auto begin = std::make_shared<pb::CSBeginGame>();
        begin->set_accountuid(loggedIn.instaccount().id());
        const auto game = Ask<pb::SCBeginGame>(OpDefine::CSBeginGame, begin);
        PacketBundle::m_lPlayerID = game.instplayer().id();
        PacketBundle::m_sPlayerKey = game.playerkey();
        GrowFun::Release();
        GrowFun::Ins().InitInstData(game);
        return GrowFun::Ins().growFullPlayer();
    }

    /// Gives the new player its main hero, as the first-hero choice does.
    void ChooseFirstHero() {
        const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
        auto request = std::make_shared<pb::CSSyncInstData>();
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
        bool operator==(const Holdings&) const = default;
    };
    static Holdings Hold(const GrowFullPlayer& player) {
        auto count = [&player](const char* good) {
            const auto stack = player.GetGrowGood(good);
            return stack ? stack->instGood.goodnum() : 0;
        };
        const auto hero = DictDataManager::Instance().dictHeroHero->GetModel("hero-1");
        return {player.coin(),
                player.playerLev(),
                player.exp(),
                count("1"),
                count("6"),
                count(hero->star_up_good_id.c_str()),
                player.GetGrowNum("equip", "", "equip-1")};
    }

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

TEST_F(LiveServerTest, OneDeltaIsOneRequestThatIsAnnouncedOpensAModuleAndOutlivesANewLogin) {
    Enter();
    ChooseFirstHero();
    UpdateData first;
    first.AddGood("6", 1);
    bool held = false;
    GrowNet::PushSyncInstData(
        first.ToNetData(), CSMessageType::Normal, [&held](bool success) { held = success; }, true);
    ASSERT_TRUE(FramesUntil([&held] { return held; }));
    const Holdings before = Hold(GrowFun::Ins().growFullPlayer());
    ASSERT_EQ(before.level, 1);
    ASSERT_EQ(before.exp, 0);
    int announced = 0;
    NotificationCenter::Default().AddObserver(
        this, [&announced](const Notification&) { ++announced; }, MessageID::UpdatePlayerData);
    unlock.checks.clear();
    const int requestsBefore = channel.accepted();

    UpdateData delta;
    delta.AddPlayerPropVal("coin", 500);
    delta.AddGood("1", 2);
    delta.AddGood("6", 3);
    delta.AddEquip("equip-1", 1);
    delta.AddHero("hero-1", 1);
    // The first two levels take 100 and 282.
    delta.AddPlayerExp(100 + 282 + 5);
    bool done = false;
    ASSERT_TRUE(GrowNet::PushSyncInstData(
        delta.ToNetData(), CSMessageType::Normal, [&done](bool success) { done = success; }, true));
    ASSERT_TRUE(FramesUntil([&done] { return done; }));

    EXPECT_EQ(channel.accepted() - requestsBefore, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(unlock.checks, ::testing::ElementsAre(std::pair(1, 3)));
    const Holdings after = Hold(GrowFun::Ins().growFullPlayer());
    EXPECT_EQ(after.coin, before.coin + 500);
    EXPECT_EQ(after.level, 3);
    EXPECT_EQ(after.exp, 5);
    EXPECT_EQ(after.potions, before.potions + 2);
    EXPECT_EQ(after.flowers, before.flowers + 3);
    EXPECT_EQ(after.shards, before.shards + 10) << "a hero held already comes as shards";
    EXPECT_EQ(after.pieces, before.pieces + 1);
    NotificationCenter::Default().RemoveObserver(this);

    EXPECT_EQ(Hold(Enter()), after) << "the server kept what the answer showed";
}

TEST_F(LiveServerTest, TheResenderWaitsOutADownServerWithoutTouchingTheModelAndSucceedsOnceOnRecovery) {
    Enter();
    ChooseFirstHero();
    const std::int64_t coin = GrowFun::Ins().growFullPlayer().coin();
    const std::string zone = server->BaseAddress();
    // Nothing listens on port 1: every attempt fails as it would while the server is down.
    NetManager::ResetZoneUrl("http://127.0.0.1:1/");
    UpdateData reward;
    reward.AddPlayerPropVal("coin", 10);
    int successes = 0;
    std::vector<double> attempts;
    GrowMsgMustSuccessCtrl ctrl;
    ctrl.StartSend(
        Scene(), [&successes] { ++successes; },
        [&] {
            attempts.push_back(App().GetTime().RealSeconds());
            return reward.ToNetData();
        });
    const double start = App().GetTime().RealSeconds();
    while (App().GetTime().RealSeconds() - start < 13) Frame();
    ASSERT_GE(attempts.size(), 6U);
    const std::vector<double> waits{0.5, 1, 2, 4, 5};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_NEAR(attempts[i + 1] - attempts[i], waits[i], 0.1) << testing::PrintToString(attempts);
    }
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), coin) << "failed attempts change nothing";
    EXPECT_EQ(successes, 0);

    NetManager::ResetZoneUrl(zone);
    ASSERT_TRUE(FramesUntil([&successes] { return successes > 0; }));
    for (int frame = 0; frame < 30 * 12; ++frame) Frame();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), coin + 10);
    EXPECT_FALSE(ctrl.sending());
}

TEST_F(LiveServerTest, WearingMovingGemmingAndDismantlingChangeAttributesAsTheRowsSayAndOthersSeeTheSame) {
    Enter();
    ChooseFirstHero();
    UpdateData gifts;
    gifts.AddHero("hero-2", 1);
    gifts.AddEquip("equip-1", 1);
    gifts.AddEquip("equip-2", 1);
    gifts.AddGood("31", 1);
    Sync(gifts.ToNetData());
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const std::int64_t self = player.instPlayer().id();
    const auto first = player.GetGrowHero("hero-1");
    const auto second = player.GetGrowHero("hero-2");
    ASSERT_TRUE(first && second);
    const double firstBare = first->attack();
    const double secondBare = second->attack();
    auto piece = [&player](const char* equipId) {
        const auto* list = player.GetGrowEquips(equipId);
        return list && !list->empty() ? list->front() : nullptr;
    };
    const auto sword = piece("equip-1");
    const auto blade = piece("equip-2");
    ASSERT_TRUE(sword && blade);
    ASSERT_EQ(sword->instEquip.level(), 1);
    ASSERT_EQ(blade->instEquip.starlev(), 1);
    auto wear = [this](const GrowHero& hero, int pos, const std::shared_ptr<GrowEquip>& equip) {
        bool done = false;
        hero.EquipEquipments({{pos, false, equip}}, [&done] { done = true; });
        ASSERT_TRUE(FramesUntil([&done] { return done; }));
    };

    // equip-1 at level 1 and star 1 gives its row's phy_attack of 40; equip-2 gives 61.
    wear(*first, 0, sword);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare + 40);
    wear(*second, 0, sword);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare) << "the piece moved away";
    EXPECT_DOUBLE_EQ(second->attack(), secondBare + 40);
    EXPECT_EQ(first->equipGEs[0], nullptr);
    wear(*first, 0, blade);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare + 61);

    // A first-grade red jade adds its ability's 12.
    UpdateData gem;
    gem.AddGood("31", -1);
    auto gemming = gem.ToNetData();
    pb::PBInstEquip gemmed = PBConvert::DeepCopy(blade->instEquip);
    gemmed.set_baoshigoods("0=31,1=,2=,");
    *gemming->add_updateinstequips() = gemmed;
    Sync(gemming, CSMessageType::equip_insert_baoshi);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare + 61 + 12);
    EXPECT_DOUBLE_EQ(player.GetGrowEquipByUid(blade->instEquip.id())->attack(), 61 + 12);
    ASSERT_NE(player.GetGrowGood("31"), nullptr);
    EXPECT_EQ(player.GetGrowGood("31")->instGood.goodnum(), 0) << "the gem left the bag";

    // Dismantling gives the row's 84 equipment value and 1261 coin, and the gem back.
    const std::int64_t coin = player.coin();
    const std::int64_t equipValue = player.equip_val();
    UpdateData dismantled = player.GetGrowEquipByUid(blade->instEquip.id())->Cost();
    auto dismantling = dismantled.ToNetData();
    dismantling->add_deleteequips(blade->instEquip.id());
    Sync(dismantling, CSMessageType::cost_equip);
    EXPECT_EQ(player.GetGrowEquipByUid(blade->instEquip.id()), nullptr);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare);
    EXPECT_EQ(first->equipGEs[0], nullptr);
    EXPECT_EQ(player.coin(), coin + 1261);
    EXPECT_EQ(player.equip_val(), equipValue + 84);
    EXPECT_EQ(player.GetGrowGood("31")->instGood.goodnum(), 1);

    Enter("踏雪客");
    bool fetched = false;
    NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(self, [&fetched](std::int64_t) { fetched = true; });
    ASSERT_TRUE(FramesUntil([&fetched] { return fetched; }));
    const GrowFullPlayer& other = **GrowFun::Ins().players.Find(self);
    EXPECT_DOUBLE_EQ(other.GetGrowHero("hero-1")->attack(), firstBare);
    EXPECT_DOUBLE_EQ(other.GetGrowHero("hero-2")->attack(), secondBare + 40);
    ASSERT_NE(other.GetGrowHero("hero-2")->equipGEs[0], nullptr);
    EXPECT_EQ(other.GetGrowHero("hero-2")->equipGEs[0]->instEquip.id(), sword->instEquip.id());
}

TEST_F(LiveServerTest, AcrossMidnightAndAMonthsEndCountersAndDailyTasksResetWhileTotalsStay) {
    // The server counts days on its local calendar; the test sets that calendar.
    auto setLocal = [this](base::DateTime local) {
        serverClock.SetUtcNow(local - (serverClock.LocalNow() - serverClock.UtcNow()));
    };
    setLocal(base::DateTime(2024, 3, 30, 22, 0, 0));
    Enter();
    ChooseFirstHero();
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    std::shared_ptr<GrowTask> daily;
    for (const auto& [group, task] : player.tasks) {
        if (task->modelData() && task->modelData()->task_type == "day") daily = task;
    }
    ASSERT_NE(daily, nullptr) << "a new player has daily tasks";
    const std::string dailyGroup = daily->instTask.taskgroup();
    const std::int64_t logins = player.GetGrowPropByPropEnum("player_login_count")->totalCount();

    auto signAndWorkOnTheTask = [this, &dailyGroup] {
        const GrowFullPlayer& current = GrowFun::Ins().growFullPlayer();
        UpdateData delta;
        delta.AddPlayerPropCount("sign_count", 1);
        auto request = delta.ToNetData();
        pb::PBInstTask progressed = PBConvert::DeepCopy(current.tasks.At(dailyGroup)->instTask);
        // A daily chain has one task; its reward claimed, it waits for the next day.
        progressed.set_state(2);
        *request->add_updateinsttasks() = progressed;
        Sync(request);
    };
    auto dayData = [this] {
        GrowFun::Ins().SyncEvetyDayData(Ask<pb::SCUpdateEveryDayData>(OpDefine::CSUpdateEveryDayData,
                                                                      std::make_shared<pb::CSUpdateEveryDayData>()));
    };
    struct Counts {
        std::int64_t today, month, total;
        int taskOrder, taskState;
        bool operator==(const Counts&) const = default;
    };
    // A new login replaces the model, so every look starts from the facade.
    auto counts = [&dailyGroup] {
        const GrowFullPlayer& current = GrowFun::Ins().growFullPlayer();
        const GrowPlayerProp* sign = current.GetGrowPropByPropEnum("sign_count");
        const pb::PBInstTask& task = current.tasks.At(dailyGroup)->instTask;
        return Counts{sign->dayliCount(), sign->monthCount(), sign->totalCount(), task.taskorder(), task.state()};
    };

    signAndWorkOnTheTask();
    ASSERT_EQ(counts(), (Counts{1, 1, 1, 0, 2}));
    setLocal(base::DateTime(2024, 3, 30, 23, 59, 0));
    dayData();
    EXPECT_EQ(counts(), (Counts{1, 1, 1, 0, 2})) << "the same day changes nothing";

    setLocal(base::DateTime(2024, 3, 31, 0, 0, 30));
    dayData();
    EXPECT_EQ(counts(), (Counts{0, 1, 1, 0, 0})) << "after midnight";
    signAndWorkOnTheTask();
    EXPECT_EQ(counts(), (Counts{1, 2, 2, 0, 2}));

    setLocal(base::DateTime(2024, 4, 1, 0, 0, 30));
    dayData();
    EXPECT_EQ(counts(), (Counts{0, 0, 2, 0, 0})) << "after the month's end";
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum("player_login_count")->totalCount(), logins + 2);

    Enter();
    EXPECT_EQ(counts(), (Counts{0, 0, 2, 0, 0})) << "the server kept the change";
}

TEST_F(LiveServerTest, ASeclusionItsCaveGainsAndASectChoreThatPayOnePropAllArrive) {
    Enter();
    ChooseFirstHero();
    // Sitting in the cave pays experience, as lecturing in the sect does; sitting costs 200 cultivation.
    auto learn = std::make_shared<pb::CSSyncInstData>();
    GrowNet::SetPlayerStringPropVal(*learn, "dongfu_had_canwu_ids", "#dazuo-1");
    GrowNet::AddPlayerPropCount(*learn, "xiuwei_val", 1000);
    Sync(learn);
    GrowFun& fun = GrowFun::Ins();
    const auto prop = [](const char* key) { return GrowFun::Ins().growFullPlayer().GetLongPropValByPropEnum(key); };
    const std::int64_t yueli = prop("yueli_val");
    const std::int64_t xiuwei = prop("xiuwei_val");

    bool chore = false;
    NetMenpaiUtil::FreshShiwuId("shiwu-3", [&chore](const std::string&) { chore = true; });
    ASSERT_TRUE(FramesUntil([&chore] { return chore; }));
    bool started = false;
    fun.dongfuTip.StartBiguanNew("dazuo", "dazuo-1", [&started] { started = true; });
    ASSERT_TRUE(FramesUntil([&started] { return started; }));
    EXPECT_EQ(prop("xiuwei_val"), xiuwei - 200);
    GrowDataTickUtil& gains = fun.growDataTickUtil;
    ASSERT_TRUE(gains.tickCheck);
    ASSERT_TRUE(gains.menpaishiwu_tickCheck);
    EXPECT_EQ(gains.autoGetProp, "yueli_val");
    EXPECT_EQ(gains.menpaishiwu_autoGetProp, "yueli_val");

    // A minute online: six cave ticks and one chore tick, pushed every ten seconds.
    float accrued = 0;
    for (int push = 0; push < 6; ++push) {
        gains.Tick(10);
        accrued += gains.autoGetVal;
        ASSERT_TRUE(FramesUntil([] { return !HttpChannel::Game().sending(); }));
    }
    accrued += gains.menpaishiwu_autoGetVal;
    EXPECT_EQ(gains.updateServerMenpaishiwuDateVal, static_cast<int>(gains.menpaishiwu_autoGetVal));
    const float pushed = accrued - gains.autoAddXiuwei_val - gains.autoAddMenpaishiwu_val;
    EXPECT_NEAR(pushed, std::round(pushed), 1e-3);
    EXPECT_GT(pushed, 28 + 6 * 4 - 1) << "a minute of chore and cave gains";
    EXPECT_EQ(prop("yueli_val"), yueli + std::lround(pushed));

    // A year in the cave's dream passes, and the seclusion ends.
    auto year = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*year, "dongfu_player_rumeng_year", 1);
    Sync(year);
    const GrowFullPlayer& player = fun.growFullPlayer();
    const std::int64_t days = player.xiuzhenDays() - player.growDongfu->biguanStartTime;
    ASSERT_GE(days, 365);
    bool ended = false;
    fun.dongfuTip.EndBiguanOld([&ended] { ended = true; });
    ASSERT_TRUE(FramesUntil([&ended] { return ended; }));
    const std::int64_t expected = yueli + std::lround(pushed) + days * 1825 / 365;
    EXPECT_EQ(prop("yueli_val"), expected);
    EXPECT_FALSE(fun.growDataTickUtil.tickCheck) << "the cave gain stops with the seclusion";
    EXPECT_TRUE(fun.growDataTickUtil.menpaishiwu_tickCheck) << "the chore goes on";

    Enter();
    EXPECT_EQ(prop("yueli_val"), expected) << "the server holds all three";
    EXPECT_FALSE(GrowFun::Ins().growFullPlayer().growDongfu->Running());
}

TEST_F(LiveServerTest, EveryConditionKindReadsItsProgressFromWhatTheServerHolds) {
    Enter();
    ChooseFirstHero();
    // Every kind that the task rows can name, each moved by a different amount, so that a kind reading the wrong
    // record shows.
    struct Case {
        ConditionModel model;
        std::int64_t gain;
    };
    auto kind = [](const char* taskType, const char* classId, const char* propId, const char* objId = "") {
        return ConditionModel("", taskType, classId, propId, objId, 0);
    };
    std::vector<Case> cases{
        {ConditionModel("normal_custom_count", "", "good", "", "1", 0), 4},
        {ConditionModel("normal_custom_count", "", "player", "xiuwei_val", "", 0), 2000},
        {ConditionModel("normal_custom_count", "", "hero", "", "hero-3", 0), 1},
        {kind("main", "player", "level"), 1},
        {kind("main", "player", "jingjie_level"), 1},
        {kind("main", "player", "jingjie_level_state"), 1},
        {kind("main", "player", "yueli_level"), 1},
        {kind("main", "player", "hero_count"), 1},
        {kind("main", "player", "girl_count"), 1},
        {kind("main", "player", "equip_count"), 2},
        {kind("main", "chapter", "pass", "1"), 3},
        {kind("day", "chapter", "pass", "1"), 2},
        {kind("main", "chapter", "order", "1"), 5},
        {kind("day", "chapter", "order", "1"), 4},
        {kind("day", "recharge", "yueka_dead_line"), 10},
        {kind("main", "recharge", "yueka_remaind_count"), 10},
    };
    // The counter kinds, by the prop that each one counts.
    const std::vector<std::tuple<const char*, const char*, const char*>> counters{
        {"player", "login_everyday", "player_login_count"},
        {"player", "zhaomu_count", "player_zhaomu_count"},
        {"player", "share", "player_share_count"},
        {"player", "shuangxiu_count", "shuangxiu_count"},
        {"player", "send_flower_count", "send_flower_count"},
        {"player", "kill_enemy_count", "kill_enmey_count"},
        {"player", "resolve_equip_count", "resolve_equip_count"},
        {"player", "resolve_girl_count", "resolve_girl_count"},
        {"player", "resolve_hero_count", "resolve_hero_count"},
        {"player", "resolve_equip_chip_count", "resolve_equip_chip_count"},
        {"player", "resolve_girl_chip_count", "resolve_girl_chip_count"},
        {"player", "resolve_hero_chip_count", "resolve_hero_chip_count"},
        {"player", "build_equip_count", "build_equip_count"},
        {"player", "quetion_ok_count", "question_ok_count"},
        {"player", "quetion_count", "question_index"},
        {"hero", "level_up", "hero_level_up_count"},
        {"hero", "star_up", "hero_star_up_count"},
        {"hero", "skill_up", "hero_skill_up_count"},
        {"equip", "level_up", "equip_level_up_count"},
        {"copy_count", "normal_copy_count", "normal_copy_count"},
        {"copy_count", "tianyuan_copy_count", "tianyuan_copy_count"},
        {"shop", "shop_fresh_count", "shop_fresh_count"},
        {"menpai", "zongmenfuli_count", "zongmenfuli_count"},
    };
    int count = 1;
    std::vector<std::pair<const char*, int>> added;
    for (const auto& [classId, propId, counted] : counters) {
        cases.push_back({kind("main", classId, propId), count});
        cases.push_back({kind("day", classId, propId), count});
        added.emplace_back(counted, count++);
    }
    // Dismantling a piece counts under the equipment class too.
    cases.push_back({kind("main", "equip", "resolve"), 7});

    auto progress = [](const ConditionModel& model) {
        auto condition = BaseCheckCondition::GetConditonObject(model);
        condition->CheckCondition();
        return condition->progressNum;
    };
    std::vector<std::int64_t> before;
    for (const Case& c : cases) before.push_back(progress(c.model));

    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    UpdateData delta;
    delta.AddGood("1", 4);
    delta.AddPlayerPropVal("xiuwei_val", 2000);
    delta.AddHero("hero-3", 1);
    delta.AddHero("girl-1", 1);
    delta.AddEquip("equip-1", 2);
    delta.AddPlayerExp(100);
    for (const auto& [prop, amount] : added) delta.AddPlayerPropCount(prop, amount);
    auto request = delta.ToNetData();
    pb::PBInstPlayer record =
        request->has_updateinstplayer() ? request->updateinstplayer() : PBConvert::DeepCopy(player.instPlayer());
    record.set_jingjielev(record.jingjielev() + 1);
    record.set_yuelilev(record.yuelilev() + 1);
    *request->mutable_updateinstplayer() = record;
    pb::PBInstChapter chapter = PBConvert::DeepCopy(player.GetGrowChapter("1")->instChapter);
    chapter.set_battlepassnum(chapter.battlepassnum() + 3);
    chapter.set_battlenum(chapter.battlenum() + 2);
    chapter.set_maxorder(chapter.maxorder() + 5);
    chapter.set_copyorder(chapter.copyorder() + 4);
    *request->add_updateinstchapters() = chapter;
    const std::int64_t today =
        std::chrono::duration_cast<std::chrono::days>(ServerClock::Current().CurrentTime() - base::DateTime()).count();
    GrowNet::SetPlayerLongPropVal(*request, "yueka_dead_day", today + 10);
    Sync(request);
    Enter();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConditionModel& model = cases[i].model;
        EXPECT_EQ(progress(model) - before[i], cases[i].gain)
            << model.task_type << " " << model.class_id << " " << model.prop_id << " " << model.obj_id;
    }
    EXPECT_TRUE(BaseCheckCondition::GetConditonObject(kind("", "player", "login_time", "0,24"))->CheckCondition());
    EXPECT_FALSE(BaseCheckCondition::GetConditonObject(kind("", "player", "login_time", "0"))->CheckCondition());

    log.Clear();
    for (const auto* row : *DictDataManager::Instance().dictRewardTask->getList()) {
        BaseCheckCondition::GetConditonObject(row->id)->CheckCondition();
    }
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty()) << "every task row names a kind that the client knows";
}

TEST_F(LiveServerTest, EachSpecialFightIsRefusedAtItsLimitWithItsTextAndOtherwiseRecordedAndQueued) {
    Enter();
    ChooseFirstHero();
    PopMessageBoard::Plug(&board);
    BattleQueue::Plug(&queue);
    const auto& copies = *DictDataManager::Instance().dictChapterCopy;
    const auto& chapters = *DictDataManager::Instance().dictChapterChapter;
    // One bought world-boss fight raises that limit by one.
    auto bought = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*bought, "world_boss_buy_count", 1);
    Sync(bought);
    ASSERT_EQ(GrowFun::Ins().growFullPlayer().growSimplePlayer->world_boss_buy_count(), 1);

    struct Case {
        const char* name;
        const char* chapter;
        int battleNum;
        int copyOrder;
        std::function<void()> start;
        const char* refusal;  // null when the fight goes ahead
        const char* queued;
        int heldBattleNum;
    };
    // The trial floor has one copy and the companion collection three; the others allow the row's count of fights.
    auto trial = [&] { NetBattleUtil::StartShiLianBattle(*copies.GetModel("1013001")); };
    auto heroes = [&] { NetBattleUtil::StartHeroCollectionBattle(*copies.GetModel("1006002")); };
    auto companions = [&] { NetBattleUtil::StartGirlCollectionBattle(*copies.GetModel("1009003")); };
    auto boss = [&] { NetBattleUtil::StartWorldBossBattle(*chapters.GetModel("1011"), "1011001"); };
    auto tianyuan = [&] { NetBattleUtil::StartTianyuanBattle(*chapters.GetModel("1001")); };
    const std::vector<Case> cases{
        {"trial floor cleared", "1013", 0, 10, trial, "已经通关，请重置后挑战", nullptr, 0},
        {"trial floor", "1013", 0, 0, trial, nullptr, "1013001", 0},
        {"hero collection spent", "1006", 5, 0, heroes, "次数不足", nullptr, 5},
        {"hero collection", "1006", 4, 0, heroes, nullptr, "1006002", 5},
        {"companions cleared", "1009", 0, 3, companions, "已经通关，请重置后挑战", nullptr, 0},
        {"companions", "1009", 1, 2, companions, nullptr, "1009003", 1},
        {"world boss spent with the bought fight", "1011", 4, 0, boss, "次数不足", nullptr, 4},
        {"world boss on the bought fight", "1011", 3, 0, boss, nullptr, "1011001", 4},
        {"tianyuan spent", "1001", 3, 0, tianyuan, "次数不足", nullptr, 3},
        {"tianyuan", "1001", 2, 0, tianyuan, nullptr, "1001001", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto setUp = std::make_shared<pb::CSSyncInstData>();
        pb::PBInstChapter chapter =
            PBConvert::DeepCopy(GrowFun::Ins().growFullPlayer().GetGrowChapter(c.chapter)->instChapter);
        chapter.set_battlenum(c.battleNum);
        chapter.set_copyorder(c.copyOrder);
        *setUp->add_updateinstchapters() = chapter;
        Sync(setUp);
        board.lines.clear();
        queue.queued.clear();
        const int requests = channel.accepted();
        c.start();
        if (c.refusal) {
            EXPECT_THAT(board.lines, ::testing::ElementsAre(c.refusal));
            EXPECT_EQ(channel.accepted(), requests) << "a refused fight sends nothing";
        } else {
            ASSERT_TRUE(FramesUntil([this] { return !queue.queued.empty(); }));
            EXPECT_THAT(queue.queued, ::testing::ElementsAre(c.queued));
            EXPECT_TRUE(board.lines.empty());
        }
        EXPECT_EQ(GrowFun::Ins().growFullPlayer().GetGrowChapter(c.chapter)->instChapter.battlenum(), c.heldBattleNum);
    }
    const GrowFullPlayer& player = Enter();
    EXPECT_EQ(player.GetGrowChapter("1001")->instChapter.battlenum(), 3) << "the server holds the fights";
    for (const char* counter :
         {"shilian_copy_count", "hero_collection_copy_count", "girl_collection_copy_count", "tianyuan_copy_count"}) {
        EXPECT_EQ(player.GetGrowPropByPropEnum(counter)->totalCount(), 1) << counter;
    }
}

}  // namespace
}  // namespace PELQ::test
