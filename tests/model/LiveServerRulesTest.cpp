// What the game's rules make of the records the real local server keeps: pieces' attributes, the cave and the
// sect's gains, the conditions' progress and the special fights' limits.

#include "tests/model/LiveServerFixture.h"

namespace PELQ::test {
namespace {

// Attack is compared with each hero's bare value taken at the start, so the numbers checked are
// purely what the pieces and the gem add. The second half logs in as another player and reads the
// same heroes from the server's copy.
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
    // Kept now because the login near the end changes who growFullPlayer() is; the id is then the
    // one way back to this player.
    const std::int64_t self = player.instPlayer().id();
    const auto first = player.GetGrowHero("hero-1");
    const auto second = player.GetGrowHero("hero-2");
    ASSERT_TRUE(first && second);
    const double firstBare = first->attack();
    const double secondBare = second->attack();
    // Takes the first piece held of a row, or null when the player has none of it. The caller
    // asserts the result before using it.
    auto piece = [&player](const char* equipId) {
        const auto* list = player.GetGrowEquips(equipId);
        return list && !list->empty() ? list->front() : nullptr;
    };
    const auto sword = piece("equip-1");
    const auto blade = piece("equip-2");
    ASSERT_TRUE(sword && blade);
    // The 40 and 61 expected below belong to these starting values, so a piece that arrived
    // stronger stops the test here rather than failing in the sums.
    ASSERT_EQ(sword->instEquip.level(), 1);
    ASSERT_EQ(blade->instEquip.starlev(), 1);
    // Puts one piece into one slot and runs frames until the answer has come. The callback writes
    // to a local of this lambda, so the wait must end before the lambda returns.
    auto wear = [this](const GrowHero& hero, int pos, const std::shared_ptr<GrowEquip>& equip) {
        bool done = false;
        hero.EquipEquipments({{pos, false, equip}}, [&done] { done = true; });
        ASSERT_TRUE(FramesUntil([&done] { return done; }));
    };

