/*
 * Runs Preferences on a temporary folder and CredentialStore on a session bus that is either
 * missing or silent. In the first two preferences tests one object writes and another on the same
 * folder reads, so a value counts only once it has gone through the file. The credential tests
 * change the environment before they build the store, then expect secrets to be served from
 * memory.
 */
#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(Preferences, ValuesSurviveARestartWithTheirKinds) {
    const base::TemporaryFolder profile;
    {
        Preferences preferences(profile.Path());
        preferences.SetString("login_id", "玩家\tone\n");
        preferences.SetInt("loginServerIndex", 3);
        // A whole number is the hard case for a float: written as a bare 1, JSON would not tell it
        // from an integer. After reopening, GetFloat must give 1.0 and not its fallback 0.5, while
        // GetInt must give its fallback -1.
        preferences.SetFloat("music", 1.0F);
        preferences.SetFloat("clip", 0.3F);
        preferences.SetInt("12GetAutoCostEquipQulity:13", 1);
        preferences.SetInt("gone", 5);
        preferences.Delete("gone");
    }
    const Preferences reopened(profile.Path());
    EXPECT_EQ(reopened.GetString("login_id"), "玩家\tone\n");
    EXPECT_EQ(reopened.GetInt("loginServerIndex"), 3);
    EXPECT_FLOAT_EQ(reopened.GetFloat("music", 0.5F), 1.0F);
    EXPECT_FLOAT_EQ(reopened.GetFloat("clip"), 0.3F);
    EXPECT_EQ(reopened.GetInt("12GetAutoCostEquipQulity:13"), 1);
    EXPECT_FALSE(reopened.Has("gone"));
    // A key of another kind reads as absent.
    EXPECT_EQ(reopened.GetInt("login_id", -1), -1);
    EXPECT_EQ(reopened.GetInt("music", -1), -1);
    EXPECT_EQ(reopened.GetString("loginServerIndex", "nil"), "nil");
    EXPECT_EQ(reopened.GetInt("absent", 7), 7);
}

TEST(Preferences, EveryChangeIsOnDiskAtOnceAndNoDraftIsLeft) {
    const base::TemporaryFolder profile;
    Preferences preferences(profile.Path());
    preferences.SetInt("AgreeMent1", 1);
    // The writer is still alive here, so a second object finds the value only if SetInt wrote the
    // file before it returned.
    EXPECT_EQ(Preferences(profile.Path()).GetInt("AgreeMent1"), 1);
    preferences.DeleteAll();
    EXPECT_FALSE(Preferences(profile.Path()).Has("AgreeMent1"));
    // The one entry is the preferences file, which stays even after DeleteAll; a leftover draft
    // would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(profile.Path()), fs::directory_iterator()), 1);
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndReported) {
    const base::TemporaryFolder profile;
    base::WriteFileAtomically(profile.Path() / "preferences.json", "{\"login_id\": ");
    // The capture must exist before Preferences is built, or it could miss the error; ElementsAre
    // then accepts exactly one.
    const test::LogCapture log;
    Preferences preferences(profile.Path());
    EXPECT_FALSE(preferences.Has("login_id"));
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(HasSubstr("cannot be read")));
    // A save after the failed read must leave the set-aside copy alone, with its truncated text
    // unchanged.
    preferences.SetInt("loginServerIndex", 2);
    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(profile.Path())) {
        if (entry.path().filename().string().starts_with("preferences.json.broken-")) {
            ++asideCount;
            EXPECT_EQ(base::ReadFile(entry.path()), "{\"login_id\": ");
        }
    }
    EXPECT_EQ(asideCount, 1);
}

TEST(CredentialStore, WithoutASecretServiceSecretsStayInMemoryOnly) {
    const base::TemporaryFolder home;
    test::ScopedEnvironment environment;
    // HOME and XDG_DATA_HOME lead into the empty folder, so anything written under them, even an
    // empty subfolder, breaks the count of 0 at the end.
    environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus")
        .Unset("DISPLAY")
        .Set("HOME", home.Path().string())
        .Set("XDG_DATA_HOME", (home.Path() / "data").string());
    const test::LogCapture log;
    CredentialStore store;
    EXPECT_EQ(store.Get("login_passward"), std::nullopt);
    EXPECT_FALSE(store.UsesSecretService());
    store.Set("login_passward", "s3cret");
    EXPECT_EQ(store.Get("login_passward"), "s3cret");
    store.Remove("login_passward");
    EXPECT_EQ(store.Get("login_passward"), std::nullopt);
    EXPECT_THAT(log.Messages(base::LogKind::Warning), ::testing::Contains(HasSubstr("kept in memory")));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(home.Path()), fs::recursive_directory_iterator()), 0)
        << "a secret reached the disk";
}

TEST(CredentialStore, ASilentBusCostsTheCallerOnlyItsPatience) {
    // A bus that takes connections and never says a word.
    const base::TemporaryFolder folder;
    const std::string path = (folder.Path() / "bus").string();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Nothing calls accept: the kernel completes connections into the backlog, so a client
    // connects and then waits for a reply that does not come.
    ASSERT_EQ(::listen(listener, 4), 0);
    test::ScopedEnvironment environment;
    environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);

    const test::LogCapture log;
    CredentialStore store(0.5);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(store.Get("login_passward"), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_FALSE(store.UsesSecretService());
    store.Set("login_passward", "s3cret");
    EXPECT_EQ(store.Get("login_passward"), "s3cret");
    ::close(listener);
}

}  // namespace
}  // namespace engine
