/*
 * Drives the chat, other-player, leaderboard and fight-report requests over the fixture's channel
 * and checks what each answer leaves in GrowFun. A test sends through a static util call, looks at
 * the pending packet in channel.sent, then plays the server with channel.Answer or channel.Fail.
 * Callbacks append to local vectors, which shows both whether and how often they ran. The model is
 * shared through GrowFun::Ins(), so the steps inside one test build on the state that earlier
 * steps left.
 */
#include <gmock/gmock.h>

#include "model/GrowFullPlayer.h"
#include "model/GrowPlayerProp.h"
#include "model/Seams.h"
#include "model/requests/NetChatUtil.h"
#include "model/requests/NetSocialUtil.h"
#include "protocol/OpDefine.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sender and time together identify a line in the chat test; the text is varied there just to show
// that it does not count.
pb::ChatListItem Line(std::int64_t sender, std::int64_t time, std::string text = "道友好") {
    pb::ChatListItem line;
    line.set_sendpid(sender);
    line.set_sendtime(time);
    line.mutable_baseinfo()->set_chatcontent(std::move(text));
    return line;
}

class RecordingPages final : public PageOpener {
public:
    void OpenPage(std::string_view pageKey, std::string_view options) override {
        // Joins key and options with a bar, so that one string comparison checks both, as in
        // "PlayerInfoPage|pid=99".
        opened.push_back(std::string(pageKey) + "|" + std::string(options));
    }
    std::vector<std::string> opened;
};

class SocialRequestsTest : public ModelFixture {
protected:
    SocialRequestsTest() {
        PageOpener::Plug(&pages);
        Start();
        // Whatever Start logs is dropped here, so a test can match the whole error list exactly.
        log.Clear();
    }
    // The opener is unplugged before the member pages is destroyed; otherwise the seam would keep
    // a dangling pointer.
    ~SocialRequestsTest() override { PageOpener::Plug(nullptr); }

    // Builds an answer with one hero whose id derives from the player's: player 99 owns hero 990.
    // The heroCount check relies on that single hero.
    static std::shared_ptr<pb::SCGetOtherPlayerData> Other(std::int64_t id, const char* name) {
        auto answer = std::make_shared<pb::SCGetOtherPlayerData>();
        answer->mutable_instplayer()->set_id(id);
        answer->mutable_instplayer()->set_name(name);
        answer->mutable_instplayer()->set_level(3);
        *answer->add_instheros() = Hero(id * 10, "hero-2");
        return answer;
    }

    RecordingPages pages;
};

// The cases run in order against the stored list of type 0, so none can be moved or run alone.
// After sender 1 and sender 2 at time 100 are stored, the answer {2 at 100, 1 at 200} has one new
// line and replaces the list: 2 lines are kept, not 3. The last answer, {2 at 101}, then leaves
// just 1.
TEST_F(SocialRequestsTest, AChatListIsTakenWholeOnlyWhenItHoldsALineNotSeenBefore) {
    struct Case {
        const char* name;
        std::vector<pb::ChatListItem> answer;
        bool told;
        std::size_t kept;
    };
    const std::vector<Case> cases{
        {"the first list of a type, even empty", {}, true, 0},
        {"a second empty list", {}, false, 0},
        {"two lines", {Line(1, 100), Line(2, 100)}, true, 2},
        {"the same lines again", {Line(2, 100), Line(1, 100)}, false, 2},
        {"one sender at one time is one line, whatever it says", {Line(1, 100, "改了")}, false, 2},
        {"only old lines, fewer of them", {Line(2, 100)}, false, 2},
        {"an old line and a new one replace the list", {Line(2, 100), Line(1, 200)}, true, 2},
        {"the same sender later is new", {Line(2, 101)}, true, 1},
    };
    std::vector<int> told;
    const NetChatUtil::ChatCallBack panel = [&told](std::int32_t type, const std::vector<pb::ChatListItem>&) {
        told.push_back(type);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        NetChatUtil::UpdateChat(channel, 0, panel);
        // Holds in each round because an answered request leaves channel.sent; a case that sent
        // nothing or left its request pending would stop the test here.
        ASSERT_EQ(channel.sent.size(), 1U);
        EXPECT_EQ(channel.sent.front().opcode, OpDefine::CSChatGet);
        EXPECT_FALSE(channel.sent.front().mask) << "chat polls run in the background";
        auto answer = std::make_shared<pb::SCChatGet>();
        for (const auto& line : c.answer) *answer->add_chatlist() = line;
        channel.Answer(answer);
        EXPECT_EQ(told.size(), c.told ? 1U : 0U);
        EXPECT_EQ(GrowFun::Ins().infos.at(0).size(), c.kept);
    }
    // Each chat type keeps its own list.
    told.clear();
    // Type 1 is answered with the very line that type 0 holds by now, and the panel is still told.
    // One list shared by the types would count that line as seen.
    NetChatUtil::UpdateChat(channel, 1, panel);
    auto same = std::make_shared<pb::SCChatGet>();
    *same->add_chatlist() = Line(2, 101);
    channel.Answer(same);
    EXPECT_THAT(told, ElementsAre(1));
    NetChatUtil::UpdateChat(channel, 1, panel);
    channel.Fail();
    EXPECT_THAT(told, ElementsAre(1)) << "a failed poll tells nobody";
}

