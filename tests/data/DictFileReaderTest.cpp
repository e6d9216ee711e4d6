/*
 * Checks how a stored table file becomes rows: the prefix is passed over, the bytes are
 * unscrambled, the encoding is chosen, and the text is split into lines and cells. DictFileWriter
 * packs plain text for most cases, while some build their bytes by hand. The reader does its work
 * inside its constructor and calls the given function once the header is known, so results are
 * collected through captured variables. The scramble key is a static value shared by the readers,
 * and tests that change it must put it back.
 */
#include <gmock/gmock.h>

#include "data/DictFileReader.h"
#include "data/DictFileWriter.h"
#include "data/TableLoadError.h"
#include "tests/data/MemoryTableSource.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every row after the header, as the reader splits them.
std::vector<std::vector<std::string>> RowsOf(std::string_view text, std::vector<std::string>* header = nullptr) {
    std::vector<std::vector<std::string>> rows;
    // The callback has finished by the time the constructor returns, so rows and header are
    // complete when this function hands them back.
    DictFileReader reader("dict_test.txt", DictFileWriter::Pack(text), [&](DictFileReader& r) {
        if (header) {
            header->clear();
            for (const auto& [name, position] : r.typeName2Index)
                header->push_back(name + "@" + std::to_string(position));
        }
        while (auto row = r.ReadRow()) rows.push_back(*row);
    });
    return rows;
}

