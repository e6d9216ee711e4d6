/*
 * The tests run short drive scripts against a small scene and check the result's success flag,
 * line, file and message. The fixture puts one labelled button on the screen and counts its taps,
 * and each Run builds a new driver on the same application, so the scene, the taps and the printed
 * output carry over while settings made by a script do not. Later tests hand the driver a client,
 * which can move the calendar, refuse a command or take it over. A failed command ends the script,
 * and the lines after it are not run.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "engine/headless/DriveScript.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using ::testing::HasSubstr;

class DriveScriptTest : public test::EngineFixture {
protected:
    DriveScriptTest() {
        GameObject& button = Scene().Create("button");
        button.SetSizeDelta({200, 80});
        button.Add<engine::SpriteImage>();
        button.Add<engine::Button>().onClick.Set([this] {
            // Counts before it logs, and compares with exactly 2, so a third tap is quiet again. A
            // test that needs the error a second time has to set taps back to 0.
            ++taps;
            if (taps == 2) base::LogError("the second tap fails");
        });
        button.AddChild("label").Add<engine::Text>().SetText("开始");
    }
    engine::DriveResult Run(const std::string& script) {
        // Allowed errors and prompt answers live in the driver, so they end with this call. The
        // text of `tree` and `where` is added to out, which is not emptied between runs.
        engine::DriveScript driver(App(), nullptr, out);
        return driver.Run(script, "journey.drive");
    }

    int taps = 0;
    std::ostringstream out;
};

TEST_F(DriveScriptTest, AFailureEndsTheScriptWithItsLine) {
    const auto result = Run("expect 开始\n\n# a comment\nrefute 结束\nexpect 结束\ntap 开始\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 5);
    EXPECT_EQ(taps, 0);
}

TEST_F(DriveScriptTest, AnErrorLineEndsTheScriptUnlessItWasAllowed) {
    auto result = Run("tap 开始\ntap 开始\ntap 开始\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 2);
    EXPECT_THAT(result.message, HasSubstr("the second tap fails"));
    // Without this the taps would go on from 2 to 5 and the handler would log nothing, so the
    // allowed error would not be put to the test.
    taps = 0;
    result = Run("allow-error second tap\ntap 开始\ntap 开始\ntap 开始\n");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(taps, 3);
}

TEST_F(DriveScriptTest, CoveredAndMissingTargetsFailAndClientCommandsNeedAClient) {
    GameObject& cover = Scene().Create("cover");
    // At 400 by 400 it hides the whole 200 by 80 button, and it is created later, so it lies on
    // top.
    cover.SetSizeDelta({400, 400});
    cover.Add<engine::SpriteImage>();
    EXPECT_THAT(Run("tap 开始").message, HasSubstr("covered by cover"));
    EXPECT_THAT(Run("tap 结束").message, HasSubstr("no visible"));
    EXPECT_THAT(Run("restart").message, HasSubstr("no game client"));
    EXPECT_THAT(Run("jump 开始").message, HasSubstr("unknown command"));
    // A wait that is never met ends in a failure that names the limit of 300 s; it does not hang
    // the script.
    EXPECT_THAT(Run("until 结束").message, HasSubstr("300 s"));
}

TEST_F(DriveScriptTest, UntilAnyOfSeveralTargetsWaitsForTheFirstThatShows) {
    EXPECT_TRUE(Run("until 结束 || 开始").ok);
    EXPECT_TRUE(Run("until 开始 || 结束").ok);
    // The parts are whole targets: neither a part of a text nor a text with the separator in it.
    EXPECT_THAT(Run("until 结束 || 开").message, HasSubstr("300 s"));
    // The separator needs its spaces. Without them the argument is one target that no text
    // matches.
    EXPECT_THAT(Run("until 结束||开始").message, HasSubstr("300 s"));
}

TEST_F(DriveScriptTest, ATildeTargetIsAnyTextThatHoldsIt) {
    // The text holds line breaks, so its second line is not the whole text and needs the tilde to
    // be found.
    Scene().Create("long").Add<engine::Text>().SetText("第一行\n捐献值:180/360\n");
    // A part may start or end anywhere: "180/3" is found within "180/360", and "始" within the
    // label of the fixture's button.
    for (const char* shown : {"~捐献值:180/360", "~180/3", "~始", "~开始"}) {
        EXPECT_TRUE(Run(std::string("expect ") + shown).ok) << shown;
    }
    // The first has no tilde and is not a whole text, the second differs in its last digit, and a
    // tilde with nothing after it is refused rather than matching every text.
    for (const char* hidden : {"捐献值:180/360", "~捐献值:180/361", "~", "~结束"}) {
        EXPECT_FALSE(Run(std::string("expect ") + hidden).ok) << hidden;
    }
}

TEST_F(DriveScriptTest, ANumberedPartIsTheLastPageOpenedUnderItsKey) {
    GameObject& root = Scene().Create("root");
    root.AddChild("RewardPage@@1").AddChild("closeBtn").Add<engine::Text>().SetText("一");
    // Shares the beginning of the name but has no number part, so the pattern must pass over it.
    root.AddChild("RewardPageX");
    root.AddChild("RewardPage@@12").AddChild("closeBtn").Add<engine::Text>().SetText("十二");
    root.AddChild("YesAndNoBox@@13").AddChild("closeBtn");
    EXPECT_TRUE(Run("expect /root/RewardPage@@*/closeBtn").ok);
    // Child 2 is RewardPage@@12, since children count from 0 in the order they were added. Hiding
    // it must not make the pattern fall back to RewardPage@@1.
    root.Child(2).SetActive(false);
    // The last one is hidden: the target is not visible, though an earlier one is.
    EXPECT_FALSE(Run("expect /root/RewardPage@@*/closeBtn").ok);
    EXPECT_TRUE(Run("expect /root/RewardPage@@1/closeBtn").ok);
    // These fail for different reasons: no such child under the page, no page with that key, no
    // such root, and a page that is not at the top level.
    for (const char* missing :
         {"/root/RewardPage@@*/openBtn", "/root/Mail@@*/closeBtn", "/nowhere/RewardPage@@*", "/RewardPage@@*"}) {
        EXPECT_FALSE(Run(std::string("expect ") + missing).ok) << missing;
    }
    // The box has no text at all, so a path target is judged by the object and not by what it
    // says.
    EXPECT_TRUE(Run("expect /root/YesAndNoBox@@*").ok);
}

