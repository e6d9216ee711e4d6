/*
 * Turns the text attributes of one template element into the anchors, pivot, size, position,
 * scale, rotation and active flag of its node. A name may occur several times in the list and the
 * last entry wins, so callers append higher priorities later. Plain attributes are written to the
 * node first; the edge insets are then worked out from what the node holds and written over it. A
 * value that does not parse becomes a message to the fault callback, and the other attributes
 * still apply.
 */
#include "engine/templates/TemplateLayout.h"

#include "base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// Numbers apart by blanks or commas; nothing when one does not read.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& part : base::Split(text, " ,", base::EmptyParts::Drop)) {
        float number = 0;
        // Parse returns an error text on failure and nothing on success, so a set result is the
        // bad case; one bad part discards the whole list.
        if (FieldText<float>::Parse(part, number, {})) return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

bool IsLayoutAttribute(std::string_view name) {
    // BuildNode takes a name missing from this list for a component field and faults it when no
    // component has one, so a new layout attribute must be added here too.
    static const char* const kNames[] = {"name",  "class",  "style",    "size",    "pos",  "anchor",
                                         "pivot", "scale",  "rotation", "active",  "left", "right",
                                         "top",   "bottom", "stretch",  "onClick", "kind"};
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return false;
}

std::optional<std::string> LastAttribute(const TemplateAttributes& attributes, std::string_view key) {
    std::optional<std::string> found;
    for (const auto& [name, value] : attributes) {
        if (name == key) found = value;
    }
    return found;
}

void ApplyLayoutAttributes(GameObject& node, const TemplateAttributes& attributes,
                           const std::function<void(std::string)>& fault) {
    const auto vector = [&](std::string_view key) -> std::optional<Vec2> {
        const auto text = LastAttribute(attributes, key);
        if (!text) return std::nullopt;
        Vec2 value;
        if (auto error = FieldText<Vec2>::Parse(*text, value, {})) {
            fault(std::string(key) + ": " + *error);
            return std::nullopt;
        }
        return value;
    };
    const auto number = [&](std::string_view key) -> std::optional<float> {
        const auto text = LastAttribute(attributes, key);
        if (!text) return std::nullopt;
        float value = 0;
        if (auto error = FieldText<float>::Parse(*text, value, {})) {
            fault(std::string(key) + ": " + *error);
            return std::nullopt;
        }
        return value;
    };
    if (const auto anchor = LastAttribute(attributes, "anchor")) {
        const auto values = Numbers(*anchor);
        if (values && values->size() == 2) {
            node.SetAnchors({(*values)[0], (*values)[1]});
        } else if (values && values->size() == 4) {
            node.SetAnchors({(*values)[0], (*values)[1]}, {(*values)[2], (*values)[3]});
        } else {
            fault("anchor: \"" + *anchor + "\" is not two or four numbers");
        }
    }
    if (const auto pivot = vector("pivot")) node.SetPivot(*pivot);
    if (const auto size = vector("size")) node.SetSizeDelta(*size);
    if (const auto position = vector("pos")) node.SetAnchoredPosition(*position);
    if (const auto scale = vector("scale")) node.SetLocalScale(*scale);
    if (const auto rotation = number("rotation")) node.SetRotation(*rotation);
    if (const auto active = LastAttribute(attributes, "active")) {
        bool value = true;
        if (auto error = FieldText<bool>::Parse(*active, value, {})) fault("active: " + *error);
        node.SetActive(value);
    }
    std::optional<float> left = number("left");
    std::optional<float> right = number("right");
    std::optional<float> top = number("top");
    std::optional<float> bottom = number("bottom");
    if (const auto stretch = LastAttribute(attributes, "stretch")) {
        bool value = false;
        if (auto error = FieldText<bool>::Parse(*stretch, value, {})) fault("stretch: " + *error);
        if (value) {
            // Stretch fills in only the insets not given: with left="10" the left inset stays 10
            // and the other three become 0.
            left = left.value_or(0);
            right = right.value_or(0);
            top = top.value_or(0);
            bottom = bottom.value_or(0);
        }
    }
    // Read back after the setters above, so that the insets work with the size and pivot just
    // applied.
    Vec2 anchorMin = node.AnchorMin();
    Vec2 anchorMax = node.AnchorMax();
    Vec2 sizeDelta = node.SizeDelta();
    Vec2 position = node.AnchoredPosition();
    const Vec2 pivot = node.Pivot();
    // An axis with both insets stretches over the parent; one inset pins the matching edge.
    const auto axis = [&](std::optional<float> low, std::optional<float> high, float& min, float& max, float& delta,
                          float& at, float pivotAt) {
        if (low && high) {
            min = 0;
            max = 1;
            // The size is relative to the anchor span. With low 10, high 30 and pivot 0.5, delta
            // is -40 and the position is 5 - 15 = -10.
            delta = -(*low + *high);
            at = *low * (1 - pivotAt) - *high * pivotAt;
        } else if (low) {
            min = max = 0;
            // The pivot lies its share of the size away from the pinned edge: low 10, size 100 and
            // pivot 0.5 give 60, and the same high inset gives -60 below.
            at = *low + pivotAt * delta;
        } else if (high) {
            min = max = 1;
            at = -*high - (1 - pivotAt) * delta;
        }
    };
    axis(left, right, anchorMin.x, anchorMax.x, sizeDelta.x, position.x, pivot.x);
    // Y grows upwards, so bottom is the low edge and top the high one.
    axis(bottom, top, anchorMin.y, anchorMax.y, sizeDelta.y, position.y, pivot.y);
    node.SetAnchors(anchorMin, anchorMax);
    node.SetSizeDelta(sizeDelta);
    node.SetAnchoredPosition(position);
}

}  // namespace engine