TEST_F(SocialRequestsTest, OnlyAPrivateLineCarriesItsAddressee) {
    // Both rounds pass the same addressee. Type 2 keeps 42 and the nickname, while type 0 leaves
    // the fields unset, which protobuf reads back as 0 and an empty string.
    for (const int type : {0, 2}) {
        NetChatUtil::SendChatItem(channel, type, "见过道友", 42, "青衫客", nullptr);
        ASSERT_EQ(channel.sent.size(), 1U);
        EXPECT_EQ(channel.sent.front().opcode, OpDefine::CSChatSend);
        const pb::ChatBaseInfo& info = channel.Last<pb::CSChatSend>().baseinfo();
        EXPECT_EQ(info.chattype(), type);
        EXPECT_EQ(info.chatcontent(), "见过道友");
        EXPECT_EQ(info.targetpid(), type == 2 ? 42 : 0);
        EXPECT_EQ(info.targetnickname(), type == 2 ? "青衫客" : "");
        // Answering frees the channel for the next round, and also shows that a chat send copes
        // with a null callback when its answer arrives.
        channel.Answer(std::make_shared<pb::SCChatGet>());
    }
}

TEST_F(SocialRequestsTest, AnotherPlayerIsFetchedOnceCachedAndReplacedOnlyByAForcedFetch) {
    GrowFun& fun = GrowFun::Ins();
    std::vector<std::int64_t> called;
    auto record = [&called](std::int64_t id) { called.push_back(id); };

    // Each of the three entry points refuses the own id in the same way: one logged error, no
    // request, no page and no callback.
    NetPullOtherPlayerUtil::PopOtherPlayerInfoPage(fun.selfPid());
    NetPullOtherPlayerUtil::GetOtherPlayerInfo(fun.selfPid(), record);
    NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(fun.selfPid(), record);
    EXPECT_EQ(channel.requests, 0) << "the own player is never fetched";
    const auto own = ::testing::HasSubstr("拉取自己数据");
    EXPECT_THAT(log.Errors(), ElementsAre(own, own, own));
    EXPECT_THAT(pages.opened, IsEmpty());

    NetPullOtherPlayerUtil::PopOtherPlayerInfoPage(99);
    ASSERT_EQ(channel.sent.size(), 1U);
    EXPECT_EQ(channel.sent.front().opcode, OpDefine::CSGetOtherPlayerData);
    // The id is a number in the model but travels as text in this request.
    EXPECT_EQ(channel.Last<pb::CSGetOtherPlayerData>().playerid(), "99");
    EXPECT_TRUE(channel.sent.front().mask);
    channel.Answer(Other(99, "青衫客"));
    EXPECT_THAT(pages.opened, ElementsAre("PlayerInfoPage|pid=99"));
    // Holding the shared pointer keeps the first model alive, so the later pointer comparisons
    // cannot be misled by a new model reusing its address.
    const std::shared_ptr<GrowFullPlayer> first = fun.players.At(99);
    EXPECT_EQ(first->instPlayer().name(), "青衫客");
    EXPECT_EQ(first->heroCount(), 1);

    // No answer is played here, so the callback must run from within the call itself.
    NetPullOtherPlayerUtil::GetOtherPlayerInfo(99, record);
    EXPECT_EQ(channel.requests, 1) << "a cached player is handed back without a request";
    EXPECT_THAT(called, ElementsAre(99));

    // The failed fetch must also leave the callback uncalled. The two 99s at the end come from the
    // cache hit and from the successful forced fetch.
    NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(99, record);
    channel.Fail();
    EXPECT_EQ(fun.players.At(99), first) << "a failed fetch keeps the cached model";
    NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(99, record);
    channel.Answer(Other(99, "白衣客"));
    EXPECT_NE(fun.players.At(99), first);
    EXPECT_EQ(fun.players.At(99)->instPlayer().name(), "白衣客");
    EXPECT_EQ(fun.growFullPlayer().instPlayer().name(), "云游子") << "the own model is untouched";
    EXPECT_THAT(called, ElementsAre(99, 99));
}

