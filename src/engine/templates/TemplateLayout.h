#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

/// A template node's attributes in force, lowest priority first: styles, pieces, the element itself.
using TemplateAttributes = std::vector<std::pair<std::string, std::string>>;

/// Whether an attribute shapes the node (its name, class, style, layout, click or kind) rather than setting a
/// component's field.
bool IsLayoutAttribute(std::string_view name);

/// The value in force of an attribute: the last one given.
std::optional<std::string> LastAttribute(const TemplateAttributes& attributes, std::string_view key);

/// Places the node as its layout attributes say: anchors, pivot, size, position, scale, rotation, the active flag,
/// and the insets `left`, `right`, `top` and `bottom` (or `stretch`), which set anchors, size and position together.
/// A value that does not read is handed to `fault` and left out.
void ApplyLayoutAttributes(GameObject& node, const TemplateAttributes& attributes,
                           const std::function<void(std::string)>& fault);

}  // namespace engine
