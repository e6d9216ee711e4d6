/*
 * Runs the file helpers on real files in a temporary folder and checks contents, results, log
 * lines and exceptions. Put prepares files through FileUtils::WriteAllText, so the tests that use
 * it also rest on that helper.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "app/util/FileUtils.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

class FileUtilsTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.Path().generic_string() + "/" + name; }
    // Names may contain folders, such as "d/a/b/x", that no test creates beforehand, so
    // WriteAllText has to make them.
    void Put(const std::string& name, const std::string& content) const {
        FileUtils::WriteAllText(PathOf(name), content);
    }

    base::TemporaryFolder folder;
    test::LogCapture log;
};

TEST_F(FileUtilsTest, MoveCoverageReplacesTheDestinationButKeepsItWhenTheSourceIsMissing) {
    Put("dest", "old");
    FileUtils::MoveCoverage(PathOf("missing"), PathOf("dest"));
    EXPECT_EQ(FileUtils::Read(PathOf("dest")), "old");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("source not exist:" + PathOf("missing")));

    Put("tmp/x", "new");
    // The folder "save" does not exist yet, so the move has to create it.
    FileUtils::MoveCoverage(PathOf("tmp/x"), PathOf("save/x"));
    EXPECT_EQ(FileUtils::Read(PathOf("save/x")), "new");
    EXPECT_FALSE(FileUtils::Exists(PathOf("tmp/x")));
}

TEST_F(FileUtilsTest, WriteReplacesTheWholeContentOfAnExistingFileOnly) {
    Put("five", "abcde");
    // The new text is shorter than the old, so a write that did not truncate would show up as
    // "xycde".
    EXPECT_TRUE(FileUtils::Write(PathOf("five"), "xy"));
    EXPECT_EQ(FileUtils::Read(PathOf("five")), "xy");
    // The length is passed because the text starts with a zero byte; read as a C string it would
    // be empty.
    EXPECT_TRUE(FileUtils::WriteBytes(PathOf("five"), std::string("\0z", 2)));
    EXPECT_EQ(FileUtils::ReadBinary(PathOf("five")), std::string("\0z", 2));
    EXPECT_FALSE(FileUtils::Write(PathOf("absent"), "xy"));
    EXPECT_FALSE(FileUtils::Exists(PathOf("absent")));
}

TEST_F(FileUtilsTest, LinesAreAppendedAndTheFirstIsRead) {
    FileUtils::WriteLine(PathOf("log"), "one");
    FileUtils::WriteLine(PathOf("log"), "two");
    EXPECT_EQ(FileUtils::Read(PathOf("log")), "one\ntwo\n");
    EXPECT_EQ(FileUtils::ReadLine(PathOf("log")), "one");
    EXPECT_EQ(FileUtils::ReadLine(PathOf("none")), std::nullopt);
    EXPECT_FALSE(FileUtils::Exists("  "));
}

TEST_F(FileUtilsTest, DigestsDropLeadingZerosOfEachByte) {
    // d41d8cd98f00b204e9800998ecf8427e: the bytes 00, 04 and 09 lose a digit each.
    EXPECT_EQ(FileUtils::GetStringMd5(""), "D41D8CD98F0B24E980998ECF8427E");
    // The second byte of this digest, 01, is written as a single 1, which leaves 31 digits instead
    // of 32.
    EXPECT_EQ(FileUtils::GetByteMd5("abc"), "90150983CD24FB0D6963F7D28E17F72");
}

TEST_F(FileUtilsTest, FindFileSearchesOnlyBelowTheFolder) {
    Put("d/x", "");
    // A file directly in the folder does not count as found; the one two levels further down does.
    EXPECT_FALSE(FileUtils::FindFile(PathOf("d"), "x"));
    Put("d/a/b/x", "");
    EXPECT_TRUE(FileUtils::FindFile(PathOf("d"), "x"));
    EXPECT_FALSE(FileUtils::FindFile(PathOf("nowhere"), "x"));
}

TEST_F(FileUtilsTest, DeleteDirLeavesAFullFolderUnlessAsked) {
    Put("full/f", "1");
    EXPECT_FALSE(FileUtils::DeleteDir(PathOf("full"), false));
    EXPECT_TRUE(FileUtils::Exists(PathOf("full/f")));
    EXPECT_TRUE(FileUtils::DeleteDir(PathOf("full"), true));
    EXPECT_FALSE(std::filesystem::exists(PathOf("full")));
    // The folder is gone by now: deleting a missing one gives false, while a blank path throws.
    EXPECT_FALSE(FileUtils::DeleteDir(PathOf("full"), true));
    EXPECT_THROW(FileUtils::DeleteDir(std::string(" "), true), std::invalid_argument);
}

TEST_F(FileUtilsTest, CopyDirCopiesTheTreeAndRefusesBadArguments) {
    Put("from/a", "A");
    Put("from/sub/b", "B");
    // Planted in the target under a name the source also has, so that the copy must overwrite it.
    Put("to/a", "old");
    EXPECT_TRUE(FileUtils::CopyDir(PathOf("from"), PathOf("to")));
    EXPECT_EQ(FileUtils::Read(PathOf("to/a")), "A");
    EXPECT_EQ(FileUtils::Read(PathOf("to/sub/b")), "B");
    EXPECT_THROW(FileUtils::CopyDir(PathOf("from"), PathOf("from")), std::invalid_argument);
    EXPECT_THROW(FileUtils::CopyDir(PathOf("none"), PathOf("to")), std::invalid_argument);
    EXPECT_THROW(FileUtils::CopyDir("", PathOf("to")), std::invalid_argument);
}

TEST_F(FileUtilsTest, StringBuilderJoinsTextForms) {
    // A double takes its short form, 2.5, not the 2.500000 of std::to_string.
    EXPECT_EQ(FileUtils::StringBuilder("a", 1, std::string("b"), 2.5), "a1b2.5");
    EXPECT_EQ(FileUtils::StringBuilder(), "");
    EXPECT_FALSE(FileUtils::GetHttpReqPlus().empty());
}

}  // namespace
}  // namespace PELQ
