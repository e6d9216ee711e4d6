#include <gmock/gmock.h>

#include "tests/platform/PlatformWorld.h"

namespace {

using PELQ::NativeCallback;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

class NativeCallbackTest : public test::PlatformWorld {
protected:
    /// As the plug-in sends it: by object and method name, delivered between frames.
    void Send(std::string_view method, std::string_view text) {
        ASSERT_TRUE(app->GetScene().SendMessage(NativeCallback::kObjectName, method, text)) << method;
    }
};

TEST_F(NativeCallbackTest, APriceListKeepsOnlyPiecesOfOneIdAndOnePrice) {
    const struct {
        std::string list;
        std::vector<std::pair<std::string, std::string>> kept;
    } cases[] = {
        {"ruby60:6#ruby300:30", {{"ruby60", "6"}, {"ruby300", "30"}}},
        {"a:1:2#plain#b:", {{"b", ""}}},
        {"", {}},
        {"c:9", {{"c", "9"}}},
    };
    for (const auto& each : cases) {
        Send("onRequestProductsResult", each.list);
        std::vector<std::pair<std::string, std::string>> kept(NativeCallback::productsInfoDic.begin(),
                                                              NativeCallback::productsInfoDic.end());
        EXPECT_EQ(kept, each.kept) << each.list << ": a new list replaces the old one whole";
    }
}

TEST_F(NativeCallbackTest, ASignInCountsOnlyWhenItsMessageSaysSoAndItsTokensStayOutOfTheLog) {
    Send("onLoginSuccessed", R"({"loginState":"true","token":"tok-SECRET-1"})");
    EXPECT_THAT(Toasts(), ElementsAre("登陆成功"));
    EXPECT_EQ(callback->loginCallBackData.value("token", ""), "tok-SECRET-1");

    for (const std::string message : {R"({"loginState":"false","token":"tok-SECRET-2"})", R"({"loginState":true})",
                                      R"({"token":"tok-SECRET-3"})", "loginState=true&token=tok-SECRET-4", "[1,2]"}) {
        log.Clear();
        Send("onLoginSuccessed", message);
        EXPECT_THAT(log.Errors(), Contains(HasSubstr("facebook login failed"))) << message;
    }
    EXPECT_THAT(Toasts(), ElementsAre("登陆成功")) << "a failed sign-in is never shown as a success";
    EXPECT_EQ(callback->loginCallBackData.value("token", ""), "tok-SECRET-1");
    for (const std::string& line : log.Messages()) EXPECT_THAT(line, Not(HasSubstr("SECRET"))) << line;
}

TEST_F(NativeCallbackTest, ApplicationNoticesShowTheirOwnTextWhateverTheArgument) {
    Send("onResume", "anything");
    Send("onPause", "");
    Send("onTerminate", "x");
    Send("onQuit", "");
    Send("onLoginFailed", "网络错误");
    EXPECT_THAT(Toasts(), ElementsAre("VetraNativeCallback : application resume on ",
                                      "VetraNativeCallback : application pause on ",
                                      "VetraNativeCallback : application terminate on ",
                                      "VetraNativeCallback : quit game ", "登陆失败： 网络错误"));
    Send("onCallBack", "{\"k\":1}");
    EXPECT_THAT(log.Messages(), Contains("jsonStr:{\"k\":1}"));
    EXPECT_THAT(StoredOrders(), IsEmpty());
}

}  // namespace
