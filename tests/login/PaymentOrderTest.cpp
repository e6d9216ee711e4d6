/*
 * Drives pending orders from the store's answer to the confirmed grant, against a real server.
 * Most tests log in, hand a pay result to SDKOrderTick and run frames until the delivery double
 * records a grant or the order is dropped. The orders and the grant mark live in the preferences
 * under keys that depend on the login, so they outlast SDKOrderTick::Release, which the tests use
 * to stand for a client that stopped.
 */
#include <gmock/gmock.h>

#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "tests/login/LoginWorld.h"
#include "tests/ui/support/Taps.h"

namespace {

using PELQ::CacheData;
using PELQ::SDKOrderTick;
using PELQ::UIPageManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// Pending orders of a real login on the real server: the order is opened on the server as the recharge page does,
/// the store's answer is added as the callback adds it, and the checks go out on the orders' own channel.
class PaymentOrderTest : public test::LoginWorld {
protected:
    // The name is typed and entered only after the page's controller has reached its Wait state.
    // The login must end on the SettingNewPlayer page, which the last wait looks for. A failed
    // ASSERT returns from this helper only, so the calling test runs on.
    void LoginAs(const std::string& name) {
        CacheData::SetAgreeMent(true);
        PELQ::LoginPage& page = OpenLogin();
        ASSERT_TRUE(Until([&] { return Waiting(page); }));
        PELQ::UIBoxManager::Instance().CloseGonggao();
        page.loginID->SetText(name);
        page.OnBtnClick_Enter();
        ASSERT_TRUE(Until([&] { return UIPageManager::Instance().CurPage()->Name() == "SettingNewPlayer"; }));
    }
    /// Opens an order of recharge item "2" on the server and gives its id.
    std::string OpenOrder() {
        auto request = std::make_shared<pb::CSGetPayItemData>();
        request->set_rechargeitemid("2");
        std::string orderId;
        EXPECT_TRUE(PELQ::NetManager::Instance().SendHttp(
            PELQ::OpDefine::CSGetPayItemData, request,
            [&](PELQ::Packet reply, bool success) {
                // A failed reply leaves the id empty, so the wait below runs out and the
                // expectation fails.
                if (success) orderId = std::to_string(reply.Body<pb::SCGetPayItemData>().orderid());
            },
            true));
        EXPECT_TRUE(Until([&] { return !orderId.empty(); }));
        return orderId;
    }
    static std::string PayResult(const std::string& orderId) {
        return "rechargedId=2&pingtai_id=cloudstair_ruby_2&Product_Count=1&orderId=" + orderId +
               "&receipt=RECEIPT-SECRET&payType=Desktop";
    }
    std::string Mark() { return preferences.GetString(SDKOrderTick::GrantMarkKey(SDKOrderTick::OrderKey())); }
};

TEST_F(PaymentOrderTest, AVerifiedOrderStaysStoredAndMarkedUntilItsOneGrantIsConfirmed) {
    LoginAs("lin-xuan");
    const std::string orderId = OpenOrder();
    // The total held when the grant is made is stored beside the mark: 40 here is read back as
    // "40" below.
    delivery.huiyuanVal = 40;
    SDKOrderTick::AddOrder(PayResult(orderId));
    ASSERT_TRUE(Until([&] { return !delivery.granted.empty(); }));
    EXPECT_THAT(delivery.granted, ElementsAre("2"));
    EXPECT_FALSE(StoredOrders().empty()) << "quitting now must not lose the purchase";
    EXPECT_EQ(Mark(), orderId);
    EXPECT_EQ(preferences.GetString(SDKOrderTick::GrantTotalKey(SDKOrderTick::OrderKey())), "40");

    // 300 ticks of 1/30 second are 10 seconds of order time, in which the running grant must hold
    // back both a new check and a second grant.
    for (int i = 0; i < 300; ++i) SDKOrderTick::OrderTick(1.0F / 30);
    EXPECT_FALSE(SDKOrderTick::neting()) << "nothing is asked while the grant runs";
    EXPECT_EQ(delivery.granted.size(), 1U);

    delivery.Confirm();
    EXPECT_THAT(StoredOrders(), IsEmpty());
    EXPECT_THAT(Mark(), IsEmpty());
    EXPECT_THAT(SDKOrderTick::orderedItems(), IsEmpty());
    for (const std::string& line : log.Messages()) EXPECT_THAT(line, Not(testing::HasSubstr("RECEIPT"))) << line;
}

TEST_F(PaymentOrderTest, AGrantCutShortIsMadeAgainOnlyWhenTheVipTotalShowsItDidNotArrive) {
    LoginAs("lin-xuan");
    const std::string first = OpenOrder();
    SDKOrderTick::AddOrder(PayResult(first));
    ASSERT_TRUE(Until([&] { return delivery.granted.size() == 1; }));

    // The client stops before the confirmation, but the grant reached the server: the total rose.
    SDKOrderTick::Release();
    // The total now differs from the one stored with the mark, so OnBeginGame takes the order as
    // delivered and drops it instead of granting again.
    delivery.huiyuanVal += 600;
    SDKOrderTick::OnBeginGame();
    EXPECT_THAT(SDKOrderTick::orderedItems(), IsEmpty());
    EXPECT_THAT(StoredOrders(), IsEmpty());
    EXPECT_THAT(log.Messages(), Contains("order delivered before:" + first));

    // Stopped again, and this time nothing reached the server: the order is checked and granted once more.
    const std::string second = OpenOrder();
    SDKOrderTick::AddOrder(PayResult(second));
    ASSERT_TRUE(Until([&] { return delivery.granted.size() == 2; }));
    // This time the total is left alone between Release and OnBeginGame, so it equals the stored
    // one. The order returns as pending, and its repeated grant is the third entry, after one each
    // for the first and second order.
    SDKOrderTick::Release();
    SDKOrderTick::OnBeginGame();
    ASSERT_EQ(SDKOrderTick::orderedItems().size(), 1U);
    ASSERT_TRUE(Until([&] { return delivery.granted.size() == 3; }));
    delivery.Confirm();
    EXPECT_THAT(StoredOrders(), IsEmpty());
}

TEST_F(PaymentOrderTest, AnOrderTheServerDoesNotKnowIsDroppedWithoutAGrant) {
    LoginAs("lin-xuan");
    SDKOrderTick::AddOrder(PayResult("987654321"));
    ASSERT_TRUE(Until([&] { return SDKOrderTick::orderedItems().empty(); }));
    EXPECT_THAT(delivery.granted, IsEmpty());
    EXPECT_THAT(StoredOrders(), IsEmpty());
}

TEST_F(PaymentOrderTest, ASuccessForAnOrderThatIsNotPendingGrantsNothingAndKeepsThePendingOnes) {
    LoginAs("lin-xuan");
    SDKOrderTick::AddOrder(PayResult("5550001"));
    auto answer = std::make_shared<pb::SCCheckPay>();
    answer->set_checkstate("success");
    answer->set_orderid(5550002);
    answer->set_rechargeitemid("2");
    // The callback is called directly with an order id one higher than the pending one. The stored
    // text shows the format: the separator &%& stands before each order, the first included.
    SDKOrderTick::GameServerCallBack(PELQ::Packet(PELQ::OpDefine::SCCheckPay, answer), true);
    EXPECT_THAT(delivery.granted, IsEmpty());
    ASSERT_EQ(SDKOrderTick::orderedItems().size(), 1U);
    EXPECT_EQ(StoredOrders(), "&%&" + PayResult("5550001"));
}

TEST_F(PaymentOrderTest, OrdersBelongToTheLoginThatPaidThem) {
    LoginAs("lin-xuan");
    const std::string orderId = OpenOrder();
    plugin->payAnswer = PELQ::DesktopPlugin::PayAnswer::Paid;
    SDKOrderTick::AddOrder(PayResult(orderId));
    // The key is copied now because OrderKey() gives another value once the second login is made.
    const std::string paidKey = SDKOrderTick::OrderKey();
    SDKOrderTick::Release();
    PELQ::UIPageManager::Release();
    PELQ::GrowFun::Release();

    LoginAs("su-jiang");
    EXPECT_NE(SDKOrderTick::OrderKey(), paidKey);
    EXPECT_THAT(SDKOrderTick::orderedItems(), IsEmpty());
    for (int i = 0; i < 120; ++i) SDKOrderTick::OrderTick(1.0F / 30);
    EXPECT_THAT(delivery.granted, IsEmpty());
    EXPECT_FALSE(preferences.GetString(paidKey).empty()) << "kept for its own login";
}

TEST_F(PaymentOrderTest, MalformedAndRepeatedPayResultsAreDroppedFromTheStore) {
    SDKOrderTick::AddOrder("rechargedId=2&pingtai_id=x");
    SDKOrderTick::AddOrder("orderId=abc&rechargedId=2");
    // The first result lacks an order id and the second has one that is not a number, which makes
    // the two format errors. The note value here keeps its inner equals sign, and adding the same
    // result again gives the duplicate error.
    SDKOrderTick::AddOrder("orderId=5&rechargedId=2&note=a=b");
    SDKOrderTick::AddOrder("orderId=5&rechargedId=2&note=a=b");
    SDKOrderTick::AddOrder("orderId=6&rechargedId=3");
    EXPECT_EQ(StoredOrders(), "&%&orderId=5&rechargedId=2&note=a=b&%&orderId=6&rechargedId=3");
    EXPECT_EQ(SDKOrderTick::orderedItems()[0].payInfo.ValueOr("note"), "a=b");
    EXPECT_EQ(std::ranges::count(log.Errors(), std::string("order format error")), 2);
    EXPECT_THAT(log.Errors(), Contains("order had exist"));
    EXPECT_EQ(SDKOrderTick::CurDuration(), 0);
}

}  // namespace
