#pragma once

#include <filesystem>
#include <string>

#include "base/Files.h"
#include "engine/scene/ComponentTypes.h"

namespace test {

/// Whether the class on a template's root element, if it names one, is registered. A layer's tests register only the
/// classes of that layer and those below it; the lint loads every template with every layer's classes.
inline bool RootClassIsKnown(const std::filesystem::path& file) {
    const std::string xml = base::ReadFile(file).value_or("");
    const std::size_t comment = xml.find("-->");
    const std::size_t root = xml.find_first_of('<', comment == std::string::npos ? 0 : comment);
    const std::size_t end = xml.find('>', root);
    const std::string element = xml.substr(root, end - root);
    const std::size_t at = element.find(" class=\"");
    if (at == std::string::npos) return true;
    const std::size_t from = at + 8;
    const std::string classes = element.substr(from, element.find('"', from) - from);
    return engine::ComponentTypes::Known(classes.substr(0, classes.find(' ')));
}

}  // namespace test