    // equip-1 at level 1 and star 1 gives its row's phy_attack of 40; equip-2 gives 61.
    wear(*first, 0, sword);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare + 40);
    // Nothing takes the sword off the first hero beforehand. Wearing it elsewhere must by itself
    // empty slot 0 there, or one piece would count for two heroes.
    wear(*second, 0, sword);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare) << "the piece moved away";
    EXPECT_DOUBLE_EQ(second->attack(), secondBare + 40);
    EXPECT_EQ(first->equipGEs[0], nullptr);
    wear(*first, 0, blade);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare + 61);

    // A first-grade red jade adds its ability's 12.
    UpdateData gem;
    // The gem leaves the bag in the same request that puts it into the piece, so the server takes
    // both changes together.
    gem.AddGood("31", -1);
    auto gemming = gem.ToNetData();
    // The edit goes into a deep copy: changing the held record itself would show the gem in the
    // model before the server had answered.
    pb::PBInstEquip gemmed = PBConvert::DeepCopy(blade->instEquip);
    // Each entry is a slot and the good in it: slot 0 takes good 31, while slots 1 and 2 stay
    // empty.
    gemmed.set_baoshigoods("0=31,1=,2=,");
    *gemming->add_updateinstequips() = gemmed;
    Sync(gemming, CSMessageType::equip_insert_baoshi);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare + 61 + 12);
    // The piece is looked up again by its id, so the check reads what the model holds after the
    // sync. Alone it gives 61 + 12 = 73, the same as its share in the hero's attack.
    EXPECT_DOUBLE_EQ(player.GetGrowEquipByUid(blade->instEquip.id())->attack(), 61 + 12);
    // A good that is used up keeps its record with a count of 0, so the lookup still finds it.
    ASSERT_NE(player.GetGrowGood("31"), nullptr);
    EXPECT_EQ(player.GetGrowGood("31")->instGood.goodnum(), 0) << "the gem left the bag";

    // Dismantling gives the row's 84 equipment value and 1261 coin, and the gem back.
    const std::int64_t coin = player.coin();
    const std::int64_t equipValue = player.equip_val();
    // Cost() has to be asked while the model still holds the piece, since after the sync the
    // lookup gives null. It carries what the player gets back; the deletion itself is added to the
    // request separately.
    UpdateData dismantled = player.GetGrowEquipByUid(blade->instEquip.id())->Cost();
    auto dismantling = dismantled.ToNetData();
    dismantling->add_deleteequips(blade->instEquip.id());
    Sync(dismantling, CSMessageType::cost_equip);
    // The local shared pointer keeps the dismantled piece alive, so its id can still be read once
    // the model has let go of it.
    EXPECT_EQ(player.GetGrowEquipByUid(blade->instEquip.id()), nullptr);
    EXPECT_DOUBLE_EQ(first->attack(), firstBare);
    EXPECT_EQ(first->equipGEs[0], nullptr);
    EXPECT_EQ(player.coin(), coin + 1261);
    EXPECT_EQ(player.equip_val(), equipValue + 84);
    // The gem's count has gone from 1 to 0 on setting it and back to 1 here.
    EXPECT_EQ(player.GetGrowGood("31")->instGood.goodnum(), 1);

    // From here the model belongs to the second player, so the first one's records must come
    // through players. The sword's shared pointer stays usable for comparing ids.
    Enter("踏雪客");
    bool fetched = false;
    NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(self, [&fetched](std::int64_t) { fetched = true; });
    ASSERT_TRUE(FramesUntil([&fetched] { return fetched; }));
    // The fetch files the other player under his id. It must have finished before this line, which
    // dereferences the found entry without a check.
    const GrowFullPlayer& other = **GrowFun::Ins().players.Find(self);
    EXPECT_DOUBLE_EQ(other.GetGrowHero("hero-1")->attack(), firstBare);
    EXPECT_DOUBLE_EQ(other.GetGrowHero("hero-2")->attack(), secondBare + 40);
    ASSERT_NE(other.GetGrowHero("hero-2")->equipGEs[0], nullptr);
    EXPECT_EQ(other.GetGrowHero("hero-2")->equipGEs[0]->instEquip.id(), sword->instEquip.id());
}

