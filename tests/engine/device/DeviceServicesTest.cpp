/*
 * Runs the host services against the real system and judges them by what they leave behind. A
 * shell script stands in for the browser and records its arguments in a file; the crash tests die
 * in a child process, so the reporter set up there does not touch this one, and the parent reads
 * the reports from a folder both know. The machine's identity is checked against the system's own
 * files.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/device/Browser.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/DeviceInfo.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(Browser, OpensOnlyWebAddressesWithTheAddressAsOneArgument) {
    const base::TemporaryFolder folder;
    const fs::path opener = folder.Path() / "opener";
    const fs::path record = folder.Path() / "arguments";
    // The format repeats for each argument, so the record holds the count and then every argument,
    // each closed by a bar. It is written under another name and moved into place, so the waiting
    // loop below cannot read half a record.
    base::WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + record.string() + ".new\"\nmv \"" +
                                          record.string() + ".new\" \"" + record.string() + "\"\n");
    fs::permissions(opener, fs::perms::owner_all);

    // A shell would cut this at the semicolon and run the parts in $() and backquotes. ${IFS}
    // stands for a space, since an address with a real one is refused.
    const std::string address = "https://example.com/a?b=1&c=$(touch${IFS}x);reboot|`id`";
    ASSERT_TRUE(OpenInBrowser(address, opener.string()));
    // The opener runs as a process of its own, so its record is awaited for up to 500 times 10 ms,
    // 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(base::ReadFile(record), "1|" + address + "|");

    const test::LogCapture log;
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "-help", "http://a b", "mailto:x@y"}) {
        EXPECT_FALSE(OpenInBrowser(refused, opener.string())) << refused;
    }
    // The address is acceptable here, so the refusal comes from the opener that does not exist.
    EXPECT_FALSE(OpenInBrowser("https://example.com/", (folder.Path() / "missing").string()));
}

TEST(CrashReporterDeathTest, AnUncaughtExceptionLeavesAReport) {
    const base::TemporaryFolder folder;
    const fs::path reports = folder.Path() / "crashes";
    // The empty pattern accepts whatever the child prints; what matters is read from the report.
    EXPECT_DEATH(
        {
            CrashReporter::SetDebugMode(false);
            CrashReporter::Init("0123456789", reports);
            CrashReporter::EnableExceptionHandler();
            // Nothing catches what leaves a thread.
            std::thread([] { throw std::runtime_error("the sect hall collapsed"); }).join();
        },
        "");
    // The folder did not exist before, so the child must have made it.
    ASSERT_TRUE(fs::is_directory(reports));
    int count = 0;
    for (const auto& entry : fs::directory_iterator(reports)) {
        ++count;
        const auto report = base::ReadFile(entry.path()).value_or("");
        EXPECT_THAT(report, HasSubstr("application: 0123456789"));
        EXPECT_THAT(report, HasSubstr("uncaught exception"));
        EXPECT_THAT(report, HasSubstr("the sect hall collapsed"));
        EXPECT_THAT(report, HasSubstr("stack:"));
    }
    // An uncaught exception ends in an abort, itself a signal; that must not leave a second
    // report.
    EXPECT_EQ(count, 1);
}

TEST(CrashReporterDeathTest, AFatalSignalLeavesAReport) {
    const base::TemporaryFolder folder;
    EXPECT_DEATH(
        {
            CrashReporter::Init("0123456789", folder.Path());
            CrashReporter::EnableExceptionHandler();
            std::raise(SIGFPE);
        },
        "");
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        ++count;
        EXPECT_THAT(base::ReadFile(entry.path()).value_or(""), HasSubstr("SIGFPE"));
    }
    EXPECT_EQ(count, 1);
}

TEST(DeviceInfo, IdentifiesTheMachineSteadilyWithoutGivingAwayItsId) {
    const DeviceInfo first = DeviceInfo::OfThisMachine();
    EXPECT_EQ(first.uniqueIdentifier, DeviceInfo::OfThisMachine().uniqueIdentifier);
    EXPECT_EQ(first.uniqueIdentifier.size(), 32U);
    const auto machineId = base::ReadFile("/etc/machine-id");
    if (machineId) {
        // Searches for the identifier inside the system's id, so handing that id on verbatim would
        // fail. A machine without the file skips this.
        EXPECT_EQ(machineId->find(first.uniqueIdentifier), std::string::npos);
    }
    EXPECT_EQ(first.kind, "Desktop");
    EXPECT_EQ(first.family, "Linux");
    EXPECT_FALSE(first.operatingSystem.empty());
    EXPECT_FALSE(first.model.empty());
}

}  // namespace
}  // namespace engine
