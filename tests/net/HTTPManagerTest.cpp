/*
 * Runs the game's HTTP channels against a loopback server and follows a request from sending to
 * its handler. A channel carries one request at a time and is free again once the result is
 * dispatched. The tests drive this by hand: Frame and FramesUntil advance the game channel, while
 * a separately built HTTPManager needs its own Tick. The game channel also opens and clears the
 * mask and shows server errors in a box, which separate channels leave alone. Changing the zone
 * replaces the channels, and a replaced one must stay silent.
 */
#include <atomic>
#include <optional>

#include <gmock/gmock.h>

#include "net/HTTPManager.h"
#include "net/NetManager.h"
#include "net/NetSettings.h"
#include "net/ReplyOpcode.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/net/NetFixture.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// Every call that a reply handler received.
struct Calls {
    struct Call {
        Packet packet;
        bool success;
    };
    // The handler captures this object's address, so a Calls must stay where it is and outlive
    // each request it was given to.
    HttpHandler Handler() {
        return [this](Packet packet, bool success) { calls.push_back({std::move(packet), success}); };
    }
    std::vector<Call> calls;
};

// Setting a field gives the message a non-empty body, so the size check on the posted request
// covers more than the header.
std::shared_ptr<pb::CSCheckVersion> CheckVersion() {
    auto request = std::make_shared<pb::CSCheckVersion>();
    request->set_appversion(14);
    return request;
}

pb::ErrorMessage ServerError(const std::string& code, const std::string& text) {
    pb::ErrorMessage error;
    error.set_code(code);
    error.set_msg(text);
    return error;
}

class GameChannelTest : public test::NetFixture {
protected:
    // Points the game channel at this test's own server before the first send.
    GameChannelTest() { NetManager::ResetZoneUrl(server.ZoneUrl()); }

    // With lock set the request opens the mask; without it the request runs in the background.
    bool SendCheckVersion(bool lock = true) {
        return NetManager::Instance().SendHttp(OpDefine::CSCheckVersion, CheckVersion(), handler.Handler(), lock);
    }
    // Returns true at once when a call is already recorded, so a test that sends a second request
    // must clear handler.calls first.
    bool Dispatched() {
        return FramesUntil([this] { return !handler.calls.empty(); });
    }

    Calls handler;
};

TEST_F(GameChannelTest, AReplyReachesItsHandlerOnceWithTheMaskClosedFirst) {
    pb::SCCheckVersion reply;
    reply.set_actionmethod("login");
    server.Reply(OpDefine::SCCheckVersion, reply);

    ASSERT_TRUE(SendCheckVersion());
    EXPECT_EQ(screen.masksOpened, 1);
    ASSERT_TRUE(Dispatched());
    // Further frames give a reply that was wrongly kept in the queue the chance to arrive twice,
    // which the count below would show.
    for (int i = 0; i < 5; ++i) Frame();

    ASSERT_EQ(handler.calls.size(), 1U);
    EXPECT_TRUE(handler.calls[0].success);
    EXPECT_EQ(handler.calls[0].packet.nOpCode, OpDefine::SCCheckVersion);
    EXPECT_EQ(handler.calls[0].packet.Body<pb::SCCheckVersion>().actionmethod(), "login");
    EXPECT_EQ(screen.masksCleared, 1);
    EXPECT_TRUE(log.Errors().empty());

    const auto post = server.LastPost();
    EXPECT_EQ(post.get_header_value("CLEARANCE"), NetSettings::clearance);
    EXPECT_EQ(post.get_header_value("Content-Type"), "application/json");
    // The header takes 8 bytes: four for the body length, then four for the opcode.
    EXPECT_EQ(post.body.size(), 8U + CheckVersion()->ByteSizeLong()) << "the simple header, then the body";
}

TEST_F(GameChannelTest, ABackgroundRequestNeitherOpensNorClearsTheMask) {
    server.Reply(OpDefine::SCCheckVersion, pb::SCCheckVersion());
    ASSERT_TRUE(SendCheckVersion(false));
    ASSERT_TRUE(Dispatched());
    // Clearing is checked as well as opening, since a background reply must not close a mask that
    // another part of the game has opened.
    EXPECT_EQ(screen.masksOpened, 0);
    EXPECT_EQ(screen.masksCleared, 0);
}

