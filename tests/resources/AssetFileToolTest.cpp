/*
 * Checks the manifest text that AssetFileTool reads and writes, the comparison of two manifests,
 * and the choice that AssetFileToolUtil makes between built-in and downloaded copies. A manifest
 * has a version line, a second line of extra information, then rows of path, hash, size and group
 * number separated by tabs. Malformed rows are dropped, while unreadable numbers make the whole
 * read return null. PathTool, tested last, supplies the folders for downloads.
 */
#include <gmock/gmock.h>

#include "app/util/FileUtils.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "resources/manifest/AssetFileTool.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

std::vector<std::string> Paths(const std::vector<AssetCell>& cells) {
    std::vector<std::string> paths;
    for (const auto& cell : cells) paths.push_back(cell.path);
    return paths;
}

TEST(AssetFileTool, AManifestSurvivesAReadAndAWrite) {
    base::TemporaryFolder folder;
    // The rows are deliberately not in alphabetical order, so a container that sorts them would
    // change the written text.
    const std::string text = "3\n1.0.2\nb.txt\th2\t20\t1\na.txt\th1\t10\t0\n";
    const auto manifest = AssetFileTool::LoadFromString(text);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->version, 3);
    EXPECT_EQ(manifest->appVersion(), "1.0.2");
    EXPECT_EQ(*manifest->GetAssetByName("a.txt"), AssetCell("a.txt", "h1", 10, 0));
    // The folder sub does not exist yet, so saving has to create it.
    const std::string path = folder.Path().generic_string() + "/sub/md5.txt";
    ASSERT_TRUE(manifest->SaveToFile(path));
    EXPECT_EQ(base::ReadFile(path), text);
    const auto again = AssetFileTool::LoadFromFile(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Cells().begin()->first, "b.txt") << "cells keep their order";
}

TEST(AssetFileTool, BadLinesAreSkippedAndBadNumbersSpoilTheRead) {
    test::LogCapture log;
    // After the version and an empty second line come a blank line, a row of three fields and a
    // row of five. Only the row of exactly four fields is kept, and the line ends with a carriage
    // return must not leak into the values.
    const auto manifest = AssetFileTool::LoadFromString("1\r\n\r\n\r\na\tb\tc\r\nx\th\t1\t0\t5\r\nok\th\t1\t0");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->extenInfo, "");
    EXPECT_EQ(manifest->Cells().size(), 1U);
    EXPECT_EQ(AssetFileTool::LoadFromString("1\n\nbad\th\tten\t0"), nullptr);
    EXPECT_EQ(AssetFileTool::LoadFromString("v1\n"), nullptr);
    EXPECT_EQ(AssetFileTool::LoadFromString(""), nullptr);
    // A text without a second line has no extra information at all, which differs from the empty
    // string that an empty second line gives.
    EXPECT_FALSE(AssetFileTool::LoadFromString("7")->extenInfo.has_value());
    // Reading the version alone is more lenient: blanks and a plus sign are accepted, and an
    // unreadable number gives 0 instead of a failure.
    EXPECT_EQ(AssetFileTool::GetResVersionFromString(" +7 \nx"), 7);
    EXPECT_EQ(AssetFileTool::GetResVersionFromString("x"), 0);
}

TEST(AssetFileTool, ARepeatedPathKeepsTheFirstFromTextAndFailsFromAFile) {
    test::LogCapture log;
    base::TemporaryFolder folder;
    const std::string text = "1\n\na\th1\t1\t0\na\th2\t1\t0\n";
    EXPECT_EQ(AssetFileTool::LoadFromString(text)->GetAssetByName("a")->hashCode, "h1");
    // The plain list of cells keeps both rows; repeats are only resolved when a manifest is built.
    EXPECT_EQ(AssetFileTool::GetAssetCellsFromString(text).size(), 2U);
    const std::string path = folder.Path().generic_string() + "/md5.txt";
    // The file starts with a UTF-8 byte order mark. The logged repeat shows that reading got past
    // it and the version line to the rows.
    base::WriteFileAtomically(path, "\xEF\xBB\xBF" + text);
    EXPECT_EQ(AssetFileTool::LoadFromFile(path), nullptr);
    EXPECT_THAT(log.Errors(), testing::Contains("key repeat: a"));
    // A file that does not exist counts as an empty manifest, not as null, so callers can tell it
    // from a damaged one.
    const auto missing = AssetFileTool::LoadFromFile(path + ".none");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->Cells().empty());
}

// A downloaded copy is stored under its hash as file name, so a hash with a separator or a drive
// would lead out of the download folder. Each such row is dropped with one logged error.
TEST(AssetFileTool, HashesThatAreNotPlainFileNamesAreSkipped) {
    test::LogCapture log;
    const auto manifest = AssetFileTool::LoadFromString(
        "1\n\nup\t../x\t1\t0\nabs\t/etc/passwd\t1\t0\nwin\tC:\\x\t1\t0\nok\tAB12\t1\t0\n");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Cells().size(), 1U);
    EXPECT_TRUE(manifest->GetAssetByName("ok"));
    EXPECT_EQ(log.Errors().size(), 3U);
    EXPECT_FALSE(IsPlainFileName(".."));
    EXPECT_FALSE(IsPlainFileName(""));
    EXPECT_TRUE(IsPlainFileName("D41D8CD98F0B24E980998ECF8427E"));
}