TEST_F(DriveScriptTest, AnAnsweredPromptIsClosedBeforeTheTapThatItWouldCover) {
    // An answer whose prompt never comes is no failure, so a script can register it in advance.
    EXPECT_TRUE(Run("answer 是否前往？ with 取消\ntap 开始").ok);
    EXPECT_EQ(taps, 1);
    GameObject& prompt = Scene().Create("prompt");
    prompt.SetSizeDelta({400, 400});
    prompt.Add<engine::SpriteImage>();
    prompt.AddChild("question").Add<engine::Text>().SetText("是否前往？");
    GameObject& no = prompt.AddChild("no");
    no.SetSizeDelta({100, 50});
    no.Add<engine::SpriteImage>();
    no.Add<engine::Button>().onClick.Set([&prompt] { prompt.SetActive(false); });
    no.AddChild("label").Add<engine::Text>().SetText("取消");
    // The new driver knows no answer, so the prompt stays and blocks the tap. The count remains 1.
    EXPECT_THAT(Run("tap 开始").message, HasSubstr("covered by prompt"));
    // The prompt is closed through its own button first, and then the tap goes through as the
    // second one. That is the tap that logs an error, so the error must be allowed here.
    const auto result = Run("answer 是否前往？ with 取消\nallow-error second tap\ntap 开始");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_FALSE(prompt.ActiveSelf());
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(Run("answer 是否前往？").message, HasSubstr("PROMPT with BUTTON"));
}

