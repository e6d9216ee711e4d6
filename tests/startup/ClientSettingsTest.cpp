/*
 * Checks how client settings are read from a file and set by direct calls. The first test loads a
 * missing file twice, so the first load writes the default text and the second one reads it. The
 * parsing tests run literal text over a fresh set of defaults, and the last test calls the
 * setters, which throw the same error type as a bad line.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "startup/ClientSettings.h"

namespace PELQ {
namespace {

TEST(ClientSettingsTest, AFirstRunWritesTheCommentedDefaultsWhichReadBackUnchanged) {
    const base::TemporaryFolder folder;
    // Neither the "config" folder nor the file exists yet, so Load has to make both.
    const auto file = folder.Path() / "config" / "client.conf";
    const ClientSettings first = ClientSettings::Load(file);
    // A failed read must end the test here, because the next line dereferences the optional.
    ASSERT_TRUE(base::ReadFile(file));
    EXPECT_EQ(*base::ReadFile(file), ClientSettings::DefaultFileText());
    const ClientSettings again = ClientSettings::Load(file);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    EXPECT_EQ(again.profile, ClientSettings::Defaults().profile);
    EXPECT_EQ(again.server, "");
}

TEST(ClientSettingsTest, TheFileSetsEachSettingAndKeepsComments) {
    ClientSettings settings = ClientSettings::Defaults();
    ClientSettings::Parse(
        "# mine\nserver = http://10.0.0.1:8080  # at home\nprofile = /tmp/p\n\nwidth=640\n"
        "height = 1136\npayment = silent\n",
        "client.conf", settings);
    EXPECT_EQ(settings.server, "http://10.0.0.1:8080/");
    EXPECT_EQ(settings.profile, "/tmp/p");
    EXPECT_EQ(settings.width, 640);
    EXPECT_EQ(settings.height, 1136);
    EXPECT_EQ(settings.payment, "silent");
}

TEST(ClientSettingsTest, ABadLineIsOneErrorNamingFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"width = 720\nwdith = 5\n", "client.conf:2: unknown setting \"wdith\""},
        {"\n\nheight = tall\n", "client.conf:3: \"tall\" is not a window side"},
        {"width = 10\n", "client.conf:1: \"10\" is not a window side"},
        {"server = ftp://host/\n", "client.conf:1: the server \"ftp://host/\" is not an http or https address"},
        {"server = http://\n", "client.conf:1: the server \"http://\" has no usable host"},
        {"just words\n", "client.conf:1: expected \"name = value\""},
        {"payment = maybe\n", "client.conf:1: payment is paid, failed, canceled or silent"},
    };
    for (const auto& each : cases) {
        ClientSettings settings = ClientSettings::Defaults();
        try {
            ClientSettings::Parse(each.text, "client.conf", settings);
            // Reached only when Parse accepts the bad text, which would otherwise pass unnoticed.
            ADD_FAILURE() << each.text;
        } catch (const ClientSettingsError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(each.error)) << each.text;
        }
    }
}

TEST(ClientSettingsTest, OptionsAreCheckedLikeTheFile) {
    ClientSettings settings = ClientSettings::Defaults();
    settings.SetServer("https://game.example/zone");
    EXPECT_EQ(settings.server, "https://game.example/zone/");
    EXPECT_THROW(settings.SetServer("game.example"), ClientSettingsError);
    // A width of 640 is accepted in the file test above, so it is the height that is refused here.
    EXPECT_THROW(settings.SetSize(640, 100000), ClientSettingsError);
    settings.SetSize(768, 1024);
    EXPECT_EQ(settings.width, 768);
}

}  // namespace
}  // namespace PELQ
