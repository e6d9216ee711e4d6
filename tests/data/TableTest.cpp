/*
 * Pins the rules that tables share, using two small tables declared here: how a file's text
 * becomes rows, which faults stop a load, and what lookups give on a hit and on a miss. Load packs
 * a text and passes it through LoadBytes; LoadError does the same on a fresh table and turns the
 * exception into text. Summary flattens the rows to strings so that whole tables can be compared.
 */
#include <gmock/gmock.h>

#include "data/DictFileWriter.h"
#include "data/Table.h"
#include "data/TableLoadError.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has one column of each kind the tests need: int, text, double, 64-bit integer and the two list
// types. The column names are part of the file format, so weigth must be spelled the same way in
// the test headers.
struct DictTestSampleModel {
    CLOUDSTAIR_COLUMNS(DictTestSampleModel, (int, id), (std::string, name), (double, weigth), (std::int64_t, big),
                       (StringList, tags), (IntList, counts))
};
CLOUDSTAIR_PLAIN_TABLE(DictTestSample)

struct DictTestNamedModel {
    // Keyed by text, where the sample table above is keyed by int.
    CLOUDSTAIR_COLUMNS(DictTestNamedModel, (std::string, id), (int, level))
};
CLOUDSTAIR_PLAIN_TABLE(DictTestNamed)

template <class Table>
void Load(Table& table, std::string_view text, std::vector<std::string>* finished = nullptr) {
    // The callback gets the table's file name once loading is done; it captures the pointer by
    // value and does nothing when that is null.
    table.LoadBytes(DictFileWriter::Pack(text), [finished](std::string_view name) {
        if (finished) finished->emplace_back(name);
    });
}

// Returns the message of a failed load. A load that succeeds gives "loaded", which contains none
// of the expected faults, so the check on it fails; exceptions of other types pass through.
template <class Table>
std::string LoadError(std::string_view text) {
    Table table;
    try {
        Load(table, text);
    } catch (const TableLoadError& error) {
        return error.what();
    }
    return "loaded";
}

// The table must have been loaded, as getList() is null before that and is dereferenced here. An
// empty list column prints as nothing.
std::vector<std::string> Summary(const DictTestSample& table) {
    std::vector<std::string> rows;
    for (const auto* row : *table.getList()) {
        rows.push_back(fmt::format("{}|{}|{}|{}|{}|{}", row->id, row->name, row->weigth, row->big,
                                   fmt::join(row->tags, ","), fmt::join(row->counts, ",")));
    }
    return rows;
}

// Columns are matched by header name, so their order is free and the unknown column note is
// skipped. The file holds a backslash and an n in the name 阶\n, which loading turns into a real
// line break.
TEST(Table, ShuffledAndExtraColumnsCrLfAndAByteOrderMarkLoadTheSame) {
    DictTestSample plain;
    Load(plain, "id\tname\tweigth\tbig\ttags\tcounts\n1\t云\t0.5\t9000000000\ta&&b\t1&&2\n2\t阶\\n\t-1\t3\t\t\n");
    DictTestSample shuffled;
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows, and the c of counts is one.
    Load(shuffled,
         "\xEF\xBB\xBF"
         "counts\tnote\ttags\tbig\tid\tweigth\tname\r\n1&&2\tx\ta&&b\t9000000000\t1\t0.5\t云\r\n\t\t\t3\t2\t-1\t阶\\n");
    EXPECT_THAT(Summary(plain), ElementsAre("1|云|0.5|9000000000|a,b|1,2", "2|阶\n|-1|3||"));
    EXPECT_EQ(Summary(shuffled), Summary(plain));
    EXPECT_EQ(plain.GetModel(2)->name, "阶\n");
}

// The second a row is dropped from the list as well as the dictionary, so both keep the same two
// rows.
TEST(Table, TheFirstOfTwoEqualKeysWinsAndTheSecondIsLogged) {
    const ::test::LogCapture log;
    DictTestNamed table;
    Load(table, "id\tlevel\na\t1\nb\t2\na\t3\n");
    EXPECT_EQ(table.GetModel("a")->level, 1);
    EXPECT_EQ(table.getList()->size(), 2u);
    EXPECT_EQ(table.Dict()->size(), 2u);
    EXPECT_THAT(log.Errors(), ElementsAre("DictTestNamed Parse:Same Key = a"));
}

// The header has no line break after it and still counts as complete. A loaded table without rows
// has an empty dictionary, whereas one that was never loaded has none at all.
TEST(Table, AHeaderAloneGivesAnEmptyTableAndStillTellsItsFileName) {
    DictTestNamed table;
    std::vector<std::string> finished;
    Load(table, "id\tlevel", &finished);
    ASSERT_NE(table.Dict(), nullptr);
    EXPECT_THAT(*table.getList(), IsEmpty());
    EXPECT_THAT(finished, ElementsAre("dict_test_named.txt"));
}

TEST(Table, LookupsMissWithTheirFixedLines) {
    ::test::LogCapture log;
    DictTestSample table;
    EXPECT_FALSE(table.GetModel(1));
    EXPECT_EQ(table.Dict(), nullptr);
    EXPECT_EQ(table.getList(), nullptr);
    // Dict() and getList() return null silently, so the one line comes from GetModel.
    EXPECT_THAT(log.Errors(), ElementsAre("DictTestSample m_dict Is Null"));

    log.Clear();
    Load(table, "id\tname\tweigth\tbig\ttags\tcounts\n1\tx\t1\t1\t\t\n");
    EXPECT_FALSE(table.GetModel(42));
    // A miss may be tested as false, but using it through the arrow throws. The line is logged by
    // the lookup itself, hence two for the two calls with 42.
    EXPECT_THROW(table.GetModel(42)->name, base::MissingError);
    EXPECT_THAT(log.Errors(), ElementsAre("error id:42", "error id:42"));
}

