/*
 * Answers template requests from the engine's loader and turns a template error into a log entry
 * and a null result.
 */
#include "ui/tools/TemplateLibrary.h"

#include "base/Log.h"
#include "ui/UIComponents.h"

namespace PELQ {

TemplateLibrary::TemplateLibrary(engine::Templates& templates) : templates_(templates) {
    RegisterUIComponents();
    templates_.LoadStyles(kStyles);
}

const engine::GameObject* TemplateLibrary::Template(std::string_view path) {
    // An absent template returns null without a log entry; only one that exists and fails to load
    // is reported.
    if (!templates_.Exists(path)) return nullptr;
    try {
        return &templates_.Get(path);
    } catch (const engine::TemplateError& error) {
        base::LogError(error.what());
        return nullptr;
    }
}

bool TemplateLibrary::Has(std::string_view path) {
    return templates_.Exists(path);
}

void TemplateLibrary::Forget(std::string_view path) {
    templates_.Forget(path);
}

}  // namespace PELQ
