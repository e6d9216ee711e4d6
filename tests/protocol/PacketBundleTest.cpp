/*
 * Builds requests with PacketBundle::ToMsg and compares their bytes, then feeds them to
 * RequestFrame::Read to see the same values come back. Replies go from ReplyFrame::Build or
 * hand-written hex into PacketBundle::ToObject. Numbers stand in a frame with the high byte first,
 * and the opcode decides which of three request headers precedes the body: 8, 12 or 58 bytes. The
 * server id, player id and keys come from static members of PacketBundle, so a test sets them
 * before it builds a frame.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/Checked.h"
#include "protocol/OpDefine.h"
#include "protocol/Packet.h"
#include "protocol/PacketBundle.h"
#include "protocol/ProtocolError.h"
#include "protocol/ReplyFrame.h"
#include "protocol/RequestFrame.h"
#include "protocol/schema/Payment.pb.h"
#include "protocol/schema/SectBoss.pb.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/protocol/Hex.h"

namespace PELQ {
namespace {

using test::FromHex;
using test::Hex;

// A failed ToMsg marks the test as failed but does not stop it, so the caller still gets whatever
// the frame holds.
Bytes Frame(int opcode, const google::protobuf::MessageLite& message) {
    Bytes frame;
    EXPECT_TRUE(PacketBundle::ToMsg(opcode, message, frame));
    return frame;
}

// The end is exclusive: 42 to 58 gives 16 bytes. The result points into the frame, which must
// outlive it, and from must not exceed to, or the unsigned length wraps.
ByteView Slice(const Bytes& frame, std::size_t from, std::size_t to) {
    return ByteView(frame).subspan(from, to - from);
}

TEST(RequestFrame, SimpleHeaderIsLengthAndOpcodeOnly) {
    EXPECT_EQ(Hex(Frame(OpDefine::CSCheckVersion, pb::CSCheckVersion())), "00 00 00 00 00 00 4E 24");

    pb::CSLogin login;
    login.set_authcode("ab");
    const Bytes frame = Frame(OpDefine::CSLogin, login);
    // The length counts the body alone: field 2, two bytes of text.
    EXPECT_EQ(Hex(frame), "00 00 00 04 00 00 4E 26 12 02 61 62");
}

// The length stays 2, for the body 08 05 alone, although the four bytes of the server id also
// follow the opcode.
TEST(RequestFrame, SpecialHeaderCarriesTheServerIdBeforeTheBody) {
    PacketBundle::m_nServerID = 0x01020304;
    pb::CSBeginGame begin;
    begin.set_accountuid(5);
    EXPECT_EQ(Hex(Frame(OpDefine::CSBeginGame, begin)), "00 00 00 02 00 00 4E 2A 01 02 03 04 08 05");
}

// This expectation holds only while the static header values of PacketBundle are still unset.
TEST(RequestFrame, FullHeaderBeforeAnyLoginIsZeroBesideTheRandomKey) {
    const Bytes frame = Frame(OpDefine::CSMenpaiBossGet, pb::CSMenpaiBossGet());
    // With an empty body the size is the header itself: 4 length, 4 opcode, 4 server id, 8 player
    // id, 16 player key, 6 random key and 16 account login key make 58.
    ASSERT_EQ(frame.size(), 58u);
    EXPECT_EQ(Hex(Slice(frame, 0, 36)), Hex(Bytes{0, 0, 0, 0, 0, 0, 0x4E, 0x4C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(std::string(frame.begin() + 36, frame.begin() + 42), testing::MatchesRegex("[0-8a-zA-Z]{6}"));
    EXPECT_EQ(Hex(Slice(frame, 42, 58)), Hex(Bytes(16, 0)));
}

TEST(RequestFrame, FullHeaderStampsTheSessionKeysByteForByte) {
    PacketBundle::m_nServerID = 7;
    // A negative id shows that all eight bytes are written in two's complement: -2 becomes seven
    // FF and one FE.
    PacketBundle::m_lPlayerID = -2;
    PacketBundle::m_sPlayerKey = "ABCDEFGHIJKLMNOPQRST";  // 20 characters: the first 16 are sent
    PacketBundle::m_sAccountLoginKey = "key";             // short: the rest of its slot stays zero
    pb::CSSyncInstData sync;
    sync.set_cstype(1);
    const Bytes frame = Frame(OpDefine::CSSyncInstData, sync);

    ASSERT_EQ(frame.size(), 61u);
    EXPECT_EQ(Hex(Slice(frame, 0, 20)), "00 00 00 03 00 00 4E 2C 00 00 00 07 FF FF FF FF FF FF FF FE");
    EXPECT_EQ(std::string(frame.begin() + 20, frame.begin() + 36), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Hex(Slice(frame, 42, 58)), "6B 65 79 00 00 00 00 00 00 00 00 00 00 00 00 00");
    // The tag B8 01 is the varint 184, which is field 23 of type varint, and the last 01 is its
    // value. This makes the three bytes that the length declares.
    EXPECT_EQ(Hex(Slice(frame, 58, 61)), "B8 01 01");
}

TEST(RequestFrame, HeaderStringsAreOneByteACharacter) {
    PacketBundle::m_sPlayerKey = "云a";
    const Bytes frame = Frame(OpDefine::CSUpdateTickData, pb::CSUpdateTickData());
    // A character that does not fit one byte is sent as a single question mark, 3F, not as its
    // UTF-8 bytes. The letter after it therefore lands at offset 21.
    EXPECT_EQ(Hex(Slice(frame, 20, 23)), "3F 61 00");
}

// Nine digits and 52 letters at six places give about 51 billion keys, so 2000 even draws should
// hardly ever repeat. The bound of 1990 leaves room for a rare collision.
TEST(RequestFrame, EveryFullHeaderGetsANewRandomKeyWithoutNine) {
    std::string previous;
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const Bytes frame = Frame(OpDefine::CSLastInteration, pb::CSLastInteration());
        const std::string key(frame.begin() + 36, frame.begin() + 42);
        ASSERT_THAT(key, testing::MatchesRegex("[0-8a-zA-Z]{6}"));
        ASSERT_NE(key, previous);
        previous = key;
        seen.insert(key);
    }
    // All three kinds of character are drawn, and keys do not cycle.
    EXPECT_GT(seen.size(), 1990u);
    // One key need not hold a digit and both cases of letter, so the check for each kind runs over
    // the keys joined together.
    const std::string all = [&] {
        std::string text;
        for (const auto& key : seen) text += key;
        return text;
    }();
    EXPECT_THAT(all, testing::ContainsRegex("[0-8]"));
    EXPECT_THAT(all, testing::ContainsRegex("[a-z]"));
    EXPECT_THAT(all, testing::ContainsRegex("[A-Z]"));
}

TEST(RequestFrame, TheServerReadsEachHeaderKindBack) {
    PacketBundle::m_nServerID = 3;
    // The id needs more than 32 bits, so a reader that took only half of its eight bytes would be
    // noticed.
    PacketBundle::m_lPlayerID = 123456789012;
    PacketBundle::m_sPlayerKey = "player-key";
    PacketBundle::m_sAccountLoginKey = "0123456789abcdefXYZ";

    pb::CSLogin login;
    login.set_zoneid(7);
    const RequestFrame simple = RequestFrame::Read(Frame(OpDefine::CSLogin, login));
    EXPECT_EQ(simple.headerSize, 8u);
    // The static server id is 3, but a simple header has no place for it, and the reader reports
    // what the frame carries.
    EXPECT_EQ(simple.serverId, 0);
    EXPECT_EQ(dynamic_cast<pb::CSLogin&>(*simple.body).zoneid(), 7);

    const RequestFrame special = RequestFrame::Read(Frame(OpDefine::CSBeginGame, pb::CSBeginGame()));
    EXPECT_EQ(special.headerSize, 12u);
    EXPECT_EQ(special.serverId, 3);
    EXPECT_EQ(special.playerId, 0);

    pb::CSGetMenpaiDamageReward claim;
    claim.set_damagerewardid(4);
    const RequestFrame full = RequestFrame::Read(Frame(OpDefine::CSGetMenpaiDamageReward, claim));
    EXPECT_EQ(full.opcode, OpDefine::CSGetMenpaiDamageReward);
    EXPECT_EQ(full.serverId, 3);
    EXPECT_EQ(full.playerId, 123456789012);
    // The key comes back without the six zero bytes that fill its 16-byte slot.
    EXPECT_EQ(full.playerKey, "player-key");
    EXPECT_EQ(full.randomKey.size(), 6u);
    EXPECT_EQ(full.accountLoginKey, "0123456789abcdef");
    EXPECT_EQ(dynamic_cast<pb::CSGetMenpaiDamageReward&>(*full.body).damagerewardid(), 4);
}

TEST(RequestFrame, TheServerRefusesFramesThatDoNotAddUp) {
    const Bytes good = Frame(OpDefine::CSLogin, [] {
        pb::CSLogin login;
        login.set_authcode("abc");
        return login;
    }());
    Bytes longer = good;
    longer.push_back(0);
    // This opcode takes the 58-byte header, so 12 bytes are too few even though the declared body
    // length of 0 is fine.
    Bytes shortFull = FromHex("00 00 00 00 00 00 4E 2C 00 00 00 00");
    // In order: a body one byte short, one byte too many, less than a simple header, a length of
    // -1, a cut full header, and a body whose length fits but whose single byte FF is an
    // unfinished tag.
    for (const Bytes& frame : {Bytes(good.begin(), good.end() - 1), longer, FromHex("00 00 00 00 00 00 4E"),
                               FromHex("FF FF FF FF 00 00 4E 26"), shortFull, FromHex("00 00 00 01 00 00 4E 26 FF")}) {
        EXPECT_THROW(RequestFrame::Read(frame), ProtocolError) << Hex(frame);
    }
}

// One row of the reading table: the bytes, what ToObject returns, and what it leaves in its two
// output arguments.
struct ReplyCase {
    const char* what;
    Bytes frame;
    bool read;
    // Expected even when the body is incomplete, because the header alone yields it; -1 when the
    // header itself is cut.
    int opcode;
    const char* type;  // of the decoded message; empty for none
};

TEST(ReplyFrame, ReadingFollowsTheDeclaredLength) {
    pb::SCGetCodeMail code;
    code.set_ret("ok");
    Bytes withTail = ReplyFrame::Build(OpDefine::SCGetCodeMail, code);
    // These bytes lie beyond the declared length and would not decode, so a successful read shows
    // that the body was cut off at that length.
    withTail.insert(withTail.end(), {0xFF, 0xFF, 0xFF});
    Bytes fiftyOfHundred = FromHex("00 00 00 64 00 00 4E 2D");
    // The 8 header bytes plus 50 body bytes, where the header declares 0x64, that is 100.
    fiftyOfHundred.resize(58);

    const ReplyCase cases[] = {
        {"seven bytes", FromHex("00 00 00 00 00 00 4E"), false, -1, ""},
        {"an empty body", FromHex("00 00 00 00 00 00 4E 35"), true, 20021, "pb.SCGetTopLevel"},
        {"50 of 100 declared bytes", fiftyOfHundred, false, 20013, ""},
        {"a hostile length", FromHex("7F FF FF FF 00 00 4E 2D 00"), false, 20013, ""},
        {"bytes after the body", withTail, true, 20027, "pb.SCGetCodeMail"},
        {"an opcode without a class", FromHex("00 00 00 02 00 00 75 30 08 01"), true, 30000, ""},
        {"the error reply", FromHex("00 00 00 00 00 00 27 10"), true, 10000, "pb.ErrorMessage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value that no row expects, so the call must have written the opcode,
        // including the -1.
        int opcode = 0;
        std::shared_ptr<google::protobuf::MessageLite> message;
        EXPECT_EQ(PacketBundle::ToObject(c.frame, opcode, message), c.read);
        EXPECT_EQ(opcode, c.opcode);
        EXPECT_EQ(message ? message->GetTypeName() : "", c.type);
    }
}

// A frame that is merely incomplete returns false, but a length below zero or a complete body that
// does not decode throws. FF FF FF FE is -2, and 80 00 00 00 is the lowest 32-bit value.
TEST(ReplyFrame, ReadingRaisesForANegativeLengthOrABadBody) {
    int opcode = 0;
    std::shared_ptr<google::protobuf::MessageLite> message;
    EXPECT_THROW(PacketBundle::ToObject(FromHex("FF FF FF FE 00 00 4E 2D"), opcode, message), ProtocolError);
    EXPECT_THROW(PacketBundle::ToObject(FromHex("80 00 00 00 00 00 4E 2D 00"), opcode, message), ProtocolError);
    // Field 1 of the sync answer claims ten bytes and holds one.
    EXPECT_THROW(PacketBundle::ToObject(FromHex("00 00 00 03 00 00 4E 2D 0A 0A 00"), opcode, message), ProtocolError);
    // The same pointer went through all three calls, so none of the failed reads left a message
    // behind.
    EXPECT_EQ(message, nullptr);
}

TEST(ReplyFrame, ABuiltReplyReadsBack) {
    pb::SCLogin login;
    login.set_accountkey("k");
    // A time in milliseconds exceeds 32 bits, and the nested account below checks that a message
    // inside a message survives too.
    login.set_servertimenow(1'700'000'000'000);
    login.mutable_instaccount()->set_id(9);
    int opcode = 0;
    std::shared_ptr<google::protobuf::MessageLite> message;
    ASSERT_TRUE(PacketBundle::ToObject(ReplyFrame::Build(OpDefine::SCLogin, login), opcode, message));
    EXPECT_EQ(opcode, OpDefine::SCLogin);
    const auto& read = dynamic_cast<pb::SCLogin&>(*message);
    EXPECT_EQ(read.accountkey(), "k");
    EXPECT_EQ(read.servertimenow(), 1'700'000'000'000);
    EXPECT_EQ(read.instaccount().id(), 9);
}

// The length is signed and returned unchecked: 0x0102 is 258, and four FF bytes give -1 without an
// exception. Only a buffer of fewer than four bytes throws.
TEST(ReplyFrame, MessageLengthIsTheFirstFourBytes) {
    EXPECT_EQ(PacketBundle::GetMsgLength(FromHex("00 00 01 02 FF")), 258);
    EXPECT_EQ(PacketBundle::GetMsgLength(FromHex("FF FF FF FF")), -1);
    EXPECT_THROW(PacketBundle::GetMsgLength(FromHex("00 00 01")), ProtocolError);
}

// Body hands out a modifiable message even from a const Packet. Asking for another class, or for
// the body of a packet that has none, throws MissingError instead of yielding a null reference.
TEST(Packet, ABodyIsReadOnlyAsItsOwnClass) {
    const Packet reply(OpDefine::SCGetCodeMail, std::make_shared<pb::SCGetCodeMail>());
    reply.Body<pb::SCGetCodeMail>().set_ret("done");
    EXPECT_EQ(reply.Body<pb::SCGetCodeMail>().ret(), "done");
    EXPECT_THROW(reply.Body<pb::SCLogin>(), base::MissingError);
    EXPECT_THROW(Packet(30000, nullptr).Body<pb::SCLogin>(), base::MissingError);
}

}  // namespace
}  // namespace PELQ
