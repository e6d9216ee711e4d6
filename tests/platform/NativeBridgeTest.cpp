/*
 * Checks the path of a purchase from NativeCaller through the platform's bridge to the plug-in and
 * back. sdkPay raises the mask, and the store's answer lowers it and, when paid, leaves one stored
 * order. If no answer comes, a five-second timer lowers the mask. loadDeviceInfo selects the
 * bridge by platform id, so tests that need another bridge call it before they buy. The remaining
 * tests cover plug-in failures, analytics events and sign-in.
 */
#include <gmock/gmock.h>

#include "platform/AndroidNativeCallerImpl.h"
#include "platform/GameDataStatistics.h"
#include "tests/net/NetFixture.h"
#include "tests/platform/PlatformWorld.h"

namespace {

using PELQ::DesktopPlugin;
using PELQ::NativeCaller;
using PELQ::PayInfo;
using PELQ::PlatformId;
using PELQ::SDKOrderTick;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The expected order strings keep the fields in the sequence given here; sorting the keys would
// move Product_Count to the front.
PayInfo Purchase(std::string orderId = "90001") {
    return PayInfo{{"rechargedId", "2"},
                   {"pingtai_id", "cloudstair.ruby.60"},
                   {"Product_Count", "1"},
                   {"orderId", std::move(orderId)}};
}

class NativeBridgeTest : public test::PlatformWorld {
protected:
    // Time here is counted in frames, 30 to the second. Adding 0.5 rounds to the nearest frame, so
    // 4.9 s is 147 frames even if the product comes out slightly below that.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }
};

TEST_F(NativeBridgeTest, APaidPurchaseCoversTheScreenUntilTheStoreAnswersAndBecomesOnePendingOrder) {
    NativeCaller::sdkPay(Purchase(), "android");
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(plugin->PendingAnswers(), 1U) << "the store answers on a later frame, not inside the call";
    Step();
    EXPECT_FALSE(MaskShown());
    EXPECT_THAT(Toasts(), Contains("购买成功，等待发货!"));
    // The record starts with a separator, followed by the purchase fields as key=value pairs, then
    // the pay type and the receipt. The receipt is taken from the plug-in because it is made
    // during the purchase.
    EXPECT_EQ(StoredOrders(),
              "&%&rechargedId=2&pingtai_id=cloudstair.ruby.60&Product_Count=1&orderId=90001&payType=Desktop&receipt=" +
                  plugin->Receipts().at(0));
    ASSERT_EQ(SDKOrderTick::orderedItems().size(), 1U);
    EXPECT_EQ(SDKOrderTick::orderedItems()[0].orderID, "90001");

    // The same order id is paid again, so the list must stay at one entry and the repeat is logged
    // as an error.
    NativeCaller::sdkPay(Purchase(), "android");
    Step();
    EXPECT_EQ(SDKOrderTick::orderedItems().size(), 1U) << "a pay result reported twice is kept once";
    EXPECT_THAT(log.Errors(), Contains("order had exist"));
    EXPECT_THAT(log.Messages(), Contains("AddOrder:90001"));
    // The order id may appear in the log, but the product field and the receipt must not.
    for (const std::string& line : log.Messages()) {
        EXPECT_THAT(line, Not(HasSubstr("pingtai_id"))) << line;
        EXPECT_THAT(line, Not(HasSubstr(plugin->Receipts().at(0)))) << line;
    }
}

TEST_F(NativeBridgeTest, AFailedOrCanceledPurchaseClearsTheMaskAndRecordsNothing) {
    const struct {
        DesktopPlugin::PayAnswer answer;
        std::string logged;
    } cases[] = {
        {DesktopPlugin::PayAnswer::Failed,
         "VetraNativeCallback : pay failed, the msg is desktop store: payment failed"},
        {DesktopPlugin::PayAnswer::Canceled,
         "VetraNativeCallback : pay canceled, the msg is desktop store: payment canceled"},
    };
    // Both answers come on the next frame and lower the mask well before the five-second timer.
    // They differ only in the logged text.
    for (const auto& each : cases) {
        plugin->payAnswer = each.answer;
        NativeCaller::sdkPay(Purchase(), "android");
        EXPECT_TRUE(MaskShown());
        Step();
        EXPECT_FALSE(MaskShown()) << each.logged;
        EXPECT_THAT(log.Errors(), Contains(each.logged));
        EXPECT_THAT(StoredOrders(), IsEmpty());
    }
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(NativeBridgeTest, ASilentStoreLeavesTheMaskForFiveSeconds) {
    plugin->payAnswer = DesktopPlugin::PayAnswer::Silent;
    NativeCaller::sdkPay(Purchase(), "android");
    // The two checks fall at 4.9 s and 5.1 s, one on each side of the timer's end.
    Seconds(4.9);
    EXPECT_TRUE(MaskShown());
    Seconds(0.2);
    EXPECT_FALSE(MaskShown());
    EXPECT_THAT(StoredOrders(), IsEmpty());
}

TEST_F(NativeBridgeTest, ThePurchaseTimerNeverClearsTheMaskOfALaterRequest) {
    // Answered at once: the answer stops the timer, so a mask shown later stays.
    NativeCaller::sdkPay(Purchase(), "android");
    Step();
    PELQ::UIBoxManager::Instance().CreateNetMask();
    // Six seconds take the test past the moment when the answered purchase's timer would have
    // fired.
    Seconds(6);
    EXPECT_TRUE(MaskShown());
    PELQ::UIBoxManager::Instance().ClearNetMask();

    // Never answered, while a locking game request is in flight when the five seconds end.
    test::LoopbackGameServer game;
    // The held reply keeps the locking request in flight, so only the purchase timer could lower
    // the mask.
    game.Stall();
    PELQ::NetManager::ResetZoneUrl(game.ZoneUrl());
    plugin->payAnswer = DesktopPlugin::PayAnswer::Silent;
    NativeCaller::sdkPay(Purchase("90002"), "android");
    // The request starts at 2 s, the purchase timer ends at 5 s and the mask is checked at 6 s. By
    // then the mask belongs to the request.
    Seconds(2);
    ASSERT_TRUE(PELQ::NetManager::Instance().SendHttp(
        20004, std::make_shared<pb::CSCheckVersion>(), [](PELQ::Packet, bool) {}, true));
    Seconds(4);
    EXPECT_TRUE(MaskShown()) << "the request's own reply clears it";
    game.Release();
}

TEST_F(NativeBridgeTest, TheEditorBridgeReportsAPurchasePaidAtOnce) {
    NativeCaller::loadDeviceInfo(PlatformId::Editor);
    EXPECT_THAT(log.Messages(), Contains("EditorNativeCallerImpl"));
    NativeCaller::sdkPay(Purchase(), "android");
    // No frame is stepped before this check, so the order must be stored inside sdkPay itself. The
    // record ends after the pay type, with no receipt field.
    EXPECT_EQ(StoredOrders(),
              "&%&rechargedId=2&pingtai_id=cloudstair.ruby.60&Product_Count=1&orderId=90001&payType=Editor&");
    EXPECT_FALSE(MaskShown());
}

TEST_F(NativeBridgeTest, TheEmptyBridgeBuysNothingButStillOpensTheUpdatePage) {
    // Both platform ids lead to the bridge without a store. The mask still goes up, and since no
    // answer ever comes it is the timer that lowers it.
    for (const PlatformId id : {PlatformId::Appstore, PlatformId::AndroidNormal}) {
        NativeCaller::loadDeviceInfo(id);
        NativeCaller::sdkPay(Purchase(), "android");
        EXPECT_TRUE(MaskShown());
        Seconds(5.1);
        EXPECT_FALSE(MaskShown());
        EXPECT_THAT(StoredOrders(), IsEmpty());
        NativeCaller::updateGame("https://example.org/cloudstair.apk");
    }
    // One entry for each pass of the loop: both platforms handed the address to the browser.
    EXPECT_THAT(browser.opened,
                ElementsAre("https://example.org/cloudstair.apk", "https://example.org/cloudstair.apk"));
    EXPECT_THAT(log.Messages(), Contains("EmptyNativeCallerImpl"));
}

/// A plug-in class that fails on one method and counts its handles.
class CountingRuntime : public PELQ::PluginRuntime {
public:
    // The constructor and destructor keep the runtime's count of open handles, so a handle that is
    // not released shows up as a count above zero.
    struct Handle : PELQ::PluginClassHandle {
        explicit Handle(CountingRuntime& runtime) : runtime(runtime) { ++runtime.open; }
        ~Handle() override { --runtime.open; }
        void CallStatic(std::string_view method, const std::vector<PELQ::PluginArgument>& arguments) override {
            // The call is recorded before the throw, so failed methods appear in the list too. The
            // arguments are overwritten each time and belong to the latest call only.
            runtime.calls.emplace_back(method);
            runtime.arguments = arguments;
            if (method == runtime.failing) throw PELQ::PluginError("plug-in broke in " + std::string(method));
        }
        CountingRuntime& runtime;
    };
    std::unique_ptr<PELQ::PluginClassHandle> OpenClass(std::string_view name) override {
        classes.emplace_back(name);
        return std::make_unique<Handle>(*this);
    }
    int open = 0;
    std::string failing;
    std::vector<std::string> classes;
    std::vector<std::string> calls;
    std::vector<PELQ::PluginArgument> arguments;
};

TEST_F(NativeBridgeTest, TheStoreBridgeReleasesThePluginClassAfterEveryCallAndPassesOnItsFailures) {
    CountingRuntime runtime;
    // The runtime is set before the bridge is loaded, because loading already makes a plug-in
    // call.
    NativeCaller::SetPluginRuntime(&runtime);
    NativeCaller::loadDeviceInfo(PlatformId::GooglePlay);
    NativeCaller::sdkPay(Purchase(), "android");
    ASSERT_EQ(runtime.arguments.size(), 1U);
    // The whole purchase travels as one argument, a list of key=value strings in the order of its
    // fields.
    EXPECT_THAT(std::get<std::vector<std::string>>(runtime.arguments[0]),
                ElementsAre("rechargedId=2", "pingtai_id=cloudstair.ruby.60", "Product_Count=1", "orderId=90001"));

    // The two methods treat a failure differently: requestProducts logs it and returns, while
    // logout lets the exception reach its caller.
    runtime.failing = "requestProducts";
    NativeCaller::requestProducts();
    EXPECT_THAT(log.Errors(), Contains("plug-in broke in requestProducts"));
    runtime.failing = "logout";
    EXPECT_THROW(NativeCaller::logout(), PELQ::PluginError);
    EXPECT_EQ(runtime.open, 0) << "every handle is released, also after a failure";
    // The failed calls are listed as well, and loadDeviceInfo comes first because selecting the
    // bridge calls the plug-in.
    EXPECT_THAT(runtime.calls, ElementsAre("loadDeviceInfo", "pay", "requestProducts", "logout"));
    for (const std::string& name : runtime.classes) EXPECT_EQ(name, PELQ::AndroidNativeCallerImpl::kPluginManagerClass);

    // A failure while the bridge is loading is only logged, so the call returns normally.
    runtime.failing = "loadDeviceInfo";
    NativeCaller::loadDeviceInfo(PlatformId::GooglePlay);
    EXPECT_THAT(log.Errors(), Contains("plug-in broke in loadDeviceInfo"));
}

TEST_F(NativeBridgeTest, AnalyticsEventsReachThePluginAndItsLog) {
    PELQ::GameDataStatistics::onChargeRequest("90001", "2", 6, "CNY", 60.5, "desktop");
    PELQ::GameDataStatistics::openCafeHome();
    PELQ::GameDataStatistics::setLevel(12);
    // The arguments are joined as text in call order, and the fraction in 60.5 is kept. An event
    // without arguments gets empty brackets.
    EXPECT_THAT(log.Messages(), Contains("analytics event onChargeRequest [90001, 2, 6, CNY, 60.5, desktop]"));
    EXPECT_THAT(log.Messages(), Contains("analytics event openCafeHome []"));
    // setLevel was called above, yet it must leave no line in the log.
    for (const std::string& line : log.Messages()) EXPECT_THAT(line, Not(HasSubstr("setLevel")));
}

TEST_F(NativeBridgeTest, TheDesktopStoreAnswersSignInLogoutAndProductsOnTheNextFrame) {
    NativeCaller::sdkLogin("desktop-user");
    NativeCaller::logout();
    // Both calls were made before this frame, so one step delivers both answers, in the order of
    // the calls.
    Step();
    EXPECT_THAT(Toasts(), ElementsAre("登陆成功", "VetraNativeCallback : logout successed, msg is desktop"));
    EXPECT_EQ(callback->loginCallBackData.value("loginState", ""), "true");
    // The refusal is switched on after the first sign-in, so the same user now gets the failure
    // toast with the plug-in's reason.
    plugin->loginSucceeds = false;
    NativeCaller::sdkLogin("desktop-user");
    Step();
    EXPECT_THAT(Toasts(), Contains("登陆失败： desktop sign-in refused"));
}

}  // namespace