TEST(AssetFileTool, CompareListsNewChangedAndGoneFilesByHashAlone) {
    // The file named resized differs from its remote row in size alone, 1 against 99, and must
    // appear in none of the lists.
    const auto local =
        AssetFileTool::LoadFromString("1\n\nsame\th\t1\t0\nresized\th\t1\t0\nchanged\th\t1\t0\ngone\th\t1\t0");
    const auto remote =
        AssetFileTool::LoadFromString("2\n\nnew\th\t1\t2\nsame\th\t1\t0\nresized\th\t99\t0\nchanged\tx\t1\t2");
    std::vector<AssetCell> unnecessary, lack, unCorrect;
    std::map<int, std::vector<AssetCell>> groups;
    AssetFileTool::Compare(local.get(), *remote, unnecessary, lack, unCorrect, groups);
    EXPECT_THAT(Paths(lack), testing::ElementsAre("new"));
    EXPECT_THAT(Paths(unCorrect), testing::ElementsAre("changed"));
    EXPECT_THAT(Paths(unnecessary), testing::ElementsAre("gone"));
    // New and changed files are also gathered under the fourth number of their remote row, here 2.
    EXPECT_THAT(Paths(groups[2]), testing::ElementsAre("new", "changed"));

    // The map is cleared by hand, but the three lists are refilled by Compare: lack held one entry
    // and ends with 4, not 5. Without a local manifest every remote file is lacking and no groups
    // are filled.
    groups.clear();
    AssetFileTool::Compare(nullptr, *remote, unnecessary, lack, unCorrect, groups);
    EXPECT_EQ(lack.size(), 4U);
    EXPECT_TRUE(unCorrect.empty());
    EXPECT_TRUE(groups.empty());
}

TEST(AssetFileTool, AppendedCellsReachTheFileAtOnce) {
    base::TemporaryFolder folder;
    const std::string path = folder.Path().generic_string() + "/always.txt";
    AssetFileTool manifest;
    // The target file must be set before the first append. Each append writes a bare row without
    // the two heading lines, and adding a path twice throws.
    manifest.SetAlwaysFile(path);
    manifest.AddAssetAndSave(AssetCell("a", "h", 3, 0));
    EXPECT_EQ(base::ReadFile(path), "a\th\t3\t0\n");
    EXPECT_THROW(manifest.AddAssetAndSave(AssetCell("a", "h", 3, 0)), std::invalid_argument);
}

TEST(AssetFileToolUtil, TheDownloadedCopyIsChosenOnlyWhenItsHashDiffers) {
    test::LogCapture log;
    AssetFileToolUtil util;
    bool inner = false;
    // Without any manifest the name itself is returned as built-in, and no error is logged, as the
    // single entry expected at the end shows.
    EXPECT_EQ(util.GetRealSettingTxtMd5FileName("t.txt", inner), "t.txt");
    EXPECT_TRUE(inner);

    util.InitInnerSettingFromText("1\n\nsame.txt\th1\t1\t0\nchanged.txt\th2\t1\t0\ninner.txt\th3\t1\t0\n");
    EXPECT_EQ(util.GetRealSettingTxtMd5FileName("changed.txt", inner), "changed.txt");
    util.SetRemoteSetting(
        AssetFileTool::LoadFromString("2\n\nsame.txt\th1\t1\t0\nchanged.txt\tn2\t1\t0\nnew.txt\tn4\t1\t0\n"));

    // A differing or remote-only file yields the remote hash, under which the download is stored.
    // In the other cases the name is returned unchanged with inner set to true.
    const struct {
        const char* name;
        const char* result;
        bool inner;
    } cases[] = {{"same.txt", "same.txt", true},
                 {"changed.txt", "n2", false},
                 {"new.txt", "n4", false},
                 {"inner.txt", "inner.txt", true},
                 {"nowhere.txt", "nowhere.txt", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(util.GetRealSettingTxtMd5FileName(c.name, inner), c.result) << c.name;
        EXPECT_EQ(inner, c.inner) << c.name;
    }
    EXPECT_THAT(log.Errors(), testing::ElementsAre("不可能远程和本地都没有本表:nowhere.txt"));
}

TEST(PathTool, FixedPathUsesSingleForwardSlashes) {
    EXPECT_EQ(PathTool::FixedPath("a\\b//c"), "a/b/c");
    // Three slashes must shrink to one, which a single replacement of pairs would not achieve.
    EXPECT_EQ(PathTool::FixedPath("a///b"), "a/b");
    PathTool::SetPersistentDataPath("/data/profile/");
    EXPECT_EQ(PathTool::AtlasSavePath(), "/data/profile/Atlas/");
    EXPECT_EQ(PathTool::TxtTmpSavePath(), "/data/profile/TmpTxt/");
}

}  // namespace
}  // namespace PELQ
