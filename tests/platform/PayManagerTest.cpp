#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "net/NetSettings.h"
#include "platform/PayManager.h"
#include "tests/net/NetFixture.h"
#include "tests/platform/PlatformWorld.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class PayManagerTest : public test::PlatformWorld {
protected:
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(PayManagerTest, APostGoesOutOnceWithTheGameHeadersAndItsEndIsLoggedWithoutTheAnswer) {
    const struct {
        int status;
        std::vector<std::string> logged;
    } cases[] = {
        {200, {"SessionCompleted:true ret:14 bytes"}},
        {503, {"UpdataCompleted error: 503", "SessionCompleted:false ret:0 bytes"}},
    };
    for (const auto& each : cases) {
        log.Clear();
        test::LoopbackGameServer payServer;
        payServer.Raw("RECEIPT-SECRET", each.status);
        PELQ::PayManager pay;
        const PELQ::Bytes body{'p', 'a', 'y'};
        ASSERT_TRUE(pay.Send(payServer.ZoneUrl() + "entry/", body));
        EXPECT_FALSE(pay.Send(payServer.ZoneUrl() + "entry/", body)) << "one post at a time";
        ASSERT_TRUE(FramesUntil([&] { return !pay.Pending(); }));
        ASSERT_EQ(payServer.Posts(), 1U);
        EXPECT_EQ(payServer.LastPost().body, "pay");
        EXPECT_EQ(payServer.LastPost().get_header_value("CLEARANCE"), PELQ::NetSettings::clearance);
        EXPECT_EQ(log.Errors(), each.logged);
        for (const std::string& line : log.Messages()) EXPECT_THAT(line, Not(HasSubstr("RECEIPT"))) << line;
        EXPECT_TRUE(pay.Send(payServer.ZoneUrl() + "entry/", body)) << "free again once answered";
        ASSERT_TRUE(FramesUntil([&] { return !pay.Pending(); }));
    }
}

TEST_F(PayManagerTest, AnAddressThatIsNoWebAddressFailsWithoutAPost) {
    PELQ::PayManager pay;
    ASSERT_TRUE(pay.Send("file:///etc/passwd", PELQ::Bytes{'x'}));
    ASSERT_TRUE(FramesUntil([&] { return !pay.Pending(); }));
    EXPECT_THAT(log.Errors(), Contains("SessionCompleted:false ret:0 bytes"));
}

}  // namespace
