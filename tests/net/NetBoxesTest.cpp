/*
 * Runs a refused request through the real box manager instead of a recording screen. FailWith
 * queues an error reply on the loopback server, sends a locking login request and steps frames
 * until its handler has run. PressTheBox then checks the box's text and closes it by tapping its
 * button. The two tests share this path and differ in the error code, which decides whether
 * closing the box also returns to login.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "net/NetEngine.h"
#include "net/NetManager.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Session.pb.h"
#include "tests/net/NetFixture.h"
#include "tests/ui/support/RealUI.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/NetErrorBox.h"

namespace PELQ {
namespace {

/// The network on the real interface: its wait mask and error box come from the box manager's templates.
class NetBoxesTest : public test::RealUI {
protected:
    NetBoxesTest() {
        app->AddPump(pump);
        NetEngine::Bind(&web, &app->GetScene(), &clock);
        NetManager::loginReturn = &loginReturn;
        NetManager::ResetZoneUrl(server.ZoneUrl());
    }
    ~NetBoxesTest() override {
        // The channel is released while the web client, scene and clock still exist. The static
        // pointers are cleared as well, because they outlive this fixture's members.
        NetManager::Release();
        NetManager::loginReturn = nullptr;
        NetEngine::Bind(nullptr, nullptr, nullptr);
        VersionTool::zoneUrl.clear();
        app->RemovePump(pump);
    }

    /// Sends a locking request that the server answers with an error, and returns once it is handed out.
    void FailWith(const std::string& code) {
        pb::ErrorMessage error;
        error.set_code(code);
        error.set_msg("服务器维护中，请稍后再来");
        server.Reply(OpDefine::ErrorMessage, error);
        bool handled = false;
        ASSERT_TRUE(NetManager::Instance().SendHttp(
            OpDefine::CSLogin, std::make_shared<pb::CSLogin>(),
            [&](Packet, bool success) {
                EXPECT_FALSE(success);
                handled = true;
            },
            true));
        // No frame has run since SendHttp, so the mask must already be up when the call returns.
        ASSERT_NE(UIBoxManager::Instance().NetMask(), nullptr);
        // The server answers on its own thread, so each round needs a little real time as well as
        // a frame. 5000 rounds give it at least five seconds.
        for (int i = 0; i < 5000 && !handled; ++i) {
            Step();
            NetManager::Instance().NetTick(0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(handled);
        Step();
    }
    void PressTheBox() {
        engine::GameObject* box = UIBoxManager::Instance().NetError();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Get<NetErrorBox>()->m_Content->GetText(), "服务器维护中，请稍后再来");
        test::Tap(*app, *box->Get<NetErrorBox>()->m_CenterBtn);
        EXPECT_EQ(UIBoxManager::Instance().NetError(), nullptr);
    }

    // The pump holds a reference to the web client, so it is declared after it and destroyed
    // before it.
    test::LoopbackGameServer server;
    engine::WebClient web;
    test::WebPump pump{web};
    test::CountingLoginReturn loginReturn;
};

TEST_F(NetBoxesTest, ASessionOutErrorClearsTheMaskShowsTheBoxAndReturnsToLoginWhenClosed) {
    FailWith("Info_StopServer");
    EXPECT_EQ(UIBoxManager::Instance().NetMask(), nullptr);
    Picture("net-error-box");
    EXPECT_EQ(loginReturn.returns, 0);
    PressTheBox();
    EXPECT_EQ(loginReturn.returns, 1);
}

TEST_F(NetBoxesTest, AnyOtherErrorOnlyClosesItsBox) {
    FailWith("not_enough_ruby");
    PressTheBox();
    EXPECT_EQ(loginReturn.returns, 0);
    EXPECT_TRUE(log.Exceptions().empty());
}

}  // namespace
}  // namespace PELQ
