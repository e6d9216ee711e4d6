#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/Checked.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/OrderedMap.h"
#include "data/Columns.h"
#include "data/DictFileReader.h"

namespace PELQ {

/// Told with a table's file name when the table has parsed its rows.
using DictString_LoadFinishedCallBack = std::function<void(std::string_view fileName)>;
/// Told when the registry has loaded every table.
using DictVoid_LoadFinishedCallBack = std::function<void()>;

/// What every table class has, whatever its rows: its names, loading, and the description of its columns.
class TableBase {
public:
    /// `className` is the class as the registry lists it ("DictChapterCopy"); the file name follows from it.
    explicit TableBase(std::string_view className);
    virtual ~TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    /// Reads and parses the table's file from the folder `path` before it returns, then tells `callBack`. Throws
    /// TableLoadError, whose text begins with the class name.
    void Load(std::string_view path, DictString_LoadFinishedCallBack callBack, TableFileSource& source);
    /// The same over stored bytes at hand.
    void LoadBytes(std::string_view storedBytes, DictString_LoadFinishedCallBack callBack);

    /// "dict_chapter_copy.txt".
    const std::string& GetFileName() const { return fileName_; }
    const std::string& ClassName() const { return className_; }
    /// The columns that the rows are read from, in record order.
    virtual std::vector<ColumnInfo> Columns() const = 0;
    /// The parser, called by the reader once it has read the header.
    virtual void DoParse(DictFileReader& fileReader) = 0;

    /// "dict_" and the words of the class name after "Dict" in lower case, joined by "_", plus ".txt".
    static std::string FileNameOf(std::string_view className);

protected:
    DictString_LoadFinishedCallBack m_loadFinishedCallBack;

private:
    void Parse(const std::function<void(DictFileReader::LoadFinishedCallBack)>& read);

    std::string className_;
    std::string fileName_;
};

/// One table: its rows in file order and by key, and the lookup by key with its two fixed log lines. Rows keep their
/// addresses until the table goes, which happens at the next login's reload; nothing may hold one past that.
template <class Row>
class Table : public TableBase {
public:
    using Model = Row;
    using Key = typename Row::Key;
    using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using RowList = std::vector<const Row*>;
    using RowMap = base::OrderedMap<Key, const Row*>;
    /// A read-only view of rows that the table keeps; lookups that miss without a list of their own give it empty.
    using RowSpan = std::span<const Row* const>;

    using TableBase::TableBase;

    /// The rows by key, in file order; null until the table is parsed.
    const RowMap* Dict() const { return m_dict ? &*m_dict : nullptr; }
    /// The rows in file order, duplicates left out; null until the table is parsed.
    const RowList* getList() const { return m_list ? &*m_list : nullptr; }

    /// The row of `key`, or nothing after logging "error id:" and the key (the class name and " m_dict Is Null" when
    /// the table is not parsed).
    base::Checked<const Row> GetModel(KeyArg key) const { return Find(key); }
    /// The row of `key`, or null without a word: for the lookups where a missing row is an expected answer, such as
    /// the row above the last level.
    const Row* TryGetModel(KeyArg key) const {
        if (!m_dict) return nullptr;
        const auto row = m_dict->Find(key);
        return row ? *row : nullptr;
    }

    std::vector<ColumnInfo> Columns() const override { return DescribeColumns<Row>(); }

