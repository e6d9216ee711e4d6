#include <cstdio>
#include <fstream>

#include <gmock/gmock.h>

#include "base/TemporaryFolder.h"
#include "protocol/OpDefine.h"
#include "protocol/PBConvert.h"
#include "protocol/ProtocolError.h"
#include "protocol/schema/Payment.pb.h"
#include "protocol/schema/Records.pb.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Social.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/protocol/Hex.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using test::FromHex;
using test::Hex;

// What an outside decoder, which knows nothing of the schema, reads in a body.
std::string DecodeRaw(const Bytes& body) {
    base::TemporaryFolder folder;
    const auto path = folder.Path() / "body";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    const std::string command = std::string(CLOUDSTAIR_PROTOC) + " --decode_raw < '" + path.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run " + command;
    std::string text;
    char chunk[256];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) text.append(chunk, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return text;
}

TEST(Encoding, DefaultsAreLeftOutAndAnEmptyBodyGivesDefaults) {
    EXPECT_TRUE(PBConvert::toBytes(OpDefine::CSSyncInstData, pb::CSSyncInstData()).empty());
    pb::PBInstPlayer player;
    player.set_level(0);
    player.set_name("");
    EXPECT_TRUE(PBConvert::toBytes(0, player).empty());

    auto decoded = PBConvert::toObject(OpDefine::SCBeginGame, Bytes());
    auto& begin = dynamic_cast<pb::SCBeginGame&>(*decoded);
    EXPECT_FALSE(begin.has_instplayer());
    EXPECT_EQ(begin.instplayer().name(), "");
    EXPECT_EQ(begin.instheros_size(), 0);
    EXPECT_EQ(begin.playerkey(), "");
}

TEST(Encoding, AnEmbeddedMessageIsWrittenWhenPresentEvenIfEmpty) {
    pb::SCLastInteration answer;
    answer.mutable_updateinstplayer();
    EXPECT_EQ(Hex(PBConvert::toBytes(OpDefine::SCLastInteration, answer)), "0A 00");
}

TEST(Encoding, ScalarsAreVarintsFloatsFixedAndListsUnpacked) {
    pb::PBInstEquip equip;
    equip.set_herouid(-1);
    EXPECT_EQ(Hex(PBConvert::toBytes(0, equip)), "20 FF FF FF FF FF FF FF FF FF 01");
    pb::CSGuideUnitDone unit;
    unit.set_unitid(-1);  // an int32 too takes ten bytes when negative
    EXPECT_EQ(PBConvert::toBytes(OpDefine::CSGuideUnitDone, unit).size(), 11u);

    pb::CSSyncInstData sync;
    for (std::int64_t id : {1, 300, 3}) sync.add_deleteheros(id);
    EXPECT_EQ(Hex(PBConvert::toBytes(OpDefine::CSSyncInstData, sync)), "40 01 40 AC 02 40 03");

    pb::SCGetPvpRank rank;
    for (int n : {5, 6, 7}) rank.add_ranknums(n);
    EXPECT_EQ(Hex(PBConvert::toBytes(OpDefine::SCGetPvpRank, rank)), "10 05 10 06 10 07");

    pb::CustomPayItem item;
    item.set_amount(1.5f);
    EXPECT_EQ(Hex(PBConvert::toBytes(0, item)), "15 00 00 C0 3F");
    pb::OneKeyEquipEquip slot;
    slot.set_magic(true);
    EXPECT_EQ(Hex(PBConvert::toBytes(0, slot)), "20 01");
}

TEST(Encoding, AnOutsideDecoderReadsTheBodies) {
    pb::CSSyncInstData sync;
    auto* coin = sync.add_updateinstplayerprops();
    coin->set_propid("coin");
    coin->set_totalcount(5);
    sync.set_dictversion("12");
    sync.set_cstype(7);
    EXPECT_EQ(DecodeRaw(PBConvert::toBytes(OpDefine::CSSyncInstData, sync)),
              "13 {\n  4: \"coin\"\n  5: 5\n}\n22: \"12\"\n23: 7\n");

    pb::SCGetPvpRank rank;
    rank.add_custominstplayers()->set_pvp_rank(2);
    rank.add_ranknums(1);
    rank.add_ranknums(2);
    rank.set_playerrank(-3);
    EXPECT_EQ(DecodeRaw(PBConvert::toBytes(OpDefine::SCGetPvpRank, rank)),
              "1 {\n  21: 2\n}\n2: 1\n2: 2\n3: 18446744073709551613\n");
}