TEST_F(DriveScriptTest, APromptThatComesWhileUntilWaitsIsAnswered) {
    GameObject& prompt = Scene().Create("prompt");
    prompt.SetSizeDelta({400, 400});
    prompt.Add<engine::SpriteImage>();
    prompt.AddChild("question").Add<engine::Text>().SetText("是否前往？");
    GameObject& no = prompt.AddChild("no");
    no.SetSizeDelta({100, 50});
    no.Add<engine::SpriteImage>();
    no.AddChild("label").Add<engine::Text>().SetText("取消");
    GameObject& closed = Scene().Create("closed");
    closed.AddChild("label").Add<engine::Text>().SetText("已关闭");
    closed.SetActive(false);
    no.Add<engine::Button>().onClick.Set([&] {
        prompt.SetActive(false);
        closed.SetActive(true);
    });
    // What the script waits for shows only once the prompt is answered.
    EXPECT_THAT(Run("until 已关闭").message, HasSubstr("300 s"));
    const auto result = Run("answer 是否前往？ with 取消\nuntil 已关闭");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_FALSE(prompt.ActiveSelf());
}

TEST_F(DriveScriptTest, IncludesReportTheirOwnFileAndTreeAndWhereTellWhatIsVisible) {
    base::TemporaryFolder folder;
    // Only the inner script is on disk. The outer one is passed as text, and its path merely tells
    // where the bare name in `include` is to be looked for.
    base::WriteFileAtomically(folder.Path() / "inner.drive", "expect 开始\nexpect 结束\n");
    engine::DriveScript driver(App(), nullptr, out);
    const auto result = driver.Run("wait 0.5\ninclude inner.drive\n", (folder.Path() / "outer.drive").string());
    EXPECT_EQ(result.line, 2);
    EXPECT_THAT(result.file, HasSubstr("inner.drive"));
    EXPECT_TRUE(Run("tree").ok);
    EXPECT_THAT(out.str(), HasSubstr("/button/label \"开始\""));
    // The middle of the button, in window pixels from the upper-left corner, for a tap from outside.
    EXPECT_TRUE(Run("where 开始").ok);
    // The button sits in the middle of a window of 640 by 1136 pixels: 640 / 2 = 320 and 1136 / 2
    // = 568.
    EXPECT_THAT(out.str(), HasSubstr("where 320 568 开始\n"));
}

}  // namespace

/// A client that only keeps the calendar and the commands that it was asked before, refusing "tap" when told to, and
/// may play one that runs elsewhere.
class CalendarClient final : public engine::ClientControl {
public:
    // Keeps references to both, so the application and the clock must outlive the client.
    CalendarClient(engine::Application& app, base::Clock& clock) : app_(app), clock_(clock) {}
    engine::Application& App() override { return app_; }
    engine::Application& Restart() override { return app_; }
    void MoveCalendar(double seconds) override { clock_.ShiftCalendar(base::FromSeconds(seconds)); }
    void SetNet(NetFault) override {}
    void BeforeCommand(std::string_view command) override {
        // Noted before the refusal, so a command that is turned down still appears last in asked.
        asked.emplace_back(command);
        if (refuseTaps && command == "tap") throw std::runtime_error("not now");
    }
    bool Run(std::string_view, std::string_view) override { return false; }
    void AfterFrame() override { ++frames; }
    bool Forward(std::string_view command, std::string_view argument) override {
        // Returning false leaves the command to the driver here. `wait` has to stay local so that
        // frames run and AfterFrame is called.
        if (!forwarding || command == "wait") return false;
        // Noted before the throw below, so a command that fails on the other side is listed too.
        forwarded.push_back(std::string(command) + " " + std::string(argument));
        if (argument == "远方") throw std::runtime_error("not on the other screen either");
        return true;
    }

    std::vector<std::string> asked;
    bool refuseTaps = false;
    /// Plays a client in another process, which takes every command but `wait`.
    bool forwarding = false;
    std::vector<std::string> forwarded;
    int frames = 0;

private:
    engine::Application& app_;
    base::Clock& clock_;
};

