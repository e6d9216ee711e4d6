/*
 * Builds the interface templates from their XML sources, with images, atlases and sounds from the
 * packed assets, so that checks can look at finished object trees. SourceStore indexes the sources
 * once and serves them to the engine under "ui/" paths. On top of it stand an application, the
 * template store and the style library, each built on the one before. The queries for pages, names
 * and labels skip a template that fails to build, because CheckAll is the place that reports the
 * faults of each one.
 */
#include "tools/lint/ContentTemplates.h"

#include <algorithm>
#include <system_error>

#include "base/Files.h"
#include "base/Strings.h"
#include "battle/view/BattleComponents.h"
#include "engine/frame/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Templates.h"
#include "login/LoginComponents.h"
#include "screens/ScreenComponents.h"
#include "ui/UIComponents.h"
#include "ui/base/UIPage.h"
#include "ui/tools/TemplateLibrary.h"
#include "ui/widgets/DataBoundImages.h"

namespace PELQ {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "ui/";

// Paths are compared in lower case with forward slashes, so "UI\Pages\Main" and "ui/pages/main"
// are the same template. Every lookup in the store's templates has to go through this form.
std::string Key(std::string_view path) {
    return base::ToLower(base::Replace(path, "\\", "/"));
}

/// The asset path of a source file: "ui/" and its path below the sources, without extension.
std::string AssetPathOf(const fs::path& sources, const fs::path& file) {
    // A file pages/Main.xml below the sources becomes "ui/pages/Main".
    return std::string(kPrefix) + fs::relative(file, sources).replace_extension().generic_string();
}

// A sheet is told by the first folder below the sources, "styles", and not by its content. The
// comparison with begin() and end() guards against an empty relative path.
bool IsStyleSheet(const fs::path& sources, const fs::path& file) {
    const fs::path relative = fs::relative(file, sources);
    return relative.begin() != relative.end() && *relative.begin() == "styles";
}

/// Every class that a template may name is registered by the layer that defines it.
void RegisterLayers() {
    RegisterUIComponents();
    RegisterBattleComponents();
    RegisterLoginComponents();
    RegisterScreenComponents();
}

}  // namespace

ContentTemplates::SourceStore::SourceStore(fs::path sources, const fs::path& assets) : packed_(assets) {
    std::error_code error;
    // With an error code the walk ends instead of throwing, so a missing folder leaves the index
    // empty; the constructor of ContentTemplates reports that case.
    for (fs::recursive_directory_iterator walk(sources, error), end; !error && walk != end; walk.increment(error)) {
        if (walk->is_regular_file(error) && walk->path().extension() == ".xml") {
            // Of two files whose paths differ only in case, the first one walked stays, since
            // emplace does not overwrite.
            templates.emplace(Key(AssetPathOf(sources, walk->path())), walk->path());
        }
    }
}

std::optional<std::string> ContentTemplates::SourceStore::Text(std::string_view path) const {
    const std::string key = Key(path);
    if (key.starts_with(kPrefix)) {
        const auto found = templates.find(key);
        // A "ui/" text comes from the sources or not at all. Falling back to the packed assets
        // would let a packed template stand in for a source that is gone.
        if (found == templates.end()) return std::nullopt;
        return base::ReadFile(found->second);
    }
    return packed_.Text(path);
}

std::optional<engine::Image> ContentTemplates::SourceStore::LoadImage(std::string_view path) const {
    return packed_.LoadImage(path);
}

std::optional<std::vector<engine::SpriteInfo>> ContentTemplates::SourceStore::Atlas(std::string_view path) const {
    return packed_.Atlas(path);
}

std::optional<fs::path> ContentTemplates::SourceStore::SoundFile(std::string_view path) const {
    return packed_.SoundFile(path);
}

// The store is built from the member sources_, as the parameter has been moved from. Members are
// initialised in the order of their declaration, so sources_ must be declared before store_.
ContentTemplates::ContentTemplates(fs::path sources, const fs::path& assets, LintReport& report)
    : sources_(std::move(sources)), report_(report), store_(sources_, assets) {
    if (!fs::is_directory(sources_)) report_.Fault(sources_.string(), 0, "there is no folder of templates");
    // Registration comes before anything is built, because a template can name only registered
    // classes.
    RegisterLayers();
    // The application keeps a pointer to store_, so the store has to outlive it.
    app_ = std::make_unique<engine::Application>(engine::AppServices{.assets = &store_});
    templates_ = std::make_unique<engine::Templates>(*app_);
    try {
        library_ = std::make_unique<TemplateLibrary>(*templates_);
    } catch (const engine::TemplateError& error) {
        // Faults in loading the library are reported and construction goes on; library_ then stays
        // null.
        Report(error.Problems());
    }
}