TEST_F(SocialRequestsTest, ALeaderboardIsKeptUnderTheTypeItsAnswerNames) {
    int pulled = 0;
    NetRankUtil::PullRank("ruby", [&pulled] { ++pulled; });
    EXPECT_EQ(channel.Last<pb::CSGetTopLevel>().topleveltype(), "ruby");
    auto answer = std::make_shared<pb::SCGetTopLevel>();
    // The answer names another type than the request on purpose: "ruby" is asked for and "coin"
    // comes back, so storing under the requested type would fail both checks below.
    answer->set_topleveltype("coin");
    channel.Answer(answer);
    EXPECT_EQ(pulled, 1);
    EXPECT_TRUE(GrowFun::Ins().rankInfos.Contains("coin"));
    EXPECT_FALSE(GrowFun::Ins().rankInfos.Contains("ruby"));

    // Covers two edges at once: a null callback, and a failure that must not leave an empty entry
    // behind.
    NetRankUtil::PullRank("level", nullptr);
    channel.Fail();
    EXPECT_FALSE(GrowFun::Ins().rankInfos.Contains("level"));
}

TEST_F(SocialRequestsTest, AFightReportUpdatesTheOwnPropsFromItsAnswer) {
    std::vector<int> answered;
    NetPvpUtil::RequestStartBattle(99, 1, [&answered](const pb::SCPvpStartBattle&) { answered.push_back(1); });
    const auto& sent = channel.Last<pb::CSPvpStartBattle>();
    EXPECT_EQ(sent.playeruid(), 99);
    EXPECT_EQ(sent.iswin(), 1);
    auto answer = std::make_shared<pb::SCPvpStartBattle>();
    *answer->add_updateinstplayerprops() = Prop("coin", 1200);
    *answer->add_updateinstplayerprops() = Prop("pvp_battle_count", 1);
    channel.Answer(answer);
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    EXPECT_EQ(player.coin(), 1200);
    EXPECT_EQ(player.GetGrowPropByPropEnum("pvp_battle_count")->totalCount(), 1);
    EXPECT_THAT(answered, ElementsAre(1));

    // Reports a loss and then fails, so neither the callback nor the stored coin count may move
    // from what the first answer left.
    NetPvpUtil::RequestStartBattle(99, 0, [&answered](const pb::SCPvpStartBattle&) { answered.push_back(0); });
    channel.Fail();
    EXPECT_THAT(answered, ElementsAre(1)) << "a failed report calls nothing back";
    EXPECT_EQ(player.coin(), 1200);
}

}  // namespace
}  // namespace PELQ::test
