#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/DictFileWriter.h"
#include "data/SystemTables.h"
#include "platform/NotificationData.h"
#include "platform/PushLocalMessage.h"
#include "tests/support/LogCapture.h"

namespace {

using base::DateTime;
using PELQ::NotificationData;
using PELQ::PushLocalMessage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct FireCase {
    const char* what;
    DateTime now;
    int type;
    const char* time;
    const char* days;
    std::vector<DateTime> fires;
};

// 2026-12-30 is a Wednesday.
TEST(NotificationDataTest, FireTimesFollowTheDaysAndTheTimeOfDay) {
    const std::vector<FireCase> cases = {
        {"daily, still ahead today",
         DateTime(2026, 12, 30, 7, 0, 0),
         1,
         "083000",
         "1,2,3,4,5,6,7",
         {DateTime(2026, 12, 30, 8, 30, 0)}},
        {"daily, passed today",
         DateTime(2026, 12, 30, 9, 0, 0),
         1,
         "083000",
         "1,2,3,4,5,6,7",
         {DateTime(2026, 12, 31, 8, 30, 0)}},
        {"daily, exactly now",
         DateTime(2026, 12, 30, 8, 30, 0),
         1,
         "083000",
         "7,6,5,4,3,2,1",
         {DateTime(2026, 12, 31, 8, 30, 0)}},
        {"weekdays in the order written",
         DateTime(2026, 12, 30, 19, 0, 0),
         1,
         "200000",
         "1,3,5",
         {DateTime(2027, 1, 4, 20, 0, 0), DateTime(2026, 12, 30, 20, 0, 0), DateTime(2027, 1, 1, 20, 0, 0)}},
        {"today's time exactly now",
         DateTime(2026, 12, 30, 20, 0, 0),
         1,
         "200000",
         "3",
         {DateTime(2027, 1, 6, 20, 0, 0)}},
        {"Sunday is 7", DateTime(2026, 12, 30, 19, 0, 0), 1, "120000", "7", {DateTime(2027, 1, 3, 12, 0, 0)}},
        {"empty pieces are skipped",
         DateTime(2026, 12, 30, 19, 0, 0),
         1,
         "120000",
         "1,,2",
         {DateTime(2027, 1, 4, 12, 0, 0), DateTime(2027, 1, 5, 12, 0, 0)}},
        {"no days, no fire time", DateTime(2026, 12, 30, 19, 0, 0), 1, "120000", "", {}},
        {"once, at a date and time",
         DateTime(2026, 12, 30, 19, 0, 0),
         2,
         "20270214083005",
         "",
         {DateTime(2027, 2, 14, 8, 30, 5)}},
    };
    for (const FireCase& c : cases) {
        const NotificationData note{c.type, "title", "text", c.time, c.days};
        EXPECT_THAT(note.kTime(c.now), ElementsAreArray(c.fires)) << c.what;
    }
    EXPECT_FALSE((NotificationData{1, "", "", "120000", "1,2,3,4,5,6"}.bLoopDay()));
    EXPECT_THROW((NotificationData{1, "", "", "0830", "1"}.kTime(DateTime(2026, 12, 30))), base::FormatError);
    EXPECT_THROW((NotificationData{1, "", "", "083000", "8"}.kTime(DateTime(2026, 12, 30))), base::FormatError);
}

/// Records what would be scheduled on the device.
class RecordingNotifications : public PELQ::LocalNotifications {
public:
    void ScheduleDaily(const std::string& title, const std::string&, DateTime) override {
        scheduled.push_back("daily " + title);
    }
    void Schedule(const std::string& title, const std::string&, DateTime, bool weekly) override {
        scheduled.push_back((weekly ? "weekly " : "once ") + title);
    }
    void ClearAll() override { scheduled.clear(); }
    std::vector<std::string> scheduled;
};

class PushLocalMessageTest : public ::testing::Test {
protected:
    PushLocalMessageTest() {
        clock.Stop();
        clock.SetUtcNow(DateTime(2026, 12, 30, 12, 0, 0));
        PushLocalMessage::Plug(&device, &clock);
    }
    ~PushLocalMessageTest() override {
        PushLocalMessage::Plug(nullptr, nullptr);
        PELQ::DictDataManager::Release();
    }
    static void Rows(std::string_view lines) {
        PELQ::DictDataManager::Instance().dictSystemPushMessage->LoadBytes(
            PELQ::DictFileWriter::Pack(std::string("id\ttitle\tSPMId\tMsgType\tMsgName\tMsgText\tDays\tTime\n") +
                                       std::string(lines)),
            nullptr);
    }

    test::LogCapture log;
    base::Clock clock;
    RecordingNotifications device;
};

TEST_F(PushLocalMessageTest, APauseHandsOverEveryReminderOfTheTableUntilAMalformedOne) {
    Rows(
        "1\t\t1\t1\t午间\t\t1,2,3,4,5,6,7\t120000\n"
        "2\t\t2\t2\t不读\t\t1\t120000\n"
        "3\t\t3\t1\t周常\t\t1,3\t200000\n"
        "4\t\t4\t1\t坏的\t\t1\t2000\n"
        "5\t\t5\t1\t晚间\t\t1,2,3,4,5,6,7\t200000\n");
    PushLocalMessage::AddNotification(false);
    EXPECT_THAT(device.scheduled, IsEmpty()) << "a resume changes nothing";

    PushLocalMessage::AddNotification(true);
    EXPECT_THAT(device.scheduled, ElementsAre("daily 午间", "weekly 周常", "weekly 周常"));
    EXPECT_THAT(log.Messages(), Contains("lsRes Count:4"));
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], ::testing::StartsWith("Error: "));
}

TEST_F(PushLocalMessageTest, WithoutATableNothingIsHandedOverAndBothStepsSaySo) {
    PushLocalMessage::AddNotification(true);
    EXPECT_THAT(device.scheduled, IsEmpty());
    ASSERT_EQ(log.Errors().size(), 2U);
    EXPECT_THAT(log.Errors()[0], ::testing::StartsWith("iOS push message error: "));
    EXPECT_THAT(log.Errors()[1], ::testing::StartsWith("Error: "));
}

}  // namespace