// The keys run from k999 down to k0, so any sorting would show at once. The list, the lookup and
// the dictionary all hand out the same row object, which lets callers compare rows by address.
TEST(Table, RowsKeepTheirAddressesAndFileOrder) {
    DictTestNamed table;
    std::string text = "id\tlevel\n";
    for (int i = 999; i >= 0; --i) text += fmt::format("k{}\t{}\n", i, i);
    Load(table, text);
    const auto* first = table.getList()->front();
    EXPECT_EQ(first->id, "k999");
    EXPECT_EQ(table.GetModel("k999").Get(), first);
    EXPECT_EQ(table.Dict()->begin()->second, first);
    EXPECT_EQ(table.getList()->back()->id, "k0");
}

TEST(Table, ABrokenFileFailsTheLoadNamingTableLineAndColumn) {
    const struct {
        std::string_view text;
        // Matched as a part of the message, so a case may give just its beginning, as the one for
        // 1.2.3 does.
        std::string_view fault;
    } cases[] = {
        {"id\tname\tweigth\tbig\ttags\n", "line 1: the header has no column \"counts\""},
        {"id\tname\tweigth\tbig\ttags\tcounts\n1\tx\t1\t1\t\t\n2\tx\t1", "line 3: column \"big\": the row has 3 cells"},
        {"id\tname\tweigth\tbig\ttags\tcounts\n1\tx\t1\t1\t\t\n\n", "line 3: column \"name\": the row has 1 cells"},
        {"id\tname\tweigth\tbig\ttags\tcounts\n1\tx\t\t1\t\t\n", "line 2: column \"weigth\": not a number: \"\""},
        {"id\tname\tweigth\tbig\ttags\tcounts\n1\tx\t1.2.3\t1\t\t\n", "line 2: column \"weigth\""},
        {")L\"\t(\n", "names none of the table's columns: a wrong scramble key"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError<DictTestSample>(c.text);
        EXPECT_THAT(error, HasSubstr("DictTestSample: dict_test_sample.txt ")) << c.fault;
        EXPECT_THAT(error, HasSubstr(c.fault));
    }
}

// Loading does not roll back: row b lacks its level and throws, but row a, read before it, can
// still be looked up.
TEST(Table, AFailedLoadKeepsTheRowsBeforeTheFault) {
    DictTestNamed table;
    EXPECT_THROW(Load(table, "id\tlevel\na\t1\nb\n"), TableLoadError);
    EXPECT_EQ(table.getList()->size(), 1u);
    EXPECT_EQ(table.GetModel("a")->level, 1);
}

// Unlike a bad double, which stops the load, a bad or empty integer cell is logged and stored as
// -2, so a real -2 in a file looks the same to callers.
TEST(Table, BadIntegerCellsBecomeMinusTwoAndLoadingGoesOn) {
    ::test::LogCapture log;
    DictTestNamed table;
    Load(table, "id\tlevel\na\tten\nb\t\n");
    EXPECT_EQ(table.GetModel("a")->level, -2);
    EXPECT_EQ(table.GetModel("b")->level, -2);
    EXPECT_THAT(log.Errors(), ElementsAre("错误表信息：ten", "错误表信息："));
}

TEST(Table, ColumnsAreDescribedAndReadByNameFromTheOneList) {
    DictTestSample table;
    Load(table, "id\tname\tweigth\tbig\ttags\tcounts\n7\tx\t2.5\t12\t\t\n");
    std::vector<std::string> columns;
    for (const ColumnInfo& column : table.Columns()) columns.push_back(fmt::format("{}:{}", column.name, column.type));
    // The type names are what SampleCell in TableFixtures.h chooses its cells by, so renaming one
    // changes the sample files too.
    EXPECT_THAT(columns, ElementsAre("id:int", "name:string", "weigth:double", "big:long", "tags:list of string",
                                     "counts:list of int"));
    const auto& row = *table.GetModel(7);
    EXPECT_EQ(ReadNumberColumn(row, "weigth"), 2.5);
    EXPECT_EQ(ReadNumberColumn(row, "big"), 12.0);
    // Text columns and unknown names both give nullopt; "weight" is unknown because the field is
    // spelled weigth.
    EXPECT_EQ(ReadNumberColumn(row, "name"), std::nullopt);
    EXPECT_EQ(ReadNumberColumn(row, "weight"), std::nullopt);
}

// Both a text and a list are changed in the copy, as sharing either would alter the row that other
// callers see.
TEST(Table, ACloneIsAnIndependentCopy) {
    DictTestSample table;
    Load(table, "id\tname\tweigth\tbig\ttags\tcounts\n7\tx\t2.5\t12\ta&&b\t\n");
    auto copy = table.GetModel(7)->Clone();
    copy.name = "y";
    copy.tags.push_back("c");
    EXPECT_EQ(table.GetModel(7)->name, "x");
    EXPECT_THAT(table.GetModel(7)->tags, ElementsAre("a", "b"));
}

// A capital letter starts a new word, so Menpaiboss stays whole, and the class name's spelling,
// Ablity included, carries over to the file name.
TEST(Table, FileNamesFollowTheClassName) {
    EXPECT_EQ(TableBase::FileNameOf("DictEquipSuitEquipAblity"), "dict_equip_suit_equip_ablity.txt");
    EXPECT_EQ(TableBase::FileNameOf("DictMenpaibossRankReward"), "dict_menpaiboss_rank_reward.txt");
    EXPECT_EQ(TableBase::FileNameOf("DictSystemUiAutoLoad"), "dict_system_ui_auto_load.txt");
}

}  // namespace
}  // namespace PELQ
