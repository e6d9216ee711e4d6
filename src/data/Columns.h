#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/DictTypeConvert.h"

// A row record names its columns once, with CLOUDSTAIR_COLUMNS; parsing, the by-name reads and the description of the
// columns all follow from that one list:
//
//     struct DictNameLastModel {
//         CLOUDSTAIR_COLUMNS(DictNameLastModel, (int, id), (std::string, lastName))
//     };
//
// The first column is the key. Each field is named exactly like its column, misspellings included.

#define CLOUDSTAIR_PARENS ()
#define CLOUDSTAIR_EXPAND(...) \
    CLOUDSTAIR_EXPAND4(CLOUDSTAIR_EXPAND4(CLOUDSTAIR_EXPAND4(CLOUDSTAIR_EXPAND4(__VA_ARGS__))))
#define CLOUDSTAIR_EXPAND4(...) \
    CLOUDSTAIR_EXPAND3(CLOUDSTAIR_EXPAND3(CLOUDSTAIR_EXPAND3(CLOUDSTAIR_EXPAND3(__VA_ARGS__))))
#define CLOUDSTAIR_EXPAND3(...) \
    CLOUDSTAIR_EXPAND2(CLOUDSTAIR_EXPAND2(CLOUDSTAIR_EXPAND2(CLOUDSTAIR_EXPAND2(__VA_ARGS__))))
#define CLOUDSTAIR_EXPAND2(...) \
    CLOUDSTAIR_EXPAND1(CLOUDSTAIR_EXPAND1(CLOUDSTAIR_EXPAND1(CLOUDSTAIR_EXPAND1(__VA_ARGS__))))
#define CLOUDSTAIR_EXPAND1(...) __VA_ARGS__
/// Applies `macro` to each argument, which is a parenthesised list: `macro (a, b)`.
#define CLOUDSTAIR_FOR_EACH(macro, ...) __VA_OPT__(CLOUDSTAIR_EXPAND(CLOUDSTAIR_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define CLOUDSTAIR_FOR_EACH_STEP(macro, first, ...) \
    macro first __VA_OPT__(CLOUDSTAIR_FOR_EACH_AGAIN CLOUDSTAIR_PARENS(macro, __VA_ARGS__))
#define CLOUDSTAIR_FOR_EACH_AGAIN() CLOUDSTAIR_FOR_EACH_STEP

#define CLOUDSTAIR_COLUMN_FIELD(type, name) type name{};
#define CLOUDSTAIR_COLUMN_VISIT(type, name) visit(std::string_view(#name), &ColumnOwner::name);
#define CLOUDSTAIR_COLUMN_COUNT(type, name) +1
#define CLOUDSTAIR_COLUMN_TYPE(type, name) type
#define CLOUDSTAIR_COLUMN_NAME(type, name) name
#define CLOUDSTAIR_FIRST_COLUMN_TYPE(first, ...) CLOUDSTAIR_COLUMN_TYPE first
#define CLOUDSTAIR_FIRST_COLUMN_NAME(first, ...) CLOUDSTAIR_COLUMN_NAME first

/// Declares one field per (type, name) pair, in order, and the list of them.
#define CLOUDSTAIR_FIELDS(Self, ...)                                                                 \
    CLOUDSTAIR_FOR_EACH(CLOUDSTAIR_COLUMN_FIELD, __VA_ARGS__)                                        \
    static constexpr int kColumnCount = 0 CLOUDSTAIR_FOR_EACH(CLOUDSTAIR_COLUMN_COUNT, __VA_ARGS__); \
    /** Calls `visit(name, member pointer)` for each field, in order. */                             \
    template <class Visitor>                                                                         \
    static constexpr void VisitColumns(Visitor&& visit) {                                            \
        using ColumnOwner = Self;                                                                    \
        CLOUDSTAIR_FOR_EACH(CLOUDSTAIR_COLUMN_VISIT, __VA_ARGS__)                                    \
    }

