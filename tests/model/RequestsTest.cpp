/*
 * Checks what fights, summons, star-ups, quiz draws and shop refreshes send to the server, and
 * what happens once the answer arrives. StartWith builds a player in the wanted state, a static
 * Net call either refuses or puts a sync request into the fake channel, and Sent reads that
 * request. Answering or failing it runs the handler, whose effects show in the recording queue or
 * a callback, while refusal texts land on the recording board. The channel holds one request at a
 * time, so a test has to answer it, or reset `busy`, before it can send again.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "base/Strings.h"
#include "data/ChapterTables.h"
#include "data/ShopTables.h"
#include "data/SystemTables.h"
#include "model/CSMessageType.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"
#include "model/GrowShopData.h"
#include "model/Seams.h"
#include "model/requests/NetBattleUtil.h"
#include "model/requests/NetHeroUtil.h"
#include "tests/model/ModelFixture.h"
#include "tests/model/RecordingSeams.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The record id is taken from the chapter id before that is moved away. Lookups in these tests go
// by chapter id, so the number itself does not matter.
pb::PBInstChapter Chapter(std::string id, int battleNum, int copyOrder) {
    pb::PBInstChapter chapter;
    chapter.set_id(static_cast<std::int64_t>(std::hash<std::string>()(id) % 1000));
    chapter.set_chapterid(std::move(id));
    chapter.set_battlenum(battleNum);
    chapter.set_copyorder(copyOrder);
    return chapter;
}

/// The fixture's world with special chapters, a shop and quiz questions.
class RequestsTest : public ModelFixture {
protected:
    // The base constructor has already released the old singletons and loaded the common tables;
    // this one adds to them and plugs in two more recorders.
    RequestsTest() {
        PopMessageBoard::Plug(&board);
        BattleQueue::Plug(&queue);
        DictDataManager& dict = DictDataManager::Instance();
        // A max_cout limits the number of fights. The two chapters without one, shilian and
        // girlcopy, are limited by their copies instead: they are refused once copyorder has
        // reached the last copy.
        Load(*dict.dictChapterChapter, {{{"id", "shilian"}, {"chapter_type", "shilian"}},
                                        {{"id", "herocopy"}, {"chapter_type", "hero"}, {"max_cout", "3"}},
                                        {{"id", "girlcopy"}, {"chapter_type", "girl"}},
                                        {{"id", "boss"}, {"chapter_type", "worldboss"}, {"max_cout", "2"}},
                                        {{"id", "tianyuan"}, {"chapter_type", "tianyuan"}, {"max_cout", "1"}}});
        // ty-2 stands before ty-1 on purpose of the check that the first copy is found by its
        // order column and not by its place in the table.
        Load(*dict.dictChapterCopy, {{{"id", "sl-1"}, {"chapter_id", "shilian"}, {"order", "1"}},
                                     {{"id", "sl-2"}, {"chapter_id", "shilian"}, {"order", "2"}},
                                     {{"id", "hc-1"}, {"chapter_id", "herocopy"}, {"order", "1"}},
                                     {{"id", "gc-1"}, {"chapter_id", "girlcopy"}, {"order", "1"}},
                                     {{"id", "wb-1"}, {"chapter_id", "boss"}, {"order", "1"}},
                                     {{"id", "ty-2"}, {"chapter_id", "tianyuan"}, {"order", "2"}},
                                     {{"id", "ty-1"}, {"chapter_id", "tianyuan"}, {"order", "1"}}});
        Load(*dict.dictShopType, {{{"classId", "1"}, {"autoFreshTime", "8"}}, {{"classId", "2"}}, {{"classId", "3"}}});
        // Shop 1 has fewer wares than the six a draw takes, shop 2 has twenty, and shop 3 has ids
        // that repeat or are negative.
        std::vector<Row> wares;
        for (int id = 1; id <= 4; ++id) wares.push_back({{"id", std::to_string(id)}, {"shop_type", "1"}});
        for (int id = 11; id <= 30; ++id) wares.push_back({{"id", std::to_string(id)}, {"shop_type", "2"}});
        // Only two distinct ids that can be drawn.
        for (const char* id : {"-5", "40", "40", "41"}) wares.push_back({{"id", id}, {"shop_type", "3"}});
        Load(*dict.dictShopNormal, wares);
        // `num` is the count of paid refreshes so far, so a shop with freshcount 0 pays 20 rubies.
        Load(*dict.dictShopTypeFreshCost,
             {{{"id", "1"}, {"shopType", "1"}, {"num", "0"}, {"cost", "20"}, {"huobi", "ruby"}},
              {{"id", "2"}, {"shopType", "1"}, {"num", "1"}, {"cost", "40"}, {"huobi", "ruby"}}});
        // With a single question the random draw can only give 77.
        Load(*dict.dictSystemQuestion, {{{"id", "77"}, {"title", "何为道"}}});
    }
    // Runs before `board` and `queue` are destroyed and before the base destructor, so neither
    // recorder is left plugged in after its end.
    ~RequestsTest() override {
        PopMessageBoard::Plug(nullptr);
        BattleQueue::Plug(nullptr);
    }

    // Starts a player who has a record for all five chapters and for shop 1. `change` runs after
    // these are added and before the model is built, so it can edit any of them, and the fixture's
    // records too, by position or id.
    GrowFullPlayer& StartWith(const std::function<void(pb::SCBeginGame&)>& change) {
        pb::SCBeginGame answer = BeginGame();
        for (const char* id : {"shilian", "herocopy", "girlcopy", "boss", "tianyuan"}) {
            *answer.add_instchapters() = Chapter(id, 0, 0);
        }
        pb::PBInstPlayerShop shop;
        shop.set_id(61);
        shop.set_shoptype(1);
        shop.set_freshcount(0);
        *answer.add_instplayershops() = shop;
        change(answer);
        return Start(answer);
    }
    // Needs a waiting request. The reference should not be used after Answer or Fail, which take
    // the request off the queue.
    pb::CSSyncInstData& Sent() { return channel.Last<pb::CSSyncInstData>(); }

    RecordingBoard board;
    RecordingQueue queue;
};

// Throws when the id is unknown, so a misspelt chapter stops the test instead of leaving the case
// unchanged.
pb::PBInstChapter& ChapterIn(pb::SCBeginGame& answer, std::string_view id) {
    for (auto& chapter : *answer.mutable_instchapters()) {
        if (chapter.chapterid() == id) return chapter;
    }
    throw std::logic_error("no chapter");
}

// Walks through both outcomes of the five kinds of fight. A refused fight shows its text and sends
// nothing. An accepted one sends its chapter record and counter first and reaches the battle queue
// only through a successful answer.
TEST_F(RequestsTest, EachSpecialFightIsRefusedAtItsLimitAndOtherwiseRecordedThenQueued) {
    struct Case {
        const char* name;
        const char* chapter;
        int battleNum;
        int copyOrder;
        int boughtToday;
        std::function<void()> start;
        const char* refusal;  // null when the fight goes ahead
        CSMessageType kind;
        const char* counter;
        int sentBattleNum;  // -1 when no chapter record is sent
        const char* queued;
    };
    // These tables stay loaded for the whole test; the cases replace the player alone, so the
    // references hold throughout.
    const auto& copies = *DictDataManager::Instance().dictChapterCopy;
    const auto& chapters = *DictDataManager::Instance().dictChapterChapter;
    auto shilian = [&] { NetBattleUtil::StartShiLianBattle(*copies.GetModel("sl-2")); };
    auto heroCopy = [&] { NetBattleUtil::StartHeroCollectionBattle(*copies.GetModel("hc-1")); };
    auto girlCopy = [&] { NetBattleUtil::StartGirlCollectionBattle(*copies.GetModel("gc-1")); };
    auto worldBoss = [&] { NetBattleUtil::StartWorldBossBattle(*chapters.GetModel("boss"), "wb-1"); };
    auto tianyuan = [&] { NetBattleUtil::StartTianyuanBattle(*chapters.GetModel("tianyuan")); };
    // sentBattleNum is the new total, not a step. The hero copy goes from 2 to 3, its limit, and
    // is refused at 3. The world boss allows 2 fights plus 1 bought today, so 2 becomes 3 and 3 is
    // refused. The companion copy sends its 4 unchanged, and the trial tower sends no chapter
    // record at all.
    const std::vector<Case> cases{
        {"trial tower cleared", "shilian", 0, 2, 0, shilian, "已经通关，请重置后挑战", {}, nullptr, 0, nullptr},
        {"trial tower", "shilian", 5, 1, 0, shilian, nullptr, CSMessageType::shilian_copy_battle, "shilian_copy_count",
         -1, "sl-2"},
        {"hero copy", "herocopy", 2, 0, 0, heroCopy, nullptr, CSMessageType::hero_copy_battle,
         "hero_collection_copy_count", 3, "hc-1"},
        {"hero copy spent", "herocopy", 3, 0, 0, heroCopy, "次数不足", {}, nullptr, 0, nullptr},
        {"companion copy", "girlcopy", 4, 0, 0, girlCopy, nullptr, CSMessageType::girl_copy_battle,
         "girl_collection_copy_count", 4, "gc-1"},
        {"companion copy cleared", "girlcopy", 0, 1, 0, girlCopy, "已经通关，请重置后挑战", {}, nullptr, 0, nullptr},
        {"world boss with a bought fight", "boss", 2, 0, 1, worldBoss, nullptr, CSMessageType::worldboss_battle,
         nullptr, 3, "wb-1"},
        {"world boss spent", "boss", 3, 0, 1, worldBoss, "次数不足", {}, nullptr, 0, nullptr},
        {"tianyuan", "tianyuan", 0, 0, 0, tianyuan, nullptr, CSMessageType::tianyuan_copy_battle, "tianyuan_copy_count",
         1, "ty-1"},
        {"tianyuan spent", "tianyuan", 1, 0, 0, tianyuan, "次数不足", {}, nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders outlive a case, so they are emptied here. pagesShown is left to add up,
        // because it is checked once after the loop.
        channel.sent.clear();
        channel.busy = false;
        board.lines.clear();
        queue.queued.clear();
        StartWith([&c](pb::SCBeginGame& answer) {
            ChapterIn(answer, c.chapter).set_battlenum(c.battleNum);
            ChapterIn(answer, c.chapter).set_copyorder(c.copyOrder);
            // Bought fights are read from the prop's daily count, so its total stays 0. The other
            // kinds of fight get the prop too and are not affected by it.
            pb::PBInstPlayerProp bought = Prop("world_boss_buy_count", 0);
            bought.set_daylicount(c.boughtToday);
            *answer.add_instplayerprops() = bought;
        });
        c.start();
        if (c.refusal) {
            EXPECT_THAT(board.lines, ElementsAre(c.refusal));
            EXPECT_TRUE(channel.sent.empty());
            // No request is waiting after a refusal, so the checks on the sent message must be
            // skipped.
            continue;
        }
        ASSERT_EQ(channel.sent.size(), 1U);
        EXPECT_TRUE(channel.sent.front().mask);
        const pb::CSSyncInstData& sent = Sent();
        EXPECT_EQ(sent.cstype(), static_cast<int>(c.kind));
        if (c.sentBattleNum < 0) {
            EXPECT_EQ(sent.updateinstchapters_size(), 0);
        } else {
            ASSERT_EQ(sent.updateinstchapters_size(), 1);
            EXPECT_EQ(sent.updateinstchapters(0).battlenum(), c.sentBattleNum);
            // Starting a fight leaves the copy order as it was.
            EXPECT_EQ(sent.updateinstchapters(0).copyorder(), c.copyOrder);
        }
        if (c.counter) {
            ASSERT_NE(PropIn(sent, c.counter), nullptr);
            EXPECT_EQ(PropIn(sent, c.counter)->totalcount(), 1);
        }
        // The world boss has no counter, so its request must not touch any prop.
        EXPECT_EQ(sent.updateinstplayerprops_size(), c.counter ? 1 : 0);
        EXPECT_TRUE(queue.queued.empty()) << "nothing is queued before the server accepts the fight";
        // An empty but successful answer is enough: the copy to queue comes from the handler and
        // not from the answer.
        channel.Answer(std::make_shared<pb::SCSyncInstData>());
        EXPECT_THAT(queue.queued, ElementsAre(c.queued));
    }
    // Five of the ten cases are accepted, and each shows the battle page once.
    EXPECT_EQ(queue.pagesShown, 5);
}

// The chapter has its one fight left, so the request does go out, and what keeps the queue empty
// is the failed answer.
TEST_F(RequestsTest, AFailedFightRecordQueuesNothing) {
    StartWith([](pb::SCBeginGame&) {});
    NetBattleUtil::StartTianyuanBattle(*DictDataManager::Instance().dictChapterChapter->GetModel("tianyuan"));
    channel.Fail();
    EXPECT_TRUE(queue.queued.empty());
    EXPECT_EQ(queue.pagesShown, 0);
}

// hero-2 costs 20 shards. With exactly 20 the request carries the remaining count, 0, rather than
// the amount spent; with 19 nothing is sent and no message is shown.
TEST_F(RequestsTest, SummoningSpendsExactlyTheShardCostAndStopsSilentlyShort) {
    StartWith([](pb::SCBeginGame& answer) { answer.mutable_instgoods(0)->set_goodnum(20); });
    std::vector<std::string> summoned;
    NetHeroUtil::HeroSummon("hero-2", [&summoned](const std::string& id) { summoned.push_back(id); });
    ASSERT_EQ(channel.sent.size(), 1U);
    EXPECT_EQ(Sent().cstype(), static_cast<int>(CSMessageType::hero_summon_hero));
    EXPECT_THAT(Sent().addheros(), ElementsAre("hero-2"));
    ASSERT_EQ(Sent().updateinstgoods_size(), 1);
    EXPECT_EQ(Sent().updateinstgoods(0).goodnum(), 0);
    channel.Fail();
    EXPECT_TRUE(summoned.empty()) << "a failed summon calls nothing back";

    // The failed answer has freed the channel, so the unchanged request count below comes from the
    // shard check and not from a busy channel.
    StartWith([](pb::SCBeginGame& answer) { answer.mutable_instgoods(0)->set_goodnum(19); });
    NetHeroUtil::HeroSummon("hero-2", [&summoned](const std::string& id) { summoned.push_back(id); });
    EXPECT_EQ(channel.requests, 1) << "one shard short sends nothing";
    EXPECT_TRUE(board.lines.empty());
}

// The row for quality 13 at star 1 asks for 10 shards and 5000 coins. The cases sit on either side
// of both limits, and add star 6 and star 2, which stop without a message.
TEST_F(RequestsTest, StarUpChecksCapShardsAndCoinBeforeItPays) {
    struct Case {
        const char* name;
        int star;
        int shards;
        std::int64_t coin;
        std::vector<std::string> lines;
        bool sent;
    };
    const std::vector<Case> cases{
        {"at the cap", 6, 99, 99999, {}, false},
        {"without a star row", 2, 99, 99999, {}, false},
        {"short of shards", 1, 9, 99999, {"碎片不足"}, false},
        {"short of coin", 1, 10, 4999, {"金币不足:5000"}, false},
        {"paid", 1, 10, 5000, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        channel.sent.clear();
        channel.busy = false;
        // Set back for each case, since the check below expects exactly 0 or 1 sends.
        channel.requests = 0;
        board.lines.clear();
        StartWith([&c](pb::SCBeginGame& answer) {
            // The positions are those of BeginGame: hero-2, the shard-2 stack and coin.
            answer.mutable_instheros(1)->set_starlev(c.star);
            answer.mutable_instgoods(0)->set_goodnum(c.shards);
            answer.mutable_instplayerprops(0)->set_totalcount(c.coin);
        });
        std::vector<std::string> raised;
        NetHeroUtil::HeroStarLevUp("hero-2", [&raised](const std::string& id) { raised.push_back(id); });
        EXPECT_EQ(board.lines, c.lines);
        ASSERT_EQ(channel.requests, c.sent ? 1 : 0);
        if (!c.sent) continue;
        EXPECT_EQ(Sent().cstype(), static_cast<int>(CSMessageType::hero_star_up));
        ASSERT_EQ(Sent().updateinstheros_size(), 1);
        EXPECT_EQ(Sent().updateinstheros(0).starlev(), 2);
        // Both costs are met exactly, so the new totals are 10 - 10 = 0 shards and 5000 - 5000 = 0
        // coins.
        EXPECT_EQ(Sent().updateinstgoods(0).goodnum(), 0);
        EXPECT_EQ(PropIn(Sent(), "coin")->totalcount(), 0);
        EXPECT_EQ(PropIn(Sent(), "hero_star_up_count")->totalcount(), 1);
        channel.Answer(std::make_shared<pb::SCSyncInstData>());
        EXPECT_THAT(raised, ElementsAre("hero-2"));
        // The answer carries no records, so the star is still 1 although the request asked for 2
        // and the callback has run.
        EXPECT_EQ(GrowFun::Ins().growFullPlayer().GetGrowHero("hero-2")->instHero.starlev(), 1)
            << "the model changes only by the answer's records";
    }
}

// The callback runs on any answer, also a failed one, but not when the request was never sent.
TEST_F(RequestsTest, AQuestionIsDrawnAndTheQuizRedrawsWhateverTheAnswer) {
    StartWith([](pb::SCBeginGame&) {});
    int redraws = 0;
    NetQuestionUtil::RandomQuestionId([&redraws] { ++redraws; });
    EXPECT_EQ(Sent().cstype(), static_cast<int>(CSMessageType::keji_kaoshi_shuaxin_wenti));
    EXPECT_EQ(PropIn(Sent(), "question_id")->totalcount(), 77);
    channel.Fail();
    EXPECT_EQ(redraws, 1) << "a failed draw still redraws the quiz";

    // Makes SendHttp return false, so the handler is dropped and can never run.
    channel.busy = true;
    NetQuestionUtil::RandomQuestionId([&redraws] { ++redraws; });
    EXPECT_EQ(redraws, 1) << "a refused send never calls back";
    // The channel has to be free again, or the next check could pass just because the send was
    // refused.
    channel.busy = false;

    // Loading an empty list clears the table, which leaves nothing to draw from.
    Load(*DictDataManager::Instance().dictSystemQuestion, {});
    NetQuestionUtil::RandomQuestionId([&redraws] { ++redraws; });
    EXPECT_EQ(channel.requests, 1) << "an empty quiz table sends nothing";
    EXPECT_THAT(log.Errors(), ::testing::Contains("no quiz question to draw"));
}

// The draw is random, so the checks compare sets, sizes and ranges but never an order.
TEST_F(RequestsTest, AShopDrawTakesSixDistinctWaresOrAllThatCanBeDrawn) {
    GrowFullPlayer& player = StartWith([](pb::SCBeginGame&) {});
    GrowShopData small(&player, 1);
    EXPECT_THAT(NetShopUtil::RandomShopList(small), UnorderedElementsAre(1, 2, 3, 4));
    GrowShopData big(&player, 2);
    // Six of the twenty wares 11 to 30; the set has six members only if no id was drawn twice.
    const std::vector<int> six = NetShopUtil::RandomShopList(big);
    ASSERT_EQ(six.size(), 6U);
    EXPECT_EQ(std::set<int>(six.begin(), six.end()).size(), 6U);
    for (const int id : six) EXPECT_TRUE(id >= 11 && id <= 30) << id;
    GrowShopData repeats(&player, 3);
    EXPECT_THAT(NetShopUtil::RandomShopList(repeats), UnorderedElementsAre(40, 41))
        << "a repeated or negative id cannot fill the list, and the draw still ends";
    // Shop type 9 has no rows at all, and the draw gives an empty list.
    GrowShopData none(&player, 9);
    EXPECT_TRUE(NetShopUtil::RandomShopList(none).empty());
}

// Both rounds use the same shop and start from the same state, because the empty answers change
// nothing in the model: the second round still sees 50 rubies and a freshcount of 0.
TEST_F(RequestsTest, AnAutomaticRefreshIsFreeAndAPaidOneCountsAndCosts) {
    GrowFullPlayer& player = StartWith([](pb::SCBeginGame&) {});
    const GrowShopData& shop = **player.shopTypeDatas.Find(1);
    // The shop's autoFreshTime of 8 hours added to the fixed clock's 10:00.
    const std::int64_t eighteen = base::DateTime(2024, 5, 10, 18, 0, 0).UnixMillis();
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "paid");
        bool refreshed = false;
        NetShopUtil::SyncRandomShopList(
            shop, [&refreshed](bool done) { refreshed = done; }, automatic);
        const pb::CSSyncInstData& sent = Sent();
        EXPECT_EQ(sent.cstype(), static_cast<int>(CSMessageType::shop_shuaxin_items));
        ASSERT_EQ(sent.updateinstplayershops_size(), 1);
        const pb::PBInstPlayerShop& copy = sent.updateinstplayershops(0);
        EXPECT_EQ(copy.nextfreshtime(), eighteen);
        // The list ends with "&", so the empty part after the last separator is dropped before
        // counting the four wares.
        EXPECT_EQ(base::Split(copy.currentitems(), "&", base::EmptyParts::Drop).size(), 4U);
        EXPECT_TRUE(copy.currentitems().ends_with("&"));
        EXPECT_EQ(copy.freshcount(), automatic ? 0 : 1);
        // The paid refresh sends 50 - 20 = 30 rubies. The free one may leave the prop out, which
        // counts as the unchanged 50.
        EXPECT_EQ(PropIn(sent, "ruby") ? PropIn(sent, "ruby")->totalcount() : 50, automatic ? 50 : 30);
        EXPECT_EQ(PropIn(sent, "shop_fresh_count") != nullptr, !automatic);
        channel.Answer(std::make_shared<pb::SCSyncInstData>());
        EXPECT_TRUE(refreshed);
    }
}

}  // namespace
}  // namespace PELQ::test