TEST(Encoding, FieldsOfUnknownNumbersSurviveACopyAndTheRequestThatCarriesIt) {
    // A hero from a newer server: field 4 known, field 40 not.
    const Bytes fromServer = FromHex("22 06 68 65 72 6F 2D 31 C0 02 2A");
    pb::PBInstHero live;
    ASSERT_TRUE(live.ParseFromArray(fromServer.data(), static_cast<int>(fromServer.size())));
    EXPECT_EQ(live.heroid(), "hero-1");

    pb::PBInstHero copy = PBConvert::DeepCopy(live);
    copy.set_level(2);
    EXPECT_EQ(live.level(), 0);
    EXPECT_EQ(Hex(PBConvert::toBytes(0, live)), Hex(fromServer));

    pb::CSSyncInstData sync;
    *sync.add_updateinstheros() = copy;
    EXPECT_EQ(DecodeRaw(PBConvert::toBytes(OpDefine::CSSyncInstData, sync)),
              "2 {\n  4: \"hero-1\"\n  5: 2\n  40: 42\n}\n");
}

TEST(Encoding, EachOpcodeDecodesAsItsOwnClassAndOthersAsNothing) {
    const std::pair<int, const char*> cases[] = {
        {OpDefine::ErrorMessage, "pb.ErrorMessage"},
        {OpDefine::CSLoginTcp, "pb.CSLoginTcp"},
        {OpDefine::CSSyncInstData, "pb.CSSyncInstData"},
        {OpDefine::CSOneKeyEquipEquip, "pb.CSOneKeyEquipEquip"},
        {OpDefine::SCChatGet, "pb.SCChatGet"},
        {OpDefine::CSMenpaiBossRankStartBattle, "pb.CSMenpaiBossRankStartBattle"},
        {OpDefine::SCBuyMenpaiBossCount, "pb.SCBuyMenpaiBossCount"},
    };
    for (const auto& [opcode, type] : cases) {
        auto message = PBConvert::toObject(opcode, Bytes());
        ASSERT_NE(message, nullptr) << opcode;
        EXPECT_EQ(message->GetTypeName(), type);
    }
    for (int opcode : {20055, 30000, 0, -1, 9999}) {
        EXPECT_EQ(PBConvert::toObject(opcode, FromHex("FF FF")), nullptr) << opcode;
    }
    int classes = 0;
    for (int opcode = 0; opcode <= 30000; ++opcode) classes += PBConvert::Create(opcode) != nullptr;
    EXPECT_EQ(classes, 56);
}

TEST(Encoding, MalformedBodiesAndRangesRaise) {
    ::test::LogCapture log;
    const Bytes cases[] = {
        FromHex("0A 05 61"),     // text shorter than declared
        FromHex("08"),           // a tag without its value
        FromHex("0A 02 C3 28"),  // text that is not UTF-8
        FromHex("0F"),           // wire type 7 does not exist
    };
    for (const Bytes& body : cases) {
        EXPECT_THROW(PBConvert::toObject(OpDefine::CSGetCodeMail, body), ProtocolError) << Hex(body);
    }
    // Text cut inside a character still encodes, but the library's word on it, naming the field, reaches our log.
    pb::CSGetCodeMail cut;
    cut.set_code("\xC3");
    EXPECT_EQ(PBConvert::toBytes(OpDefine::CSGetCodeMail, cut).size(), 3u);
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr("invalid UTF-8 data when parsing"),
                                     testing::HasSubstr("'pb.CSGetCodeMail.code' contains invalid UTF-8")));
    const Bytes body = FromHex("0A 01 61");
    EXPECT_EQ(dynamic_cast<pb::CSGetCodeMail&>(*PBConvert::toObject(OpDefine::CSGetCodeMail, body, 0, 3)).code(), "a");
    EXPECT_THROW(PBConvert::toObject(OpDefine::CSGetCodeMail, body, 2, 2), ProtocolError);
    EXPECT_THROW(PBConvert::toObject(OpDefine::CSGetCodeMail, body, 4, 0), ProtocolError);
}

}  // namespace
}  // namespace PELQ