struct Fault {
    const char* name;
    /// Sets the server's answer up.
    std::function<void(test::LoopbackGameServer&)> arrange;
    // The expected error lines in order, each compared as a prefix, so a case can leave out a tail
    // that varies, such as the parser's own message.
    std::vector<std::string> lines;
    /// Posts to a port where nobody listens.
    bool refused = false;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class FaultTest : public GameChannelTest, public ::testing::WithParamInterface<Fault> {};

// Every way a request can fail closes the mask and fails the handler exactly once, with the sent packet.
TEST_P(FaultTest, ClearsTheMaskAndFailsTheHandlerOnce) {
    GetParam().arrange(server);
    if (GetParam().refused) NetManager::ResetZoneUrl("http://127.0.0.1:1/zone/");

    ASSERT_TRUE(SendCheckVersion());
    ASSERT_TRUE(Dispatched());
    for (int i = 0; i < 5; ++i) Frame();

    ASSERT_EQ(handler.calls.size(), 1U);
    EXPECT_FALSE(handler.calls[0].success);
    EXPECT_EQ(handler.calls[0].packet.nOpCode, OpDefine::CSCheckVersion) << "the packet that was sent";
    EXPECT_EQ(screen.masksOpened, 1);
    EXPECT_EQ(screen.masksCleared, 1);
    EXPECT_TRUE(screen.boxes.empty()) << "only server errors show the box";
    const auto errors = log.Errors();
    // The sizes must match before the loop indexes both lists; this also catches an extra line
    // that the prefix checks would miss.
    ASSERT_EQ(errors.size(), GetParam().lines.size()) << testing::PrintToString(errors);
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], StartsWith(GetParam().lines[i]));
    EXPECT_TRUE(log.Exceptions().empty());

    // The channel is free again.
    server.Reply(OpDefine::SCCheckVersion, pb::SCCheckVersion());
    // Needed for the refused case, which left the zone on the dead port; the others simply get a
    // fresh channel.
    NetManager::ResetZoneUrl(server.ZoneUrl());
    // Without this, Dispatched would see the failed call and return before the second request had
    // been answered.
    handler.calls.clear();
    ASSERT_TRUE(SendCheckVersion());
    ASSERT_TRUE(Dispatched());
    // Ends the stall that the stall case set up on the server.
    server.Release();
}