TEST_F(DriveScriptTest, TheClockMovesOnToTheNextTimeOfDayAndTheClientMayRefuseACommand) {
    // Goes through ToUtc so that the local time is 09:30 in whatever time zone the test runs.
    clock.SetUtcNow(base::DateTime(2024, 2, 28, 9, 30).ToUtc());
    CalendarClient client(App(), clock);
    engine::DriveScript driver(App(), &client, out);
    const auto local = [this] { return clock.LocalNow().Format("yyyy-MM-dd HH:mm:ss"); };
    // Forward to noon the same day, then to the next day's noon, across the end of the month.
    ASSERT_TRUE(driver.Run("clock at 12:00", "journey.drive").ok);
    EXPECT_EQ(local(), "2024-02-28 12:00:00");
    // The clock already stands at 12:00, and a time equal to now means the next day. Two such
    // moves pass 29 February and end on 1 March.
    ASSERT_TRUE(driver.Run("clock at 12:00\nclock at 12:00", "journey.drive").ok);
    EXPECT_EQ(local(), "2024-03-01 12:00:00");
    ASSERT_TRUE(driver.Run("clock at 00:05", "journey.drive").ok);
    EXPECT_EQ(local(), "2024-03-02 00:05:00");
    // Hours past 23, a one-digit minute, seconds, a missing `at` and unknown or unspaced endings
    // are all refused, and a refused command must leave the clock where it was.
    for (const char* bad : {"clock at 24:00", "clock at 12:5", "clock at noon", "clock at 12:00:00", "clock 12:00",
                            "clock at 12:00 weekday", "clock at 12:00even"}) {
        const auto result = driver.Run(bad, "journey.drive");
        EXPECT_FALSE(result.ok) << bad;
        EXPECT_EQ(local(), "2024-03-02 00:05:00") << bad;
    }

    // On a day of the year of the parity asked: 2 March is the 62nd; the last day of a leap year is the 366th and
    // the first of the next the 1st, so "even" from there skips a day more.
    const struct {
        // The clock is set to this before each row, so the rows do not build on each other. In the
        // third row noon has passed on day 62 and day 63 is odd, so the move goes on to day 64, 4
        // March.
        base::DateTime from;
        const char* command;
        const char* reached;
    } parities[] = {
        {base::DateTime(2024, 3, 2, 9, 30), "clock at 12:00 even", "2024-03-02 12:00:00"},
        {base::DateTime(2024, 3, 2, 9, 30), "clock at 12:00 odd", "2024-03-03 12:00:00"},
        {base::DateTime(2024, 3, 2, 13, 0), "clock at 12:00 even", "2024-03-04 12:00:00"},
        {base::DateTime(2024, 12, 31, 13, 0), "clock at 12:00 odd", "2025-01-01 12:00:00"},
        {base::DateTime(2024, 12, 31, 13, 0), "clock at 12:00 even", "2025-01-02 12:00:00"},
    };
    for (const auto& parity : parities) {
        clock.SetUtcNow(parity.from.ToUtc());
        ASSERT_TRUE(driver.Run(parity.command, "journey.drive").ok) << parity.command;
        EXPECT_EQ(local(), parity.reached) << parity.command;
    }

    client.refuseTaps = true;
    const auto refused = driver.Run("expect 开始\ntap 开始", "journey.drive");
    EXPECT_EQ(refused.line, 2);
    EXPECT_THAT(refused.message, HasSubstr("not now"));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(client.asked.back(), "tap");
}

TEST_F(DriveScriptTest, ACommandForwardedElsewhereIsNotRunHereAndEveryFrameIsHandedOn) {
    CalendarClient client(App(), clock);
    engine::DriveScript driver(App(), &client, out);
    client.forwarding = true;
    // Neither target is on this screen, and the tap reaches nothing here.
    const auto result = driver.Run("tap 别处\nexpect 别处\nwait 1\nrefute 开始", "journey.drive");
    ASSERT_TRUE(result.ok) << result.message;
    // The button's label is visible here, so the refute could not have passed on this screen; its
    // success came from the client. The wait is missing from the list because it ran here.
    EXPECT_EQ(client.forwarded, (std::vector<std::string>{"tap 别处", "expect 别处", "refute 开始"}));
    EXPECT_EQ(taps, 0);
    // One second of waiting is as many frames as the target rate, and the forwarded commands add
    // none of their own.
    EXPECT_EQ(client.frames, App().TargetFrameRate());
    // The other side's failure is the script's, at its line.
    const auto failed = driver.Run("wait 0\nexpect 远方", "journey.drive");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.line, 2);
    EXPECT_THAT(failed.message, HasSubstr("not on the other screen either"));
}
