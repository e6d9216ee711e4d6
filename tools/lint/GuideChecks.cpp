/*
 * Checks the guide's conditions, steps and units and reports what is wrong as faults, changing no
 * row. CheckGuide builds one GuideRows and runs its Check, which indexes steps and conditions by
 * id and then goes through the three tables. A row's arguments are parsed and held against the
 * list ArgumentsOf keeps for its key, and page names and highlight paths are then looked up in the
 * templates. Units are followed step by step to see what they leave on screen. The two indexes are
 * shared by the row checks, so they must be filled before the first row is checked.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/scene/GameObject.h"
#include "guide/GuideActions.h"
#include "guide/GuideConditions.h"
#include "guide/GuideExeBase.h"
#include "tools/lint/Checks.h"
#include "ui/base/UISubPage.h"

// The tutorial's rows: every id has its row, every key its class, every argument its shape, every highlight a target
// that the player can reach, and every unit leaves the screen as it found it.

namespace PELQ {
namespace {

constexpr std::string_view kUnits = "dict_guide_unit.txt";
constexpr std::string_view kSteps = "dict_guide_step.txt";
constexpr std::string_view kConditions = "dict_guide_condition.txt";
// This key is compared in three places: the argument list, the path check in Step and the mask
// tracking in Unit. A new spelling here changes all three together.
constexpr std::string_view kHighlight = "dianji_yemian_anniu_path";

// Decides how Parses tests a value. Text accepts anything, the empty string included, so page
// names and ids need their own lookup elsewhere.
enum class Kind { Text, Int, Float, Hand, Anchor };

struct Argument {
    std::string_view name;
    Kind kind;
    // A missing required argument is a fault. An optional one may be absent, but when it is given
    // its value must still parse.
    bool required;
};

/// What each key reads of its arguments.
const std::map<std::string_view, std::vector<Argument>>& ArgumentsOf() {
    // Built on the first call and kept for the rest of the run. The string views in it point at
    // literals, so they stay valid; a view of a temporary string would dangle here. A key without
    // an entry is not a fault: Arguments then checks only the shape of the list.
    static const std::map<std::string_view, std::vector<Argument>> reads = {
        {kHighlight,
         {{"pageName", Kind::Text, true},
          {"pos_index", Kind::Text, true},
          {"HandType", Kind::Hand, false},
          {"AnchorType", Kind::Anchor, false},
          {"say_posX", Kind::Int, false},
          {"say_posY", Kind::Int, false},
          {"ParticleIndex", Kind::Int, false},
          {"squareSpace", Kind::Int, false},
          {"skipBtn", Kind::Int, false},
          {"onDrag", Kind::Int, false}}},
        {"say_word",
         {{"AnchorType", Kind::Anchor, false}, {"say_posX", Kind::Int, false}, {"say_posY", Kind::Int, false}}},
        {"delay_time", {{"delayTime", Kind::Float, true}}},
        {"obstruct_box", {{"isopen", Kind::Int, true}}},
        {"dakai_page", {{"pageName", Kind::Text, true}}},
        {"pop_tip", {{"state", Kind::Text, true}}},
        {"blackAni", {{"time", Kind::Float, false}, {"type", Kind::Int, false}}},
        {"currentPageName", {{"pageName", Kind::Text, true}}},
        {"finishTask", {{"taskGroup", Kind::Text, true}, {"taskGroupOrder", Kind::Int, true}}},
        {"taskState",
         {{"taskGroup", Kind::Text, true}, {"taskGroupOrder", Kind::Int, true}, {"taskState", Kind::Int, true}}},
        {"heroInFubenTeam", {{"heroID", Kind::Text, true}}},
        {"heroStarUp", {{"heroId", Kind::Text, true}}},
        {"heroLevelUp", {{"heroId", Kind::Text, true}}},
        {"heroQualityUp", {{"heroId", Kind::Text, true}}},
        {"equipLevelUp", {{"heroId", Kind::Text, true}, {"equipId", Kind::Text, true}}},
        {"equipStarUp", {{"heroId", Kind::Text, true}, {"equipId", Kind::Text, true}}},
        {"equicanbreak", {{"heroId", Kind::Text, true}, {"equipId", Kind::Text, true}}},
        {"playerLevel", {{"playerLevel", Kind::Int, true}}},
        {"equalPlayerLevel", {{"playerLevel", Kind::Int, true}}},
        {"heroSkillLevelUp", {{"heroId", Kind::Text, true}, {"skillId", Kind::Text, true}}},
        {"heroIsOwn", {{"heroId", Kind::Text, true}, {"isOwn", Kind::Int, true}}},
        {"canSumHero", {{"heroId", Kind::Text, true}}},
    };
    return reads;
}

bool OneOfNames(std::string_view value, std::initializer_list<std::string_view> names) {
    // A whole number passes as well as a name, and its range is not tested: for an anchor both
    // "LeftUp" and "3" are accepted.
    return std::find(names.begin(), names.end(), value) != names.end() || base::TryParseExact<int>(value);
}

bool Parses(Kind kind, const std::string& value) {
    switch (kind) {
        case Kind::Text: return true;
        case Kind::Int: return base::TryParseExact<int>(value).has_value();
        case Kind::Float: return base::TryParse<float>(value).has_value();
        case Kind::Hand:
            return OneOfNames(
                value, {"NONE", "LEFT_TOP", "LEFT_BOTTOM", "RIGHT_TOP", "RIGHT_BOTTOM", "MIDDLE_TOP", "MIDDLE_BOTTOM"});
        case Kind::Anchor: return OneOfNames(value, {"Absolut", "LeftDown", "RightDown", "LeftUp", "RightUp"});
    }
    // Reached only if kind holds none of the enumerators, as each case above returns.
    return false;
}

// The state of one run over the guide tables. The row checks report and carry on where they can,
// so one run can list several faults for the same row.
class GuideRows {
public:
    GuideRows(const ContentTables& tables, ContentTemplates& templates) : tables_(tables), templates_(templates) {}

    void Check() {
        const auto& r = tables_.Registry();
        // Both maps are filled before any row is checked, because a step names conditions by id
        // and a unit names steps by id, wherever those rows stand in their tables. If two rows
        // share an id, the later one replaces the earlier in the map, though both are still
        // checked below.
        for (const auto* step : RowsOf(r.dictGuideStep)) steps_[step->guide_step_id] = step;
        for (const auto* condition : RowsOf(r.dictGuideCondition))
            conditions_[condition->guide_condition_id] = condition;
        for (const auto* condition : RowsOf(r.dictGuideCondition)) Condition(*condition);
        for (const auto* step : RowsOf(r.dictGuideStep)) Step(*step);
        for (const auto* unit : RowsOf(r.dictGuideUnit)) Unit(*unit);
    }

private:
    void Fault(std::string_view file, int id, std::string message) const {
        tables_.Fault(file, base::ToString(id), std::move(message));
    }

    /// Faults an argument list's bad shapes and what the key reads that is missing or does not parse.
    GuideVals Arguments(std::string_view file, int id, std::string_view key, const std::vector<std::string>& args) {
        std::vector<std::string> dropped;
        // The parser gives back the usable pairs and puts the arguments it could not split into
        // dropped. The checks further down see only the usable pairs, so a malformed required
        // argument can be reported twice: once for its shape and once as missing.
        GuideVals vals = ParseGuideArgs(args, &dropped);
        for (const std::string& arg : dropped) {
            Fault(file, id, fmt::format("the argument \"{}\" is not one name, a ':' and one value", arg));
        }
        for (const std::string& arg : args) {
            // Looks for a real line break and also for the two characters backslash and n, the
            // written form of one.
            if (arg.find('\n') != std::string::npos || arg.find("\\n") != std::string::npos)
                Fault(file, id, fmt::format("the argument \"{}\" holds a line break", arg));
        }
        const auto reads = ArgumentsOf().find(key);
        // With no list for the key there is nothing more to compare, so the pairing test for
        // say_posX and say_posY is left out too.
        if (reads == ArgumentsOf().end()) return vals;
        for (const Argument& argument : reads->second) {
            const auto value = vals.find(argument.name);
            // Absent and unreadable are kept apart: {"delayTime"} missing from delay_time gives
            // "lacks", while a delayTime of "soon" gives "cannot be read".
            if (value == vals.end()) {
                if (argument.required) Fault(file, id, fmt::format("{} lacks \"{}\"", key, argument.name));
            } else if (!Parses(argument.kind, value->second)) {
                Fault(file, id,
                      fmt::format("{}: \"{}\" cannot be read from \"{}\"", key, argument.name, value->second));
            }
        }
        // The two coordinates go together: both or neither pass, and say_posX alone is a fault
        // even though each is optional in the list.
        if (vals.contains("say_posX") != vals.contains("say_posY"))
            Fault(file, id, fmt::format("{} gives only one of say_posX and say_posY", key));
        return vals;
    }

    // Takes the bare page key, such as "EquipCBAPage", and adds the folder before asking.
    // Highlight passes the same bare key to Named, without the folder.
    bool IsPage(const std::string& key) { return templates_.IsPage("ui/pages/" + key); }
    /// The sub-page template of exactly that name, as the page condition compares it.
    const engine::GameObject* SubPage(const std::string& name) {
        const engine::GameObject* sub = templates_.Named(name);
        // The name is compared again after the lookup, so a template found under a different name
        // of its own is refused, as is one without a UISubPage component.
        return sub && sub->Name() == name && sub->Get<UISubPage>() ? sub : nullptr;
    }

    void Condition(const DictGuideConditionModel& row) {
        const int id = row.guide_condition_id;
        // An unknown key ends the check of this row, since the arguments have a meaning only for a
        // known key.
        if (!GuideExeConditionFactory::Knows(row.condition_type)) {
            Fault(kConditions, id, fmt::format("no condition has the key \"{}\"", row.condition_type));
            return;
        }
        const GuideVals vals = Arguments(kConditions, id, row.condition_type, row.condition_args);
        if (row.condition_type != "currentPageName") return;
        const auto page = vals.find("pageName");
        if (page != vals.end() && !IsPage(page->second))
            Fault(kConditions, id, fmt::format("\"{}\" is no page key", page->second));
        // Sub-page levels count up from subPageName0 and the loop ends at the first number that is
        // absent. With subPageName0 and subPageName1 present it runs twice and stops at 2.
        for (int level = 0; vals.contains("subPageName" + base::ToString(level)); ++level) {
            const std::string& name = vals.at("subPageName" + base::ToString(level));
            if (!SubPage(name)) Fault(kConditions, id, fmt::format("\"{}\" names no sub-page template", name));
        }
    }

    void Step(const DictGuideStepModel& row) {
        const int id = row.guide_step_id;
        // Comes before the test of the action key, which may return, so that missing conditions
        // are reported even for a step with an unknown action.
        for (const int condition : row.conditions) {
            if (!conditions_.contains(condition))
                Fault(kSteps, id, fmt::format("the condition {} has no row", condition));
        }
        if (!ActionFactory::Knows(row.action_type)) {
            Fault(kSteps, id, fmt::format("no action has the key \"{}\"", row.action_type));
            return;
        }
        const GuideVals vals = Arguments(kSteps, id, row.action_type, row.action_args);
        if (row.action_type == "dakai_page" && vals.contains("pageName") && !IsPage(vals.at("pageName")))
            Fault(kSteps, id, fmt::format("\"{}\" is no page key", vals.at("pageName")));
        // Both arguments are required, so Arguments has already reported a missing one. The test
        // here keeps the at calls from throwing.
        if (row.action_type == kHighlight && vals.contains("pageName") && vals.contains("pos_index"))
            Highlight(row, vals.at("pageName"), vals.at("pos_index"));
    }

    /// Lists make their rows at run time from a row template and name them by their place ("0", "1", …), so a
    /// number in a path stands for that template: the nearest node named "…Template", "…Item" or "…Prefab" among
    /// the children of the list and of its ancestors.
    static const engine::GameObject* RowTemplate(const engine::GameObject* list) {
        // Begins with the list's own children and climbs one parent at a time, so the closest
        // level wins and, within a level, the first child in order. A null list skips the loop and
        // gives null.
        for (const engine::GameObject* at = list; at; at = at->Parent()) {
            for (int i = 0; i < at->ChildCount(); ++i) {
                const std::string& name = at->Child(i).Name();
                if (name.ends_with("Template") || name.ends_with("Item") || name.ends_with("Prefab"))
                    return &at->Child(i);
            }
        }
        return nullptr;
    }

    /// A highlight's target, found through the page's template and the sub-page templates it loads, must carry point
    /// anchors; and the step waits until that page is on top.
    void Highlight(const DictGuideStepModel& row, const std::string& page, const std::string& path) {
        const int id = row.guide_step_id;
        if (!IsPage(page)) {
            Fault(kSteps, id, fmt::format("\"{}\" is no page key", page));
            return;
        }
        const engine::GameObject* node = templates_.Named(page);
        // Walks the path one name at a time and drops empty parts, so "a//b" is the same as "a/b".
        // Each name is tried as a direct child, then as a sub-page template, then as a row number.
        // In "list/0/btn", a child really named "0" is used if there is one; otherwise the row
        // template near "list" stands for it and "btn" is sought inside that.
        for (const std::string& name : base::Split(path, "/", base::EmptyParts::Drop)) {
            const engine::GameObject* next = nullptr;
            for (int i = 0; node && i < node->ChildCount() && !next; ++i) {
                if (node->Child(i).Name() == name) next = &node->Child(i);
            }
            // The sub-page is found by its name alone, not by where it would be placed under the
            // current node.
            if (!next) next = SubPage(name);
            if (!next && base::TryParseExact<int>(name)) next = RowTemplate(node);
            if (!next) {
                Fault(kSteps, id, fmt::format("the page {} has nothing at \"{}\"", page, path));
                return;
            }
            node = next;
        }
        // Anchors that meet in one point have equal minimum and maximum on both axes. A minimum of
        // (0, 0) with a maximum of (1, 0) stretches along x and is a fault. The comparison is
        // exact, with no tolerance.
        if (node->AnchorMin().x != node->AnchorMax().x || node->AnchorMin().y != node->AnchorMax().y)
            Fault(kSteps, id, fmt::format("the target \"{}\" stretches: its highlight would not fit it", path));
        // One currentPageName condition for this very page is enough, whatever the others ask. A
        // condition without a row counts as no gate; Step has already reported it.
        const bool gated = std::any_of(row.conditions.begin(), row.conditions.end(), [&](int condition) {
            const auto found = conditions_.find(condition);
            if (found == conditions_.end() || found->second->condition_type != "currentPageName") return false;
            const GuideVals vals = ParseGuideArgs(found->second->condition_args);
            const auto name = vals.find("pageName");
            return name != vals.end() && name->second == page;
        });
        if (!gated) Fault(kSteps, id, fmt::format("the highlight does not wait for the page {} to be on top", page));
    }

    void Unit(const DictGuideUnitModel& row) {
        const int id = row.guide_unit_id;
        // The same range holds for the unit's own id and for its equivalents below, with both ends
        // allowed.
        if (id < 0 || id > 127) Fault(kUnits, id, "the unit's id is not in 0-127");
        for (const int equivalent : row.equip_unit_ids) {
            if (equivalent < 0 || equivalent > 127)
                Fault(kUnits, id, fmt::format("the equivalent unit {} is not in 0-127", equivalent));
        }
        if (row.guide_steps.empty()) Fault(kUnits, id, "the unit has no steps");
        if (row.key_steps.empty()) Fault(kUnits, id, "the unit has no key step, so no device would remember it");
        for (const int key : row.key_steps) {
            if (std::find(row.guide_steps.begin(), row.guide_steps.end(), key) == row.guide_steps.end())
                Fault(kUnits, id, fmt::format("the key step {} is none of the unit's steps", key));
        }
        // The loop replays the steps in the order of the list and keeps two states, mask and black
        // screen. Only their values after the last step matter, so a unit may raise the mask many
        // times as long as something lowers it later.
        bool overlayUp = false;
        bool black = false;
        for (const int stepId : row.guide_steps) {
            const auto found = steps_.find(stepId);
            if (found == steps_.end()) {
                Fault(kUnits, id, fmt::format("the step {} has no row", stepId));
                // A step without a row leaves both states as they were, and the steps after it are
                // still followed.
                continue;
            }
            const DictGuideStepModel& step = *found->second;
            const GuideVals vals = ParseGuideArgs(step.action_args);
            // An absent argument reads as "0". An obstruct_box without isopen therefore counts as
            // raising the mask, and a blackAni without type as ending the black.
            const auto value = [&](std::string_view name) {
                const auto at = vals.find(name);
                return at == vals.end() ? std::string("0") : at->second;
            };
            // An obstruct_box with isopen "0" must be caught here, before the branch below, which
            // takes every other obstruct_box as lowering the mask. For example, say_word then
            // delay_time leaves the mask up, and a highlight after them brings it down.
            if (step.action_type == "say_word" || (step.action_type == "obstruct_box" && value("isopen") == "0")) {
                overlayUp = true;
            } else if (step.action_type == "guanbi_guide_yemian" || step.action_type == kHighlight ||
                       step.action_type == "obstruct_box") {
                overlayUp = false;
            }
            // The last blackAni decides: type 1 followed by type 0 ends clear, and type 0 followed
            // by type 1 is a fault.
            if (step.action_type == "blackAni") black = value("type") == "1";
        }
        if (overlayUp) Fault(kUnits, id, "the unit ends with its mask up: close it with guanbi_guide_yemian");
        if (black) Fault(kUnits, id, "the unit ends black: a blackAni of type 1 needs one of type 0 after it");
    }

    // Both are references, so the tables and templates must outlive this object.
    const ContentTables& tables_;
    ContentTemplates& templates_;
    // The pointers lead to rows held by the tables, not to copies. Both maps are empty until Check
    // fills them.
    std::map<int, const DictGuideStepModel*> steps_;
    std::map<int, const DictGuideConditionModel*> conditions_;
};

}  // namespace

void CheckGuide(const ContentTables& tables, ContentTemplates& templates) {
    GuideRows(tables, templates).Check();
}

}  // namespace PELQ