// The faults fall into three groups. No usable HTTP answer (refused, status 500, stall) logs three
// lines. A broken frame logs one: 3 bytes cannot hold the 8-byte header, and a stated length of
// 100 does not fit 50 bytes of body. A frame that can be read but has a wrong opcode, a bad body
// or a negative length logs two. The raw strings pass their size explicitly because their zero
// bytes would otherwise end them early.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, FaultTest,
    ::testing::Values(
        Fault{"refused", [](auto&) {}, {"UpdataCompleted error: 0", "Msg Error: 网络底层错误", "Mask time over"}, true},
        Fault{"status500",
              [](auto& server) { server.Raw("down", 500); },
              {"UpdataCompleted error: 500", "Msg Error: 网络底层错误", "Mask time over"}},
        Fault{"shortFrame",
              [](auto& server) { server.Raw(std::string("\0\0\0", 3)); },
              {"Message Format Error: 底层传输协议格式异常"}},
        Fault{"truncatedBody",
              [](auto& server) { server.Raw(std::string("\0\0\0\x64\0\0\x4E\x25", 8) + std::string(50, 'x')); },
              {"Message Format Error: 底层传输协议格式异常"}},
        Fault{"wrongOpcode",
              [](auto& server) { server.Reply(OpDefine::SCLogin, pb::SCLogin()); },
              {"Msg Error: 数据转换错误 a reply SCLogin does not answer CSCheckVersion",
               "Message Translate Error: 服务器通信协议异常！请检查通信协议是否为最新"}},
        Fault{"unknownOpcode",
              [](auto& server) { server.Raw(std::string("\0\0\0\0\0\0\x75\x30", 8)); },
              {"Msg Error: 数据转换错误 a reply 30000 does not answer CSCheckVersion",
               "Message Translate Error: 服务器通信协议异常！请检查通信协议是否为最新"}},
        Fault{"garbage",
              [](auto& server) { server.Raw(std::string("\0\0\0\x04\0\0\x4E\x25\xFF\xFF\xFF\xFF", 12)); },
              {"Msg Error: 数据转换错误 ", "Message Translate Error: 服务器通信协议异常！请检查通信协议是否为最新"}},
        Fault{"negativeLength",
              [](auto& server) { server.Raw(std::string("\xFF\xFF\xFF\xFF\0\0\x4E\x25", 8)); },
              {"Msg Error: 数据转换错误 ", "Message Translate Error: 服务器通信协议异常！请检查通信协议是否为最新"}},
        Fault{"stall",
              [](auto& server) { server.Stall(); },
              {"UpdataCompleted error: 0 (no answer within 30 s)", "Msg Error: 网络底层错误", "Mask time over"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameChannelTest, ASecondRequestIsRefusedUntilTheFirstIsDispatched) {
    server.Reply(OpDefine::SCSyncInstData, pb::SCSyncInstData());
    Calls second;
    auto& net = NetManager::Instance();
    ASSERT_TRUE(
        net.SendHttp(OpDefine::CSSyncInstData, std::make_shared<pb::CSSyncInstData>(), handler.Handler(), true));
    EXPECT_FALSE(
        net.SendHttp(OpDefine::CSSyncInstData, std::make_shared<pb::CSSyncInstData>(), second.Handler(), true));
    EXPECT_THAT(log.Errors(), ElementsAre("时机不对 sending:CSSyncInstData"));
    EXPECT_EQ(screen.masksOpened, 1) << "a refused request opens no mask";

    // Completed but not yet dispatched: still refused.
    for (int i = 0; i < 10000 && net.httpManager().GetResultCount() == 0; ++i) {
        // Step moves the transfer on without dispatching it, whereas Frame would hand the result
        // to the handler and free the channel. The loop gives up after 10000 rounds, and the
        // assertion after it then fails.
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(net.httpManager().GetResultCount(), 1);
    // Sent without the mask this time: the refusal depends on the channel being busy, not on the
    // lock.
    EXPECT_FALSE(
        net.SendHttp(OpDefine::CSSyncInstData, std::make_shared<pb::CSSyncInstData>(), second.Handler(), false));
    ASSERT_TRUE(Dispatched());
    // Gives a refused request that was queued after all the time to reach its handler.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(handler.calls.size(), 1U);
    EXPECT_TRUE(second.calls.empty());
}

TEST_F(GameChannelTest, AHandlerMaySendTheNextRequestAtOnce) {
    server.Reply(OpDefine::SCCheckVersion, pb::SCCheckVersion());
    int replies = 0;
    HttpHandler again;
    // The function refers to itself by reference, so it is declared before it is assigned and must
    // outlive the last reply. Sending from inside it works only if the channel is freed before the
    // handler runs. Replies 1 and 2 each send another request and reply 3 does not, which makes
    // three masks.
    again = [&](Packet, bool success) {
        ++replies;
        if (success && replies < 3) {
            EXPECT_TRUE(NetManager::Instance().SendHttp(OpDefine::CSCheckVersion, CheckVersion(), again, true));
        }
    };
    ASSERT_TRUE(NetManager::Instance().SendHttp(OpDefine::CSCheckVersion, CheckVersion(), again, true));
    ASSERT_TRUE(FramesUntil([&] { return replies == 3; }));
    EXPECT_EQ(screen.masksOpened, 3);
    EXPECT_EQ(screen.masksCleared, 3);
}

TEST_F(GameChannelTest, AHandlerMayReleaseTheNetworkInTheMiddleOfItsDispatch) {
    server.Reply(OpDefine::SCCheckVersion, pb::SCCheckVersion());
    bool called = false;
    ASSERT_TRUE(NetManager::Instance().SendHttp(
        OpDefine::CSCheckVersion, CheckVersion(),
        [&](Packet, bool) {
            called = true;
            // This takes the manager away while its own dispatch is still on the call stack, so
            // nothing after the handler's return may rely on it.
            NetManager::Release();
        },
        true));
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    // One more frame checks that the loop also copes with the network having been released.
    Frame();
    EXPECT_TRUE(log.Exceptions().empty());
}

// A code the server may send, and whether closing its box should lead back to the login.
struct ErrorCase {
    const char* code;
    bool sessionOut;
};

// The quotes keep the empty code visible in test output.
void PrintTo(const ErrorCase& error, std::ostream* out) {
    *out << '"' << error.code << '"';
}

class ServerErrorTest : public GameChannelTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ServerErrorTest, ShowsTheBoxBeforeTheHandlerAndOnlySessionOutCodesReturnToLogin) {
    server.Reply(OpDefine::ErrorMessage, ServerError(GetParam().code, "服务器维护中"));
    std::size_t boxesBeforeHandler = 0;
    ASSERT_TRUE(NetManager::Instance().SendHttp(
        OpDefine::CSCheckVersion, CheckVersion(),
        [&](Packet packet, bool success) {
            // The number of boxes is read inside the handler, because a check after the dispatch
            // could not tell which of the two came first.
            boxesBeforeHandler = screen.boxes.size();
            handler.calls.push_back({std::move(packet), success});
        },
        true));
    ASSERT_TRUE(Dispatched());

    ASSERT_EQ(handler.calls.size(), 1U);
    EXPECT_FALSE(handler.calls[0].success);
    // Unlike a transport fault, which hands back the sent packet, a server error hands over the
    // server's own message.
    EXPECT_EQ(handler.calls[0].packet.Body<pb::ErrorMessage>().msg(), "服务器维护中");
    EXPECT_EQ(boxesBeforeHandler, 1U);
    ASSERT_EQ(screen.boxes.size(), 1U);
    EXPECT_EQ(screen.boxes[0].buttonText, "确定");
    EXPECT_EQ(screen.boxes[0].content, "服务器维护中");
    // Code and text are joined by a colon, so the empty code leaves a line that starts with the
    // colon.
    EXPECT_THAT(log.Errors(), ElementsAre(std::string(GetParam().code) + ":服务器维护中"));
    EXPECT_EQ(screen.masksCleared, 1);

    EXPECT_EQ(loginReturn.returns, 0) << "not before the box is closed";
    // Closing the box is what triggers the return to login, and only for the codes marked
    // sessionOut; not_enough_ruby leaves the player where they are.
    screen.Press();
    EXPECT_EQ(loginReturn.returns, GetParam().sessionOut ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, ServerErrorTest,
                         ::testing::Values(ErrorCase{"Info_StopServer", true},
                                           ErrorCase{"update_new_dict_version", true}, ErrorCase{"", true},
                                           ErrorCase{"sync_stale_record", true}, ErrorCase{"not_enough_ruby", false}),
                         [](const auto& info) {
                             // GoogleTest does not accept an empty name suffix, so the empty code
                             // is given a readable one.
                             return *info.param.code ? std::string(info.param.code) : std::string("empty");
                         });

TEST_F(GameChannelTest, AServerErrorOnAnotherChannelOnlyFailsItsHandler) {
    server.Reply(OpDefine::ErrorMessage, ServerError("Info_StopServer", "停服"));
    // Built with false, this channel neither shows the box nor clears the mask, although the error
    // code is one that ends the session on the game channel.
    HTTPManager channel(false);
    channel.SetServerUrl(NetManager::EntryUrl(server.ZoneUrl()), "");
    ASSERT_TRUE(channel.Send(OpDefine::CSCheckVersion, CheckVersion(), true, handler.Handler()));
    ASSERT_TRUE(FramesUntil([&] {
        // Frames do not drive this channel, so it is ticked by hand or its result would never be
        // dispatched.
        channel.Tick();
        return !handler.calls.empty();
    }));
    EXPECT_FALSE(handler.calls[0].success);
    EXPECT_TRUE(screen.boxes.empty());
    EXPECT_EQ(screen.masksCleared, 0);
}

/// A holder of a channel of its own that follows the zone, as the chat and payment-order holders do.
struct ZoneHolder : ZoneChannelHolder {
    void SetHttp(std::string url, std::string relativeUrl) override {
        EXPECT_EQ(relativeUrl, "");
        // Assigning the new channel destroys the old one together with the request it was
        // carrying; the counter tells the test how often that happened.
        channel = std::make_unique<HTTPManager>(false);
        channel->SetServerUrl(url, relativeUrl);
        ++channels;
    }
    std::unique_ptr<HTTPManager> channel;
    int channels = 0;
};

TEST_F(GameChannelTest, EveryChannelFollowsTheZoneAndAReplacedChannelNeverCallsBack) {
    ZoneHolder chat;
    NetManager::AddZoneHolder(chat);
    EXPECT_EQ(chat.channels, 1) << "a holder that registers late gets the current zone";
    server.Stall();
    Calls dropped;
    ASSERT_TRUE(chat.channel->Send(OpDefine::CSCheckVersion, CheckVersion(), true, dropped.Handler()));
    // Waits until the post has reached the server, so that the request is really under way when
    // the zone changes.
    ASSERT_TRUE(FramesUntil([&] { return server.Posts() == 1; }));

    test::LoopbackGameServer other;
    other.Reply(OpDefine::SCCheckVersion, pb::SCCheckVersion());
    // Reaches the chat holder through SetHttp, so its channel is replaced while the first request
    // is still unanswered.
    NetManager::ResetZoneUrl(other.ZoneUrl());
    EXPECT_EQ(VersionTool::zoneUrl, other.ZoneUrl());
    EXPECT_EQ(chat.channels, 2);
    // Lets the old server answer only after its channel is gone. The frames run later give that
    // late answer time to show up in dropped, where it must not.
    server.Release();

    ASSERT_TRUE(chat.channel->Send(OpDefine::CSCheckVersion, CheckVersion(), true, handler.Handler()));
    ASSERT_TRUE(SendCheckVersion());
    Calls chatReply;
    // Both channels report to the same handler, so two calls mean that each has been answered.
    ASSERT_TRUE(FramesUntil([&] {
        chat.channel->Tick();
        return handler.calls.size() == 2;
    }));
    EXPECT_EQ(other.Posts(), 2U) << "the game channel and the chat channel both post to the new zone";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(dropped.calls.empty());
    // The holder is a local registered by reference, so it has to be removed before it goes out of
    // scope. Removing it before the zone is reset also keeps its count at 2.
    NetManager::RemoveZoneHolder(chat);
    NetManager::ResetZoneUrl(server.ZoneUrl());
    EXPECT_EQ(chat.channels, 2);
}

// Most pairs here share a name after the CS or SC prefix, but a chat send is answered by SCChatGet
// and a boss battle start by SCMenpaiBossRankGet. The result is -1 for a request without a reply
// and for an opcode that is itself a reply. ErrorMessage counts as an answer even where no reply
// is paired.
TEST(ReplyOpcode, PairsEveryRequestWithItsOwnReply) {
    EXPECT_EQ(ReplyOpcode(OpDefine::CSCheckVersion), OpDefine::SCCheckVersion);
    EXPECT_EQ(ReplyOpcode(OpDefine::CSPvpEndBattle), OpDefine::SCPvpEndBattle);
    EXPECT_EQ(ReplyOpcode(OpDefine::CSChatSend), OpDefine::SCChatGet);
    EXPECT_EQ(ReplyOpcode(OpDefine::CSMenpaiBossRankStartBattle), OpDefine::SCMenpaiBossRankGet);
    EXPECT_EQ(ReplyOpcode(OpDefine::CSBuyMenpaiBossCount), OpDefine::SCBuyMenpaiBossCount);
    EXPECT_EQ(ReplyOpcode(OpDefine::CSOneKeyEquipEquip), -1);
    EXPECT_EQ(ReplyOpcode(OpDefine::SCLogin), -1);
    EXPECT_TRUE(IsAnswerTo(OpDefine::ErrorMessage, OpDefine::CSOneKeyEquipEquip));
    EXPECT_FALSE(IsAnswerTo(OpDefine::SCGetTopLevel, OpDefine::CSGetPvpRank));
}

}  // namespace
}  // namespace PELQ
