/*
 * Checks the stored settings: defaults on a fresh install, the password's absence from the files,
 * flags per player, and survival of a restart and of a killed process. The settings are static
 * calls that work on the stores last bound, so the fixture binds its own for each test and unbinds
 * them afterwards. To stand for a restart, a test opens a second Preferences on the same folder
 * and binds that.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/prefs/CacheData.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

class CacheDataTest : public testing::Test {
protected:
    CacheDataTest() { CacheData::Bind(&preferences, &credentials, "device-7"); }
    // A destructor's body runs before the members are destroyed, so the static side is unbound
    // while the stores still exist.
    ~CacheDataTest() override { CacheData::Bind(nullptr, nullptr, ""); }

    test::LogCapture log;
    base::TemporaryFolder folder;
    // Declared after the folder, whose path it takes, and so destroyed before it.
    engine::Preferences preferences{folder.Path()};
    engine::CredentialStore credentials{0.2};
};

TEST_F(CacheDataTest, AFreshInstallAnswersWithTheDeviceAndDefaults) {
    EXPECT_EQ(CacheData::GetLoginId(), "device-7");
    EXPECT_EQ(CacheData::GetLoginPassward(), "device-7");
    EXPECT_EQ(CacheData::GetLoginServerIndex(), 0);
    EXPECT_FALSE(CacheData::GetAgreeMent());
    const std::int64_t first = CacheData::GetUniquedId();
    EXPECT_EQ(first, 9527) << "each test runs in a fresh process";
    EXPECT_EQ(CacheData::GetUniquedId(), 9528);
}

TEST_F(CacheDataTest, ThePasswordIsKeptOutOfThePreferencesFile) {
    CacheData::SetLoginId("player1");
    CacheData::SetLoginPassward("s3cret-Pass");
    CacheData::SetLoginServerIndex(-3);
    EXPECT_EQ(CacheData::GetLoginPassward(), "s3cret-Pass");
    EXPECT_EQ(CacheData::GetLoginServerIndex(), 0);
    const auto file = base::ReadFile(preferences.File());
    ASSERT_TRUE(file);
    EXPECT_THAT(*file, testing::HasSubstr("player1"));
    EXPECT_THAT(*file, testing::Not(testing::HasSubstr("s3cret-Pass")));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_THAT(base::ReadFile(entry.path()).value_or(""), testing::Not(testing::HasSubstr("s3cret-Pass")))
            << entry.path();
    }
}

TEST_F(CacheDataTest, PlayerFlagsAreKeptApartByPlayer) {
    CacheData::SetAutoCostEquipQulity(12, 13, true);
    EXPECT_TRUE(preferences.Has("12GetAutoCostEquipQulity:13"));
    EXPECT_TRUE(CacheData::GetAutoCostEquipQulity(12, 13));
    EXPECT_FALSE(CacheData::GetAutoCostEquipQulity(13, 13));
    // Written by hand under the key form checked above, player first and quality last, to plant a
    // 2 that the setter for a bool would not be asked for.
    preferences.SetInt("12GetAutoCostEquipQulity:14", 2);
    EXPECT_FALSE(CacheData::GetAutoCostEquipQulity(12, 14)) << "only exactly 1 is on";

    CacheData::SetStoryId(12, "s1");
    // The word "nil" is not kept as a story: it does not read back, and "s1" stays set.
    CacheData::SetStoryId(12, "nil");
    EXPECT_TRUE(CacheData::GetStoryId(12, "s1"));
    EXPECT_FALSE(CacheData::GetStoryId(99, "s1"));
    EXPECT_FALSE(CacheData::GetStoryId(12, "nil"));
}

TEST_F(CacheDataTest, SettingsSurviveARestart) {
    CacheData::SetAgreeMent(true);
    CacheData::SetTextureLevel(2);
    engine::Preferences reopened(folder.Path());
    CacheData::Bind(&reopened, &credentials, "device-7");
    EXPECT_TRUE(CacheData::GetAgreeMent());
    EXPECT_EQ(CacheData::GetTextureLevel(), 2);
}

TEST_F(CacheDataTest, SettingsSurviveAKillAtAnyMoment) {
    for (const int micros : {0, 300, 1000, 3000, 10000, 30000}) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the parent's part of the
            // test; only the kill ends it.
            for (int i = 1;; ++i) {
                CacheData::SetLoginId("player" + std::to_string(i));
                CacheData::SetTextureLevel(i % 3);
            }
        }
        usleep(static_cast<useconds_t>(micros));
        kill(writer, SIGKILL);
        // Waiting reaps the child and makes sure that it no longer writes when the file is read.
        waitpid(writer, nullptr, 0);

        log.Clear();
        engine::Preferences reopened(folder.Path());
        CacheData::Bind(&reopened, &credentials, "device-7");
        // With a short wait the child may die before its first write, so the device id is a valid
        // answer too.
        EXPECT_THAT(CacheData::GetLoginId(), testing::AnyOf("device-7", testing::StartsWith("player"))) << micros;
        EXPECT_THAT(CacheData::GetTextureLevel(), testing::AnyOf(0, 1, 2)) << micros;
        EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "the file is whole after a kill " << micros;
        // The reopened store dies at the end of the round, so the fixture's store is bound again
        // first; the next child writes through it.
        CacheData::Bind(&preferences, &credentials, "device-7");
    }
}

}  // namespace
}  // namespace PELQ
