#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/Columns.h"

// A table enumeration and its name list come from one list of members, `(name)` or `(name, value)`; a member without
// a value follows the one before it, and MAX_COUNT ends the enumeration:
//
//     CLOUDSTAIR_TABLE_ENUM(DictHeroHeroTypeEnum, (jingu, 1), (shenfa), (neili), (daddy))
//
// gives `enum class DictHeroHeroTypeEnum`, and `DictHeroHeroTypeEnumString` with one constant per member holding its
// name and `vlas`: the names by declaration position, then "" in the place of MAX_COUNT.

#define CLOUDSTAIR_ENUM_MEMBER(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define CLOUDSTAIR_ENUM_CONSTANT(name, ...) static constexpr std::string_view name = #name;
#define CLOUDSTAIR_ENUM_NAME(name, ...) std::string_view(#name),
#define CLOUDSTAIR_ENUM_VALUE(name, ...) EnumType::name,

#define CLOUDSTAIR_TABLE_ENUM(Enum, ...)                                                                             \
    enum class Enum : int { CLOUDSTAIR_FOR_EACH(CLOUDSTAIR_ENUM_MEMBER, __VA_ARGS__) MAX_COUNT };                    \
    struct Enum##String {                                                                                            \
        CLOUDSTAIR_FOR_EACH(CLOUDSTAIR_ENUM_CONSTANT, __VA_ARGS__)                                                   \
        static constexpr std::array vlas{CLOUDSTAIR_FOR_EACH(CLOUDSTAIR_ENUM_NAME, __VA_ARGS__) std::string_view()}; \
    };                                                                                                               \
    template <>                                                                                                      \
    struct TableEnumMembers<Enum> {                                                                                  \
        using EnumType = Enum;                                                                                       \
        static constexpr std::array values{CLOUDSTAIR_FOR_EACH(CLOUDSTAIR_ENUM_VALUE, __VA_ARGS__)                   \
                                               EnumType::MAX_COUNT};                                                 \
        static constexpr const auto& names = Enum##String::vlas;                                                     \
    };

namespace PELQ {

/// Filled for each table enumeration by CLOUDSTAIR_TABLE_ENUM: its members by declaration position, MAX_COUNT last.
template <class Enum>
struct TableEnumMembers;

/// The member name of `value` (found by value, not by position), or its decimal text when no member has it.
template <class Enum>
std::string EnumName(Enum value) {
    using Members = TableEnumMembers<Enum>;
    for (std::size_t i = 0; i + 1 < Members::values.size(); ++i) {
        if (Members::values[i] == value) return std::string(Members::names[i]);
    }
    return std::to_string(static_cast<int>(value));
}

/// The member whose name is exactly `name`, letter case included.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    using Members = TableEnumMembers<Enum>;
    for (std::size_t i = 0; i + 1 < Members::values.size(); ++i) {
        if (Members::names[i] == name) return Members::values[i];
    }
    return std::nullopt;
}

}  // namespace PELQ