// Three sources pay into yueli_val: the cave's ticks, the sect chore's ticks and the payment at
// the end of the seclusion. The test works out each share from the client's own figures and
// compares the sum, first in the model and then after a new login.
TEST_F(LiveServerTest, ASeclusionItsCaveGainsAndASectChoreThatPayOnePropAllArrive) {
    Enter();
    ChooseFirstHero();
    // Sitting in the cave pays experience, as lecturing in the sect does; sitting costs 200 cultivation.
    auto learn = std::make_shared<pb::CSSyncInstData>();
    // The id listed here is the one that StartBiguanNew is given below, and the 1000 covers its
    // cost of 200.
    GrowNet::SetPlayerStringPropVal(*learn, "dongfu_had_canwu_ids", "#dazuo-1");
    GrowNet::AddPlayerPropCount(*learn, "xiuwei_val", 1000);
    Sync(learn);
    GrowFun& fun = GrowFun::Ins();
    // Goes through the facade on each call, so it also reads the right model after the second
    // login.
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
    // Both tickers must run side by side. As they pay the same prop, the value held cannot tell
    // them apart, and the sums below have to include both.
    ASSERT_TRUE(gains.tickCheck);
    ASSERT_TRUE(gains.menpaishiwu_tickCheck);
    EXPECT_EQ(gains.autoGetProp, "yueli_val");
    EXPECT_EQ(gains.menpaishiwu_autoGetProp, "yueli_val");

    // A minute online: six cave ticks and one chore tick, pushed every ten seconds.
    float accrued = 0;
    // Each pass stands for ten seconds and adds the cave's gain once. Waiting for the channel to
    // fall idle lets one push finish before the next tick makes another.
    for (int push = 0; push < 6; ++push) {
        gains.Tick(10);
        accrued += gains.autoGetVal;
        ASSERT_TRUE(FramesUntil([] { return !HttpChannel::Game().sending(); }));
    }
    // The chore ticks once in the sixty seconds, so its gain is added once, after the loop.
    accrued += gains.menpaishiwu_autoGetVal;
    // The chore sends the whole part of its gain; the fraction stays behind in
    // autoAddMenpaishiwu_val.
    EXPECT_EQ(gains.updateServerMenpaishiwuDateVal, static_cast<int>(gains.menpaishiwu_autoGetVal));
    // What was sent is what was gained less the two fractions still waiting on the client. Since
    // whole points are sent, the difference must be a whole number, give or take float rounding.
    const float pushed = accrued - gains.autoAddXiuwei_val - gains.autoAddMenpaishiwu_val;
    EXPECT_NEAR(pushed, std::round(pushed), 1e-3);
    // The bound is 28 + 24 - 1 = 51. Without it a pushed value of 0 would pass both the rounding
    // check above and the comparison below.
    EXPECT_GT(pushed, 28 + 6 * 4 - 1) << "a minute of chore and cave gains";
    EXPECT_EQ(prop("yueli_val"), yueli + std::lround(pushed));

    // A year in the cave's dream passes, and the seclusion ends.
    auto year = std::make_shared<pb::CSSyncInstData>();
    // Moves the player's calendar on by a year without waiting, so that the seclusion has a length
    // to be paid for.
    GrowNet::AddPlayerPropCount(*year, "dongfu_player_rumeng_year", 1);
    Sync(year);
    const GrowFullPlayer& player = fun.growFullPlayer();
    // Read before the seclusion ends, and taken from the model instead of being fixed at 365,
    // because other days may have passed as well.
    const std::int64_t days = player.xiuzhenDays() - player.growDongfu->biguanStartTime;
    ASSERT_GE(days, 365);
    bool ended = false;
    fun.dongfuTip.EndBiguanOld([&ended] { ended = true; });
    ASSERT_TRUE(FramesUntil([&ended] { return ended; }));
    // The payment comes to 5 a day on top of what the ticks have already brought: 365 days give
    // 1825 and 366 give 1830.
    const std::int64_t expected = yueli + std::lround(pushed) + days * 1825 / 365;
    EXPECT_EQ(prop("yueli_val"), expected);
    EXPECT_FALSE(fun.growDataTickUtil.tickCheck) << "the cave gain stops with the seclusion";
    EXPECT_TRUE(fun.growDataTickUtil.menpaishiwu_tickCheck) << "the chore goes on";

    // A fresh login drops the client's own sums, so the value read next is the server's.
    Enter();
    EXPECT_EQ(prop("yueli_val"), expected) << "the server holds all three";
    EXPECT_FALSE(GrowFun::Ins().growFullPlayer().growDongfu->Running());
}

