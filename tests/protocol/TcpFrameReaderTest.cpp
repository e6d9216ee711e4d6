/*
 * Feeds TcpFrameReader with byte streams cut at chosen places and checks which packets its
 * callback delivers. A frame is a 4-byte length, a 4-byte opcode and a body, and the length counts
 * the body alone. The reader keeps an unfinished frame between calls, so a test that needs a fresh
 * start makes a new Receiver. A bad length or body throws out of Feed, after which the same reader
 * must be ready for a new frame.
 */
#include <gmock/gmock.h>

#include "protocol/OpDefine.h"
#include "protocol/ProtocolError.h"
#include "protocol/ReplyFrame.h"
#include "protocol/TcpFrameReader.h"
#include "protocol/schema/Tcp.pb.h"
#include "tests/protocol/Hex.h"

namespace PELQ {
namespace {

using test::FromHex;

// Feeds the reader and keeps what it delivers, as the channel's receive queue would.
struct Receiver {
    TcpFrameReader reader;
    std::vector<Packet> packets;

    // The callback runs during the call, so packets completed before an exception are already in
    // the list when it leaves Feed.
    void Feed(const Bytes& bytes) {
        reader.Feed(bytes, [this](Packet packet) { packets.push_back(std::move(packet)); });
    }
};

// A client message goes through ReplyFrame::Build here too, because it puts just the length and
// opcode before the body, as this reader expects.
Bytes LoginFrame(const std::string& key) {
    pb::CSLoginTcp login;
    login.set_sessionkey(key);
    return ReplyFrame::Build(OpDefine::CSLoginTcp, login);
}

Bytes RegisterFrame(int result) {
    pb::SGRegisterTcp answer;
    answer.set_registerret(result);
    return ReplyFrame::Build(OpDefine::SGRegisterTcp, answer);
}

TEST(TcpFrameReader, AFrameSplitAtEveryByteArrivesOnce) {
    Receiver receiver;
    const Bytes frame = LoginFrame("session");
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // Checked before each byte, the last one included, so a delivery that comes even one byte
        // early fails.
        EXPECT_TRUE(receiver.packets.empty());
        receiver.Feed(Bytes{frame[i]});
    }
    ASSERT_EQ(receiver.packets.size(), 1u);
    EXPECT_EQ(receiver.packets[0].nOpCode, OpDefine::CSLoginTcp);
    EXPECT_EQ(receiver.packets[0].Body<pb::CSLoginTcp>().sessionkey(), "session");
    EXPECT_FALSE(receiver.reader.Partial());
    // Between frames the reader asks for the four bytes of the next length.
    EXPECT_EQ(receiver.reader.Wanted(), 4u);
}

TEST(TcpFrameReader, JoinedFramesArriveInOrderWhereverTheReadsCutThem) {
    Bytes stream = LoginFrame("first");
    const Bytes empty = ReplyFrame::Build(OpDefine::SCLoginTcp, pb::SCLoginTcp());
    // Opcode 0x7530 is 30000, which has no class. Its one body byte must still be consumed, or the
    // frame after it would start at the wrong place.
    const Bytes unknown = FromHex("00 00 00 01 00 00 75 30 07");
    for (const Bytes* frame : {&empty, &unknown}) stream.insert(stream.end(), frame->begin(), frame->end());
    const Bytes last = RegisterFrame(-4);
    stream.insert(stream.end(), last.begin(), last.end());

    // The first frame has 15 bytes: 8 of header, 2 of tag and size, 5 of text. The cuts thus fall
    // before everything, inside the length, three bytes into the first body, and two bytes before
    // the end of the stream.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{11}, stream.size() - 2}) {
        SCOPED_TRACE(cut);
        Receiver receiver;
        receiver.Feed(Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)));
        receiver.Feed(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end()));
        ASSERT_EQ(receiver.packets.size(), 4u);
        EXPECT_EQ(receiver.packets[0].Body<pb::CSLoginTcp>().sessionkey(), "first");
        EXPECT_EQ(receiver.packets[1].nOpCode, OpDefine::SCLoginTcp);
        EXPECT_EQ(receiver.packets[1].Body<pb::SCLoginTcp>().loginret(), 0);
        EXPECT_EQ(receiver.packets[2].nOpCode, 30000);
        EXPECT_EQ(receiver.packets[2].kBody, nullptr);
        EXPECT_EQ(receiver.packets[3].Body<pb::SGRegisterTcp>().registerret(), -4);
    }
}

TEST(TcpFrameReader, AHostileLengthFailsBeforeAnyAllocationAndTheReaderRecovers) {
    // The last value, 0x1F99, is 8089, so the longest body accepted is 8088 bytes.
    const Bytes cases[] = {
        FromHex("FF FF FF FF"),  // negative
        FromHex("80 00 00 00"),  // the most negative
        FromHex("7F FF FF FF"),  // far beyond the buffer
        FromHex("00 00 1F 99"),  // one byte beyond the buffer
    };
    for (const Bytes& header : cases) {
        Receiver receiver;
        Bytes bytes = LoginFrame("before");
        bytes.insert(bytes.end(), header.begin(), header.end());
        // This filler arrives in the same call as the bad length and must not be taken for the
        // start of another frame.
        bytes.insert(bytes.end(), 64, 0xAB);
        EXPECT_THROW(receiver.Feed(bytes), ProtocolError) << test::Hex(header);
        // The frame that came before the fault has been delivered; the bytes after it are dropped.
        EXPECT_EQ(receiver.packets.size(), 1u);
        EXPECT_FALSE(receiver.reader.Partial());
        receiver.Feed(RegisterFrame(1));
        ASSERT_EQ(receiver.packets.size(), 2u);
        EXPECT_EQ(receiver.packets[1].Body<pb::SGRegisterTcp>().registerret(), 1);
    }
}

TEST(TcpFrameReader, TheLargestFrameThatFitsTheBufferIsRead) {
    Receiver receiver;
    // The 3 bytes taken off are the field's tag and its two-byte size, so the encoded body is
    // exactly maxBodyLength. The buffer holds opcode and body but not the length, hence the 4
    // added in the next check.
    const Bytes frame = LoginFrame(std::string(TcpFrameReader::maxBodyLength - 3, 'k'));
    ASSERT_EQ(frame.size(), 4 + TcpFrameReader::bufferSize);
    receiver.Feed(frame);
    ASSERT_EQ(receiver.packets.size(), 1u);
    EXPECT_EQ(receiver.packets[0].Body<pb::CSLoginTcp>().sessionkey().size(), TcpFrameReader::maxBodyLength - 3);
}

TEST(TcpFrameReader, ABodyThatDoesNotDecodeFailsTheFrame) {
    Receiver receiver;
    // The body 0A 05 announces five bytes for field 1 and ends there. The frame is complete by its
    // own length, so waiting for more input would not help.
    EXPECT_THROW(receiver.Feed(FromHex("00 00 00 02 00 00 4E 20 0A 05")), ProtocolError);
    EXPECT_TRUE(receiver.packets.empty());
    EXPECT_FALSE(receiver.reader.Partial());
}

}  // namespace
}  // namespace PELQ