// Taken down in the reverse order of construction, since the library refers to the templates and
// the templates to the application.
ContentTemplates::~ContentTemplates() {
    library_.reset();
    templates_.reset();
    app_.reset();
}

bool ContentTemplates::Exists(std::string_view path) const {
    return store_.templates.contains(Key(path));
}

// The answer is remembered by key, so a template is examined once however many rows name it. One
// that does not exist or cannot be built counts as no page, and that is remembered too.
bool ContentTemplates::IsPage(std::string_view path) {
    const std::string key = Key(path);
    if (const auto known = pages_.find(key); known != pages_.end()) return known->second;
    bool page = false;
    if (Exists(key)) {
        try {
            page = bool(templates_->Get(key).Get<UIPage>());
        } catch (const engine::TemplateError&) {
            // Its faults are reported where every template is checked.
        }
    }
    pages_.emplace(key, page);
    return page;
}

// Looks for the name of the root object, not of the file, and ignores case. Templates are built
// one after another until one matches; null when none does.
const engine::GameObject* ContentTemplates::Named(std::string_view rootName) {
    const std::string wanted = base::ToLower(rootName);
    for (const auto& [key, file] : store_.templates) {
        if (IsStyleSheet(sources_, file)) continue;
        try {
            const engine::GameObject& root = templates_->Get(key);
            if (base::ToLower(root.Name()) == wanted) return &root;
        } catch (const engine::TemplateError&) {
            // Reported where every template is checked.
        }
    }
    return nullptr;
}

bool ContentTemplates::HasImage(std::string_view path) const {
    return store_.LoadImage(path).has_value();
}

std::string ContentTemplates::FileOf(std::string_view path) const {
    const auto found = store_.templates.find(Key(path));
    // An unknown path still gives a file name to report: the path itself with ".xml".
    return found != store_.templates.end() ? found->second.string() : std::string(path) + ".xml";
}

void ContentTemplates::Report(const std::vector<engine::TemplateProblem>& problems) const {
    for (const auto& problem : problems) {
        std::string file = problem.file;
        // Problems name files by asset path; "ui/pages/Main.xml" becomes pages/Main.xml below the
        // source folder. Other names are passed on unchanged.
        if (std::string_view(file).starts_with(kPrefix)) file = (sources_ / file.substr(kPrefix.size())).string();
        report_.Fault(file, problem.line, problem.message);
    }
}

void ContentTemplates::CheckAll() {
    for (const auto& [key, file] : store_.templates) {
        const std::string path = AssetPathOf(sources_, file);
        if (IsStyleSheet(sources_, file)) {
            // The interface's own sheet was loaded above; any other is read on its own, to find its faults.
            if (Key(path) == Key(TemplateLibrary::kStyles)) continue;
            // A fresh store for each sheet keeps its styles out of templates_ and away from the
            // other sheets.
            engine::Templates scratch(*app_);
            try {
                // The name given starts with "ui/", the form that Report turns back into a source
                // file. A sheet that cannot be read is parsed as empty text.
                scratch.AddStyles(base::ReadFile(file).value_or(""), path + ".xml");
            } catch (const engine::TemplateError& error) {
                Report(error.Problems());
            }
            continue;
        }
        Report(templates_->Check(path));
    }
}

// The labels come from the built tree, inactive ones included, and their lines from the raw text,
// because the tree is not asked for lines.
std::vector<ContentTemplates::LanguageUse> ContentTemplates::LanguageLabels() {
    std::vector<LanguageUse> uses;
    for (const auto& [key, file] : store_.templates) {
        if (IsStyleSheet(sources_, file)) continue;
        try {
            const engine::GameObject& root = templates_->Get(key);
            const std::string text = base::ReadFile(file).value_or(std::string());
            for (const LanguageLabel* label : root.GetAllInChildren<LanguageLabel>(engine::Inactive::Include)) {
                // Finds the first place in the file with this id, so labels that share an id also
                // share a line. With two newlines before it the line is 3; an id that is not
                // written this way in the file, as one from elsewhere, gets 0.
                const std::size_t at = text.find("id=\"" + label->id + "\"");
                const int line = at == std::string::npos
                                     ? 0
                                     : 1 + static_cast<int>(std::count(
                                               text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
                uses.push_back({file.string(), line, label->id});
            }
        } catch (const engine::TemplateError&) {
            // Reported where every template is checked.
        }
    }
    return uses;
}

}  // namespace PELQ