// Reads each kind's progress, changes everything in a single request, logs in again and compares
// the differences. Working with differences keeps the test free of what a new player starts with.
TEST_F(LiveServerTest, EveryConditionKindReadsItsProgressFromWhatTheServerHolds) {
    Enter();
    ChooseFirstHero();
    // Every kind that the task rows can name, each moved by a different amount, so that a kind reading the wrong
    // record shows.
    struct Case {
        // The condition to read, and by how much its progress must grow between the two readings;
        // gain is not the final value.
        ConditionModel model;
        std::int64_t gain;
    };
    // Builds a task condition in which the custom type is empty and the target is 0, as the test
    // looks at progress and not at completion.
    auto kind = [](const char* taskType, const char* classId, const char* propId, const char* objId = "") {
        return ConditionModel("", taskType, classId, propId, objId, 0);
    };
    // For chapters, main and day read different fields: pass takes battlepassnum (+3) or battlenum
    // (+2), and order takes maxorder (+5) or copyorder (+4). A kind that read its neighbour's
    // field would miss its number.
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
    // Counters get 1, 2, 3 and so on in table order, so two kinds whose props were swapped would
    // both fail.
    int count = 1;
    std::vector<std::pair<const char*, int>> added;
    for (const auto& [classId, propId, counted] : counters) {
        // The main and day kinds of a counter share one amount, because the change and both
        // readings belong to the same day. The count moves on after the prop has been noted.
        cases.push_back({kind("main", classId, propId), count});
        cases.push_back({kind("day", classId, propId), count});
        added.emplace_back(counted, count++);
    }
    // Dismantling a piece counts under the equipment class too.
    cases.push_back({kind("main", "equip", "resolve"), 7});

    // CheckCondition() works out progressNum, so it must run before the number is read. Its own
    // result does not matter here.
    auto progress = [](const ConditionModel& model) {
        auto condition = BaseCheckCondition::GetConditonObject(model);
        condition->CheckCondition();
        return condition->progressNum;
    };
    std::vector<std::int64_t> before;
    // These readings match cases by index, so nothing may be added to cases or reordered after
    // this point.
    for (const Case& c : cases) before.push_back(progress(c.model));

    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    UpdateData delta;
    delta.AddGood("1", 4);
    delta.AddPlayerPropVal("xiuwei_val", 2000);
    delta.AddHero("hero-3", 1);
    delta.AddHero("girl-1", 1);
    delta.AddEquip("equip-1", 2);
    // The first level takes exactly 100, which lifts a new player by the one level that the case
    // expects.
    delta.AddPlayerExp(100);
    for (const auto& [prop, amount] : added) delta.AddPlayerPropCount(prop, amount);
    auto request = delta.ToNetData();
    // If the delta already carries a player record, that one is built upon: it holds the new level
    // from the experience. Starting again from the model's record would send the old level and
    // undo it.
    pb::PBInstPlayer record =
        request->has_updateinstplayer() ? request->updateinstplayer() : PBConvert::DeepCopy(player.instPlayer());
    record.set_jingjielev(record.jingjielev() + 1);
    record.set_yuelilev(record.yuelilev() + 1);
    *request->mutable_updateinstplayer() = record;
    // The request carries the chapter's record with its final values, not differences, so the
    // additions start from a copy of what is held.
    pb::PBInstChapter chapter = PBConvert::DeepCopy(player.GetGrowChapter("1")->instChapter);
    chapter.set_battlepassnum(chapter.battlepassnum() + 3);
    chapter.set_battlenum(chapter.battlenum() + 2);
    chapter.set_maxorder(chapter.maxorder() + 5);
    chapter.set_copyorder(chapter.copyorder() + 4);
    *request->add_updateinstchapters() = chapter;
    // Whole days since the default DateTime, by the server's clock, which is the unit that
    // yueka_dead_day is kept in. A dead day of today + 10 must read as 10 more for both yueka
    // kinds.
    const std::int64_t today =
        std::chrono::duration_cast<std::chrono::days>(ServerClock::Current().CurrentTime() - base::DateTime()).count();
    GrowNet::SetPlayerLongPropVal(*request, "yueka_dead_day", today + 10);
    Sync(request);
    // The second readings come from a new login and so from the server. It falls on the same day
    // and must not raise player_login_count, or the login kinds would show 2 instead of 1.
    Enter();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConditionModel& model = cases[i].model;
        EXPECT_EQ(progress(model) - before[i], cases[i].gain)
            << model.task_type << " " << model.class_id << " " << model.prop_id << " " << model.obj_id;
    }
    // The range 0,24 covers the whole day and so holds at whatever hour the test runs; a single
    // number gives no range and must not hold.
    EXPECT_TRUE(BaseCheckCondition::GetConditonObject(kind("", "player", "login_time", "0,24"))->CheckCondition());
    EXPECT_FALSE(BaseCheckCondition::GetConditonObject(kind("", "player", "login_time", "0"))->CheckCondition());

    // Forgets what was logged so far, so that an error found after the loop comes from a task row.
    log.Clear();
    for (const auto* row : *DictDataManager::Instance().dictRewardTask->getList()) {
        BaseCheckCondition::GetConditonObject(row->id)->CheckCondition();
    }
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty()) << "every task row names a kind that the client knows";
}

