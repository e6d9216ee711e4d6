#include <gmock/gmock.h>

#include "base/Files.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/ServerSettings.h"
#include "tests/server/TestWorld.h"

namespace PELQ {
namespace {

std::string Redeem(test::TestClient& client, std::string_view code) {
    pb::CSGetCodeMail request;
    request.set_code(std::string(code));
    return client.Send<pb::SCGetCodeMail>(OpDefine::CSGetCodeMail, request).ret();
}

int MailsDelivered(test::TestClient& client) {
    return client.Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, pb::CSUpdateTickData()).instmails_size();
}

// The two frame-counter codes answer their reply words as often as typed and send no mail; unset, they match
// nothing, not even an empty code.
TEST(GiftCodeTest, FrameCounterCodesSwitchTheCounterAndSendNoMail) {
    // A new server's settings file names both, commented out.
    EXPECT_NE(ServerSettings::DefaultText().find("# frame_counter_on_code ="), std::string::npos);
    test::TestWorld world;
    {
        auto client = world.Client("a");
        client.Enter();
        EXPECT_EQ(Redeem(client, ""), "兑换码无效");
        EXPECT_EQ(Redeem(client, "FPS"), "兑换码无效");
    }
    world.server.reset();
    base::WriteFileAtomically(world.folder.Path() / "server.conf",
                              ServerSettings::DefaultText() +
                                  "frame_counter_on_code = FPS\nframe_counter_off_code = NOFPS\n"
                                  "gift_code = G1 | 礼 | 文 | player,coin,,1000\n");
    world.Open();
    auto client = world.Client("a");
    client.Enter();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Redeem(client, "FPS"), "qovn_rapte_lime");
        EXPECT_EQ(Redeem(client, "NOFPS"), "qovn_rapte_mork");
    }
    EXPECT_EQ(Redeem(client, ""), "兑换码无效");
    EXPECT_EQ(MailsDelivered(client), 0);
    EXPECT_EQ(Redeem(client, "G1"), "兑换成功，奖励已发送至邮箱");
    EXPECT_EQ(MailsDelivered(client), 1);
}

}  // namespace
}  // namespace PELQ
