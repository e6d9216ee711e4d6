#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PackedAssetStore.h"
#include "tools/lint/LintReport.h"

namespace engine {
class Application;
class GameObject;
class Templates;
struct TemplateProblem;
}  // namespace engine

namespace PELQ {

class TemplateLibrary;

/// The interface's templates as the game loads them: the readable sources of `content/ui/` through the engine's
/// template loader, with every class that the interface, battle, screen and login layers register, the interface's
/// style sheet, and the sprites and textures of the packed assets. Faults name the source file and line.
class ContentTemplates {
public:
    /// `sources` is the folder that is packed as "ui/"; `assets` the packed assets of the build.
    ContentTemplates(std::filesystem::path sources, const std::filesystem::path& assets, LintReport& report);
    ~ContentTemplates();
    ContentTemplates(const ContentTemplates&) = delete;
    ContentTemplates& operator=(const ContentTemplates&) = delete;

    /// Whether a template has a source at the asset path ("ui/model/buff/frame-effect"), letter case ignored.
    bool Exists(std::string_view path) const;
    /// Whether the template at `path` loads and its root carries a page, as the page manager needs.
    bool IsPage(std::string_view path);
    /// The template whose root object has this name, letter case ignored, as the data-bound images find theirs; null
    /// when none loads.
    const engine::GameObject* Named(std::string_view rootName);
    /// Whether the packed assets hold an image at `path`.
    bool HasImage(std::string_view path) const;
    /// The source file of an asset path, for a fault about it.
    std::string FileOf(std::string_view path) const;
    /// Loads every template of the sources and reports each of their faults.
    void CheckAll();

    /// A language key that a text of a template shows through its language label, with the line of the source that
    /// names it (0 when the label comes from a template that this one includes).
    struct LanguageUse {
        std::string file;
        int line = 0;
        std::string key;
    };
    /// Every language label of the templates that load, by source file.
    std::vector<LanguageUse> LanguageLabels();

private:
    /// Serves the template sources under "ui/" and everything else from the packed assets.
    class SourceStore final : public engine::AssetStore {
    public:
        SourceStore(std::filesystem::path sources, const std::filesystem::path& assets);
        std::optional<std::string> Text(std::string_view path) const override;
        std::optional<engine::Image> LoadImage(std::string_view path) const override;
        std::optional<std::vector<engine::SpriteInfo>> Atlas(std::string_view path) const override;
        std::optional<std::filesystem::path> SoundFile(std::string_view path) const override;

        /// The source of each template by its asset path in lower case.
        std::map<std::string, std::filesystem::path, std::less<>> templates;
        std::filesystem::path styles;

    private:
        engine::PackedAssetStore packed_;
    };

    void Report(const std::vector<engine::TemplateProblem>& problems) const;

    std::filesystem::path sources_;
    LintReport& report_;
    SourceStore store_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::Templates> templates_;
    std::unique_ptr<TemplateLibrary> library_;
    std::map<std::string, bool, std::less<>> pages_;
};

}  // namespace PELQ
