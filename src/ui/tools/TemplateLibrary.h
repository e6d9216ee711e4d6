#pragma once

#include <string_view>

#include "engine/templates/Templates.h"
#include "ui/tools/UITools.h"

namespace PELQ {

/// The interface's templates from the built-in content, through the engine's template loader, with the interface's
/// style sheet. A template that is broken logs its faults with file and line and loads as missing.
class TemplateLibrary : public UITemplateSource {
public:
    static constexpr std::string_view kStyles = "ui/styles/Common";

    /// Registers the interface's components and reads the style sheet; throws engine::TemplateError when it is broken.
    explicit TemplateLibrary(engine::Templates& templates);
    const engine::GameObject* Template(std::string_view path) override;
    bool Has(std::string_view path) override;
    void Forget(std::string_view path) override;

private:
    engine::Templates& templates_;
};

}  // namespace PELQ