/// The fields of a table row, the first being its key.
#define CLOUDSTAIR_COLUMNS(Self, ...)                            \
    CLOUDSTAIR_FIELDS(Self, __VA_ARGS__)                         \
    using Key = CLOUDSTAIR_FIRST_COLUMN_TYPE(__VA_ARGS__);       \
    static constexpr auto KeyColumn() {                          \
        return &Self::CLOUDSTAIR_FIRST_COLUMN_NAME(__VA_ARGS__); \
    }                                                            \
    /** A member-wise copy; list fields are copied too. */       \
    Self Clone() const {                                         \
        return *this;                                            \
    }

/// A table class with nothing beyond the pattern, over the row record Class##Model.
#define CLOUDSTAIR_PLAIN_TABLE(Class)                \
    class Class final : public Table<Class##Model> { \
    public:                                          \
        Class() : Table(#Class) {}                   \
    };

namespace PELQ {

using StringList = std::vector<std::string>;
using IntList = std::vector<int>;
using DoubleList = std::vector<double>;
using FloatList = std::vector<float>;

/// The converter of each field type. Bad integers become -2 with a log line; bad floating-point cells throw
/// base::FormatError.
inline void ReadCell(std::string_view cell, std::string& field) {
    field = DictTypeConvert::ParseString(cell);
}
inline void ReadCell(std::string_view cell, int& field) {
    field = DictTypeConvert::ParseInt(cell);
}
inline void ReadCell(std::string_view cell, std::int64_t& field) {
    field = DictTypeConvert::ParseLong(cell);
}
inline void ReadCell(std::string_view cell, double& field) {
    field = DictTypeConvert::ParseDouble(cell);
}
inline void ReadCell(std::string_view cell, float& field) {
    field = DictTypeConvert::ParseFloat(cell);
}
inline void ReadCell(std::string_view cell, StringList& field) {
    field = DictTypeConvert::ParseArrayString(cell);
}
inline void ReadCell(std::string_view cell, IntList& field) {
    field = DictTypeConvert::ParseArrayInt(cell);
}
inline void ReadCell(std::string_view cell, DoubleList& field) {
    field = DictTypeConvert::ParseArrayDouble(cell);
}
inline void ReadCell(std::string_view cell, FloatList& field) {
    field = DictTypeConvert::ParseArrayFloat(cell);
}

/// The cell type of a field, as the table descriptions name it.
template <class Field>
constexpr std::string_view ColumnTypeName() {
    if constexpr (std::is_same_v<Field, std::string>) return "string";
    if constexpr (std::is_same_v<Field, int>) return "int";
    if constexpr (std::is_same_v<Field, std::int64_t>) return "long";
    if constexpr (std::is_same_v<Field, double>) return "double";
    if constexpr (std::is_same_v<Field, float>) return "float";
    if constexpr (std::is_same_v<Field, StringList>) return "list of string";
    if constexpr (std::is_same_v<Field, IntList>) return "list of int";
    if constexpr (std::is_same_v<Field, DoubleList>) return "list of double";
    if constexpr (std::is_same_v<Field, FloatList>) return "list of float";
}

struct ColumnInfo {
    std::string_view name;
    std::string_view type;
};

template <class Row>
std::vector<ColumnInfo> DescribeColumns() {
    std::vector<ColumnInfo> columns;
    Row::VisitColumns([&](std::string_view name, auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<Row&>().*member)>;
        columns.push_back({name, ColumnTypeName<Field>()});
    });
    return columns;
}

/// The value of the numeric column `column` of `row`, for the rules that name a column in their data; nothing when
/// the record has no numeric column of that name.
template <class Row>
std::optional<double> ReadNumberColumn(const Row& row, std::string_view column) {
    std::optional<double> value;
    Row::VisitColumns([&](std::string_view name, auto member) {
        using Field = std::remove_cvref_t<decltype(row.*member)>;
        if constexpr (std::is_arithmetic_v<Field>) {
            if (!value && name == column) value = static_cast<double>(row.*member);
        }
    });
    return value;
}

}  // namespace PELQ