// Gives the message of a TableLoadError, or the word loaded if reading to the end raises none.
// Other exceptions pass through and fail the test.
std::string LoadError(std::string_view storedBytes) {
    try {
        DictFileReader("dict_test.txt", storedBytes, [](DictFileReader& r) {
            while (r.ReadRow()) {
            }
        });
    } catch (const TableLoadError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(DictFileReader, SplitsAtEveryTabKeepingEmptyCells) {
    // The final line feed ends the last line and adds no row. The blank line before it is a row
    // with one empty cell.
    EXPECT_THAT(RowsOf("h\na\t\tb\t\n\n"), ElementsAre(ElementsAre("a", "", "b", ""), ElementsAre("")));
}

TEST(DictFileReader, AcceptsEveryLineEndAndNeedsNoneAtTheEnd) {
    EXPECT_THAT(RowsOf("h\r\n1\r2\n3"), ElementsAre(ElementsAre("1"), ElementsAre("2"), ElementsAre("3")));
    EXPECT_THAT(RowsOf("h\n1\n"), ElementsAre(ElementsAre("1")));
}

TEST(DictFileReader, ARepeatedColumnNameMapsToItsLastPositionAndTheMarkIsNotPartOfTheFirst) {
    std::vector<std::string> header;
    // The name id stands at 0 and 2, and 2 wins. Had the mark stayed on the first cell, the map
    // would hold a third name.
    RowsOf("\xEF\xBB\xBFid\tname\tid\n", &header);
    EXPECT_THAT(header, ElementsAre("id@2", "name@1"));
}

TEST(DictFileReader, AWideByteOrderMarkSelectsItsEncoding) {
    const std::u16string text = u"\uFEFFid\t名\n1\t云阶";
    std::string bytes(DictFileWriter::kPrefix);
    // Each UTF-16 unit is written low byte first, so the mark becomes FF FE before scrambling. The
    // prefix above goes in unscrambled, as the reader expects.
    for (const char16_t unit : text) {
        bytes += static_cast<char>((unit & 0xFF) ^ kDefaultTableScrambleKey);
        bytes += static_cast<char>((unit >> 8) ^ kDefaultTableScrambleKey);
    }
    std::vector<std::vector<std::string>> rows;
    DictFileReader("dict_test.txt", bytes, [&](DictFileReader& r) {
        EXPECT_TRUE(r.typeName2Index.Contains("名"));
        while (auto row = r.ReadRow()) rows.push_back(*row);
    });
    EXPECT_THAT(rows, ElementsAre(ElementsAre("1", "云阶")));
}

TEST(DictFileReader, ReadLineGivesOneCellOfEveryRemainingLine) {
    // Positions count from 0 and the header line is already consumed, so column 1 gives 2 and 4
    // but not b.
    DictFileReader("dict_test.txt", DictFileWriter::Pack("a\tb\n1\t2\n3\t4"),
                   [](DictFileReader& r) { EXPECT_THAT(r.ReadLine(1), ElementsAre("2", "4")); });
}

TEST(DictFileReader, EachUnreadableFileGivesOneErrorNamingIt) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole length; as a plain literal the bytes would end at the first
    // zero. With 32 of them the file passes the prefix length check and reaches the key check.
    const std::string random(
        "\x93\x11\xFE\x07\xC4\x88\x02\xAA\x51\x00\xEE\x19\x7F\x42\x85\x33"
        "\x9C\x04\xD1\x6B\xFA\x10\x27\xB8\x5E\x01\x8D\xC9\x3A\x76\xE2\x0F"sv);
    // A bare prefix and a lone byte order mark are both long enough but hold no header. The key
    // changed by 0x80 leaves the top bit of each byte flipped: the letter i, 0x69, is read as
    // 0xE9.
    const struct {
        std::string bytes;
        std::string_view fault;
    } cases[] = {
        {"short", "fewer than the 16-byte prefix"},
        {std::string(DictFileWriter::kPrefix), "no header line"},
        {DictFileWriter::Pack("\xEF\xBB\xBF"), "no header line"},
        {DictFileWriter::Pack("id\tname\n1\tx", kDefaultTableScrambleKey ^ 0x80), "wrong scramble key"},
        {random, "wrong scramble key"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.bytes);
        EXPECT_THAT(error, HasSubstr("dict_test.txt")) << c.fault;
        EXPECT_THAT(error, HasSubstr(c.fault));
    }
}

// Sets the scramble key for as long as it lives.
class KeyInForce {
public:
    // Changes the static key for all readers. The destructor sets the default again and not the
    // value found before, so two of these must not be nested.
    explicit KeyInForce(int key) { DictFileReader::lala = key; }
    ~KeyInForce() { DictFileReader::lala = kDefaultTableScrambleKey; }
};

TEST(DictFileReader, AKeyOutsideAByteFailsEveryLoad) {
    const KeyInForce key(256);
    // The file itself is packed with the default key; the key's range alone makes the load fail.
    EXPECT_THAT(LoadError(DictFileWriter::Pack("id")), HasSubstr("the scramble key 256 lies outside 0 to 255"));
}

TEST(DictFileReader, TheKeyInForceUnscramblesTheFile) {
    const KeyInForce key(200);
    EXPECT_EQ(LoadError(DictFileWriter::Pack("id\n1", 200)), "loaded");
    // Reading with 200 what was packed with 200 ^ 0xC0 leaves each byte off by 0xC0: the letter i,
    // 0x69, turns into 0xA9, which can't begin a UTF-8 character.
    EXPECT_THAT(LoadError(DictFileWriter::Pack("id\n1", 200 ^ 0xC0)), HasSubstr("scramble key"));
}

TEST(DictFileReader, TheTunedTableIsTracedOnceAndAgainOnlyWhenItsTextChanges) {
    test::MemoryTableSource source;
    const ::test::LogCapture log;
    // Four loads through four separate readers give two warnings, so the last traced text outlives
    // the reader that logged it.
    for (const char* text : {"id\n31", "id\n31", "id\n32", "id\n32"}) {
        source.Put("Dict/dict_player_shuangxiu.txt", text);
        DictFileReader("Dict/dict_player_shuangxiu.txt", nullptr, source);
    }
    EXPECT_THAT(log.Messages(base::LogKind::Warning), ElementsAre("id\n31", "id\n32"));
}

TEST(DictFileReader, GetsItsBytesFromTheSourceByFolderAndFileName) {
    test::MemoryTableSource source;
    // Differs from the texts of the test above: a text equal to the last one traced would log no
    // warning here.
    source.Put("Dict/dict_player_shuangxiu.txt", "id\n7");
    const ::test::LogCapture log;
    DictFileReader(
        "Dict/dict_player_shuangxiu.txt",
        [](DictFileReader& r) { EXPECT_EQ(r.FileName(), "dict_player_shuangxiu.txt"); }, source);
    EXPECT_THAT(source.reads, ElementsAre("Dict/dict_player_shuangxiu.txt"));
    EXPECT_THAT(log.Messages(base::LogKind::Warning), ElementsAre("id\n7"));

    try {
        // The callback may be null; the missing file still raises an error that names it.
        DictFileReader("Dict/dict_missing.txt", nullptr, source);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const TableLoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("dict_missing.txt"));
    }
}

}  // namespace
}  // namespace PELQ