// Each fight is tried on both sides of its limit. A refusal must show its text and leave the
// server alone; a fight that goes ahead must be recorded and reach the queue.
TEST_F(LiveServerTest, EachSpecialFightIsRefusedAtItsLimitWithItsTextAndOtherwiseRecordedAndQueued) {
    Enter();
    ChooseFirstHero();
    // The fixture's board and queue note what they are given, so the test can read the refusal
    // texts and the queued copies.
    PopMessageBoard::Plug(&board);
    BattleQueue::Plug(&queue);
    const auto& copies = *DictDataManager::Instance().dictChapterCopy;
    const auto& chapters = *DictDataManager::Instance().dictChapterChapter;
    // One bought world-boss fight raises that limit by one.
    auto bought = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*bought, "world_boss_buy_count", 1);
    Sync(bought);
    // The boss cases depend on this purchase: with it 4 fights are too many and a fourth is still
    // allowed, so the limit without it is 3.
    ASSERT_EQ(GrowFun::Ins().growFullPlayer().growSimplePlayer->world_boss_buy_count(), 1);

    struct Case {
        const char* name;
        const char* chapter;
        // The chapter's counts before the attempt: fights already fought, and how far its copies
        // are cleared.
        int battleNum;
        int copyOrder;
        std::function<void()> start;
        const char* refusal;  // null when the fight goes ahead
        const char* queued;
        // The fight count expected afterwards. It rises by one for the hero collection, the world
        // boss and tianyuan, but stays as it was for the trial floor and the companions, which are
        // limited by copyOrder.
        int heldBattleNum;
    };
    // The trial floor has one copy and the companion collection three; the others allow the row's count of fights.
    auto trial = [&] { NetBattleUtil::StartShiLianBattle(*copies.GetModel("1013001")); };
    auto heroes = [&] { NetBattleUtil::StartHeroCollectionBattle(*copies.GetModel("1006002")); };
    // This is the third copy, so a copyOrder of 2 makes it the next one to fight and 3 means that
    // it is cleared.
    auto companions = [&] { NetBattleUtil::StartGirlCollectionBattle(*copies.GetModel("1009003")); };
    auto boss = [&] { NetBattleUtil::StartWorldBossBattle(*chapters.GetModel("1011"), "1011001"); };
    // Tianyuan is started from the chapter alone and must find the copy, 1001001, by itself.
    auto tianyuan = [&] { NetBattleUtil::StartTianyuanBattle(*chapters.GetModel("1001")); };
    // The hero collection shows the pattern: with 5 fights used it is refused and stays at 5, with
    // 4 it goes ahead and ends at 5.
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
        // Each case writes its starting counts to the server first, so it does not depend on what
        // the case before it left.
        auto setUp = std::make_shared<pb::CSSyncInstData>();
        pb::PBInstChapter chapter =
            PBConvert::DeepCopy(GrowFun::Ins().growFullPlayer().GetGrowChapter(c.chapter)->instChapter);
        chapter.set_battlenum(c.battleNum);
        chapter.set_copyorder(c.copyOrder);
        *setUp->add_updateinstchapters() = chapter;
        Sync(setUp);
        board.lines.clear();
        queue.queued.clear();
        // Taken after the set-up's own request, so that this one is not counted against the fight.
        const int requests = channel.accepted();
        c.start();
        if (c.refusal) {
            // Checked without running a frame: the refusal has to come from within the call.
            EXPECT_THAT(board.lines, ::testing::ElementsAre(c.refusal));
            EXPECT_EQ(channel.accepted(), requests) << "a refused fight sends nothing";
        } else {
            // The fight reaches the queue some frames later, so this branch has to wait.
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
        // Each of these fights went ahead once and was refused once, so a total of 1 shows that
        // refusals are not counted.
        EXPECT_EQ(player.GetGrowPropByPropEnum(counter)->totalCount(), 1) << counter;
    }
}

}  // namespace
}  // namespace PELQ::test
