#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "tools/lint/Checks.h"

namespace PELQ {

/// Whether `name` is one of `names`.
template <std::size_t N>
bool OneOf(const std::array<const char*, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Reports, at one row, the names that lead nowhere.
class Referrer {
public:
    Referrer(const ContentTables& tables, const Assets& assets, ContentTemplates& templates)
        : tables_(tables), assets_(assets), templates_(templates), r_(tables.Registry()) {}

    void At(std::string_view file, std::string key) {
        file_ = file;
        key_ = std::move(key);
    }
    void Fault(const std::string& message) const { tables_.Fault(file_, key_, message); }

    template <class TablePtr>
    void Row(const TablePtr& table, std::string_view id, std::string_view what, bool allowEmpty = false) const {
        if (id.empty()) {
            if (!allowEmpty) Fault(fmt::format("{} is empty", what));
            return;
        }
        if (!HasRow(table, std::string(id)))
            Fault(fmt::format("{} names {}, which {} lacks", what, id, table->ClassName()));
    }
    template <class TablePtr>
    void Row(const TablePtr& table, int id, std::string_view what) const {
        if (!HasRow(table, id)) Fault(fmt::format("{} names {}, which {} lacks", what, id, table->ClassName()));
    }
    template <class TablePtr>
    void Rows(const TablePtr& table, const StringList& ids, std::string_view what) const {
        for (const std::string& id : ids) Row(table, id, what);
    }
    /// An item's own sources. The idle drops close every list by themselves, so an item that names them shows them
    /// twice.
    void Sources(const DictDataManager& r, const StringList& ids) const;
    void Sprite(std::string_view atlas, std::string_view name, std::string_view what, bool allowEmpty = false) const;
    void Frames(std::string_view prefix, std::string_view name, std::string_view what) const;
    void Texture(std::string_view folder, std::string_view name, std::string_view what) const;
    void Sound(std::string_view folder, std::string_view name, std::string_view what) const;
    /// An effect template below the interface's "model/" folder; an empty name leads nowhere.
    void Template(std::string_view folder, std::string_view name, std::string_view what) const;
    /// The same for a column whose empty cell means the folder's "frame-effect", needed when `shown` names frames.
    void TemplateOrDefault(std::string_view folder, std::string_view name, bool shown, std::string_view what) const;
    /// A picture bound by data to a template's child: the template carries the component that applies it, and the
    /// child and its picture exist.
    void AutoLoad(const DictSystemUiAutoLoadModel& row) const;
    /// The player prop's row has an icon in the player icons, as a shop shows its price.
    void PropIcon(std::string_view prop, std::string_view what) const;
    /// An item reference; one that a screen shows as an item (`shown`) needs a prop with a name and an icon.
    void Item(std::string_view cls, std::string_view prop, std::string_view obj, std::string_view what,
              bool shown = true) const;
    void Jump(std::string_view type, const StringList& params, std::string_view what) const;

private:
    static constexpr std::string_view kFrameEffect = "frame-effect";

    /// The help page shows the language texts whose keys its options "title" and "content" name.
    void HelpTexts(const std::string& options, std::string_view what) const;

    void TemplateAt(std::string_view folder, std::string_view name, std::string_view what) const;

    const ContentTables& tables_;
    const Assets& assets_;
    ContentTemplates& templates_;
    const DictDataManager& r_;
    std::string_view file_;
    std::string key_;
};

}  // namespace PELQ