    void DoParse(DictFileReader& fileReader) override {
        std::array<int, Row::kColumnCount> positions{};
        std::size_t column = 0;
        std::string_view missing;
        Row::VisitColumns([&](std::string_view name, auto) {
            const Checked<int> position = fileReader.typeName2Index.Find(name);
            if (!position && missing.empty()) missing = name;
            positions[column++] = position ? *position : -1;
        });
        if (std::ranges::count(positions, -1) == Row::kColumnCount) {
            fileReader.Fail(
                "the header names none of the table's columns: a wrong scramble key or another table's file");
        }
        if (!missing.empty()) fileReader.Fail(fmt::format("the header has no column \"{}\"", missing));

        rows_.clear();
        m_dict.emplace();
        m_list.emplace();
        std::vector<std::string_view> cells;
        while (fileReader.ReadRow(cells) && !cells.empty()) {
            Row& row = rows_.emplace_back();
            try {
                FillRow(fileReader, cells, positions, row);
            } catch (...) {
                rows_.pop_back();
                throw;
            }
            const Key& key = row.*Row::KeyColumn();
            if (m_dict->Contains(key)) {
                base::LogError(fmt::format("{} Parse:Same Key = {}", ClassName(), key));
                rows_.pop_back();
                continue;
            }
            m_dict->Set(key, &row);
            m_list->push_back(&row);
        }
        if (m_loadFinishedCallBack) m_loadFinishedCallBack(GetFileName());
    }

protected:
    template <class T>
    using Checked = base::Checked<T>;

    /// The lookup by key for the table's own writers; logs as GetModel does.
    Row* Find(KeyArg key) const {
        if (!m_dict) {
            base::LogError(ClassName() + " m_dict Is Null");
            return nullptr;
        }
        const Checked<const Row* const> row = m_dict->Find(key);
        if (!row) {
            base::LogError(fmt::format("error id:{}", key));
            return nullptr;
        }
        return const_cast<Row*>(*row);
    }

    static RowSpan ViewOf(const RowList* list) { return list ? RowSpan(list->data(), list->size()) : RowSpan(); }

    /// The rows in file order, or none before parsing; for building indexes.
    const RowList& Rows() const { return m_list ? *m_list : empty_; }

private:
    static void FillRow(DictFileReader& reader, const std::vector<std::string_view>& cells,
                        const std::array<int, Row::kColumnCount>& positions, Row& row) {
        std::size_t column = 0;
        Row::VisitColumns([&](std::string_view name, auto member) {
            const auto position = static_cast<std::size_t>(positions[column++]);
            if (position >= cells.size()) {
                reader.Fail(fmt::format("column \"{}\": the row has {} cells", name, cells.size()));
            }
            try {
                ReadCell(cells[position], row.*member);
            } catch (const base::FormatError& error) {
                reader.Fail(fmt::format("column \"{}\": {}", name, error.what()));
            }
        });
    }

    std::deque<Row> rows_;
    std::optional<RowMap> m_dict;
    std::optional<RowList> m_list;
    RowList empty_;
};

/// An index of a table's rows by the value of a column, built on the first lookup that needs it and kept for the
/// life of the table. Its lists keep file order unless they are sorted once, when built.
template <class GroupKey, class Row>
class GroupIndex {
public:
    using RowList = std::vector<const Row*>;
    using KeyArg = std::conditional_t<std::is_same_v<GroupKey, std::string>, std::string_view, GroupKey>;
    using Groups = base::OrderedMap<GroupKey, RowList>;

    bool IsBuilt() const { return groups_.has_value(); }
    /// Starts an empty index; rows then come with Add.
    Groups& Start() { return groups_.emplace(); }
    void Add(KeyArg key, const Row* row) { groups_->FindOrAdd(key).push_back(row); }
    /// Groups `rows` by `keyOf(row)`, keeping their order.
    template <class KeyOf>
    void Build(const RowList& rows, KeyOf keyOf) {
        Start();
        for (const Row* row : rows) Add(keyOf(*row), row);
    }
    /// Sorts every list by `less`; rows that compare equal keep file order.
    template <class Less>
    void SortEach(Less less) {
        for (auto& [key, list] : *groups_) {
            std::ranges::stable_sort(list, [&](const Row* a, const Row* b) { return less(*a, *b); });
        }
    }

    /// The list of `key`, or null; the index must be built.
    const RowList* Find(KeyArg key) const { return groups_->Find(key).Get(); }
    /// The list of `key`, or `fallback`; the index must be built.
    const RowList& FindOr(KeyArg key, const RowList& fallback) const {
        const RowList* list = Find(key);
        return list ? *list : fallback;
    }
    const Groups& All() const { return *groups_; }

private:
    std::optional<Groups> groups_;
};

}  // namespace PELQ
