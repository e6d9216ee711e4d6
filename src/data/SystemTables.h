#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/Table.h"

// System data: tuning values, localised texts, announced functions, push notifications, quiz questions, scrolling
// tips, images that templates load themselves, item sources, and the template table.

namespace PELQ {

struct DictExampleModel {
    CLOUDSTAIR_COLUMNS(DictExampleModel, (int, id), (std::string, firstname))
};
/// The template of the table pattern; loaded first, read by nothing.
CLOUDSTAIR_PLAIN_TABLE(DictExample)

struct DictSystemConfigModel {
    CLOUDSTAIR_COLUMNS(DictSystemConfigModel, (std::string, id), (std::string, val), (StringList, vals))
};

/// Tuning values by configuration key, each read as its reader needs.
class DictSystemConfig final : public Table<DictSystemConfigModel> {
public:
    DictSystemConfig() : Table("DictSystemConfig") {}

    /// The value of `key` read as a number; nothing when the key has no row ("error id:" is logged) or when the value
    /// is not such a number (logged too), so that a reader keeps its default or refuses its action.
    std::optional<int> ReadInt(std::string_view key) const;
    std::optional<std::int64_t> ReadLong(std::string_view key) const;
    std::optional<float> ReadFloat(std::string_view key) const;
    /// The value as text; nothing when the key has no row.
    std::optional<std::string> ReadText(std::string_view key) const;

private:
    template <class Number>
    std::optional<Number> ReadNumber(std::string_view key) const;
};

struct DictSystemLanguageModel {
    CLOUDSTAIR_COLUMNS(DictSystemLanguageModel, (std::string, id), (std::string, chinese))
};
/// The localised texts by language key.
CLOUDSTAIR_PLAIN_TABLE(DictSystemLanguage)

struct DictSystemModuleModel {
    CLOUDSTAIR_COLUMNS(DictSystemModuleModel, (std::string, id), (std::string, name), (std::string, desc),
                       (int, open_lev), (int, open_vip_lev), (StringList, open_tasks), (std::string, action_type),
                       (StringList, action_params))
};
/// The game functions announced when the player reaches their level.
CLOUDSTAIR_PLAIN_TABLE(DictSystemModule)

struct DictSystemPushMessageModel {
    CLOUDSTAIR_COLUMNS(DictSystemPushMessageModel, (int, id), (std::string, title), (int, SPMId), (int, MsgType),
                       (std::string, MsgName), (std::string, MsgText), (std::string, Days), (std::string, Time))
};
/// The local push notifications.
CLOUDSTAIR_PLAIN_TABLE(DictSystemPushMessage)

struct DictSystemQuestionModel {
    CLOUDSTAIR_COLUMNS(DictSystemQuestionModel, (int, id), (std::string, title), (StringList, answers),
                       (int, questionAnswer), (std::string, zuozhe))
};
/// The quiz questions.
CLOUDSTAIR_PLAIN_TABLE(DictSystemQuestion)

struct DictSystemRollTipModel {
    CLOUDSTAIR_COLUMNS(DictSystemRollTipModel, (int, id), (std::string, title))
};
/// The scrolling tips of the main page.
CLOUDSTAIR_PLAIN_TABLE(DictSystemRollTip)

struct DictSystemUiAutoLoadModel {
    CLOUDSTAIR_COLUMNS(DictSystemUiAutoLoadModel, (int, id), (std::string, prefabName), (std::string, atlasOrRawName),
                       (std::string, type), (std::string, path), (std::string, spriteNameOrTexPath))
};

/// The images that UI templates load by themselves, by template name in any letter case.
class DictSystemUiAutoLoad final : public Table<DictSystemUiAutoLoadModel> {
public:
    DictSystemUiAutoLoad() : Table("DictSystemUiAutoLoad") {}

    /// The rows of the template, whose name must already be lower case, in file order; nothing when it has none.
    base::Checked<const RowList> GetModels(std::string_view prefabNames) const;
    void InitCaches() const;

private:
    mutable GroupIndex<std::string, Model> caches;
};

struct DictSystemGetItemFromModel {
    CLOUDSTAIR_COLUMNS(DictSystemGetItemFromModel, (std::string, id), (std::string, name), (std::string, desc),
                       (std::string, action_type), (StringList, action_params))
};

/// The places where items can be obtained.
class DictSystemGetItemFrom final : public Table<DictSystemGetItemFromModel> {
public:
    /// The source offered for every item, after the item's own.
    static constexpr std::string_view kEveryItem = "normal_copy_get";

    DictSystemGetItemFrom() : Table("DictSystemGetItemFrom") {}

    /// The rows of the ids in order; an id without a row is left out after GetModel's "error id:" line.
    RowList GetModels(const StringList& fromIds) const;
};

}  // namespace PELQ
