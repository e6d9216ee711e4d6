/*
 * Checks whom the shared notification bus calls, and in which order, when observers are added or
 * removed or the bus is released, also from within a running post. Callbacks made by Record append
 * a name to a list that the tests compare. Observers are told apart by address, so plain integers
 * of the fixture can serve as observers.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"

namespace PELQ {
namespace {

class NotificationCenterTest : public testing::Test {
protected:
    // The bus is reached through a static call and outlives the fixture; releasing it keeps one
    // test's observers out of the next.
    void TearDown() override { NotificationCenter::Release(); }

    Selector Record(std::string name) {
        return [this, name](const Notification&) { calls.push_back(name); };
    }

    NotificationCenter& bus = NotificationCenter::Default();
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
};

TEST_F(NotificationCenterTest, NewestRegistrationIsCalledFirst) {
    bus.AddObserver(&a, Record("A"), MessageID::UpdatePlayerData);
    bus.AddObserver(&b, Record("B"), MessageID::UpdatePlayerData);
    bus.AddObserver(&c, Record("C"), MessageID::UpdatePlayerData);
    // The same observer under a second id is a separate registration: it does not replace A, and
    // this post does not call it.
    bus.AddObserver(&a, Record("other id"), MessageID::DongFuLog);
    bus.PostNotification(MessageID::UpdatePlayerData);
    EXPECT_THAT(calls, testing::ElementsAre("C", "B", "A"));
}

TEST_F(NotificationCenterTest, ARepeatedRegistrationReplacesTheFirstAndBecomesNewest) {
    bus.AddObserver(&a, Record("A1"), 999);
    bus.AddObserver(&b, Record("B"), 999);
    bus.AddObserver(&a, Record("A2"), 999);
    bus.PostNotification(999);
    EXPECT_THAT(calls, testing::ElementsAre("A2", "B"));

    calls.clear();
    bus.RemoveObserver(&a, 999);
    bus.AddObserver(&a, Record("A3"), 999);
    bus.PostNotification(999);
    EXPECT_THAT(calls, testing::ElementsAre("A3", "B"));
}

TEST_F(NotificationCenterTest, RemovalsTakeEffectWithinAPostAndAdditionsFromTheNext) {
    bus.AddObserver(&a, Record("A"), 999);
    // B is newer and so runs before A: its removal of A still counts in this post, while C waits
    // for the next one.
    bus.AddObserver(
        &b,
        [&](const Notification&) {
            calls.push_back("B");
            bus.RemoveObserver(&a);
            bus.AddObserver(&c, Record("C"), 999);
        },
        999);
    bus.PostNotification(999);
    EXPECT_THAT(calls, testing::ElementsAre("B"));
    calls.clear();
    bus.PostNotification(999);
    EXPECT_THAT(calls, testing::ElementsAre("C", "B"));
}

TEST_F(NotificationCenterTest, ReleasingTheBusInsideAPostStopsItAndForgetsEveryone) {
    bus.AddObserver(&a, Record("A"), 999);
    bus.AddObserver(
        &b, [&](const Notification&) { NotificationCenter::Release(); }, 999);
    bus.PostNotification(999);
    EXPECT_TRUE(calls.empty());
    // Fetched anew through Default, since the fixture's reference was bound before the release.
    NotificationCenter::Default().PostNotification(999);
    EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationCenterTest, PayloadArrivesAndANegativeIdRemovesEverything) {
    std::string seen;
    bus.AddObserver(
        &a, [&](const Notification& n) { seen = std::any_cast<std::string>(n.info); }, 1000);
    bus.AddObserver(&a, Record("A"), 999);
    // Sent as a std::string, not a bare literal: the any_cast in the callback needs the exact type
    // and would throw on a const char*.
    bus.PostNotification(1000, std::string("line"));
    EXPECT_EQ(seen, "line");
    bus.RemoveObserver(&a, -1);
    bus.PostNotification(999);
    bus.PostNotification(MessageID::None);
    EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationCenterTest, NullObserversAndThrowingCallbacks) {
    EXPECT_THROW(bus.AddObserver(nullptr, Record("x"), 999), std::invalid_argument);
    EXPECT_THROW(bus.RemoveObserver(nullptr), std::invalid_argument);
    bus.AddObserver(&a, Record("A"), 999);
    bus.AddObserver(
        &b, [](const Notification&) { throw std::runtime_error("boom"); }, 999);
    // B was added last and so runs first; its exception passes out through the post before A has
    // its turn.
    EXPECT_THROW(bus.PostNotification(999), std::runtime_error);
    EXPECT_TRUE(calls.empty()) << "the post ends at the exception";
}

}  // namespace
}  // namespace PELQ
