#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application;
class GameObject;

/// One fault of a template, where it is.
struct TemplateProblem {
    std::string file;
    int line = 0;
    std::string message;
    std::string ToString() const { return file + ":" + std::to_string(line) + ": " + message; }
};

/// A template that cannot be loaded; its message lists every fault with file and line.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(std::vector<TemplateProblem> problems);
    const std::vector<TemplateProblem>& Problems() const { return problems_; }

private:
    std::vector<TemplateProblem> problems_;
};

/// Loads templates: short XML trees whose elements are kinds of node (`Image`, `Text`, `Button` …, a piece from a
/// style sheet, or a kind that a later layer registered) and whose attributes set layout, styles, component fields
/// and links. For example:
///
///     <Page class="OneButtonBox">
///       <Dialog name="bk" size="520 300">
///         <Text name="titleText" style="title" top="24">提示</Text>
///         <Button name="m_CenterBtn" style="primary" bottom="28" onClick="Close"><Text name="m_btnText"/></Button>
///       </Dialog>
///     </Page>
///
/// Layout attributes: `size="w h"`, `pos="x y"` (anchored position), `anchor="x y"` or `anchor="x0 y0 x1 y1"`,
/// `pivot`, `scale`, `rotation`, `active`, and the insets `left`, `right`, `top`, `bottom` from the parent's edges
/// (both of a pair stretch). `class` adds registered components, `style` applies named styles, `onClick` binds a tap to
/// an operation of a component at or above the node. Any other attribute is a field of a component on the node; a
/// link field names a descendant path, and by default links to the descendant of the field's name. An unknown element,
/// attribute, style, sprite or operation, or a required link left unlinked, is a fault with file and line.
class Templates {
public:
    /// Builds a node of a kind: adds its components and children.
    using KindMaker = std::function<void(GameObject&)>;
    static void RegisterKind(std::string element, KindMaker make);
    static bool KnownKind(std::string_view element);

    explicit Templates(Application& app);
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    /// Adds the styles and pieces of a style sheet: `<Styles><Style name="…" …/><Piece name="…" kind="…">…</Piece>`.
    void AddStyles(std::string_view xml, const std::string& file);
    /// The same from the asset at `path`; throws TemplateError when it is missing or broken.
    void LoadStyles(std::string_view path);

    /// The template at asset `path`, loaded once; throws TemplateError.
    const GameObject& Get(std::string_view path);
    bool Exists(std::string_view path) const;
    /// A live copy of the template under `parent`.
    GameObject& Instantiate(std::string_view path, GameObject* parent);
    /// Builds a template from text, naming `file` in its faults; throws TemplateError.
    std::unique_ptr<GameObject> Parse(std::string_view xml, const std::string& file);
    /// The faults of the template at `path`, for the lint; empty when it loads.
    std::vector<TemplateProblem> Check(std::string_view path);
    /// Forgets the loaded templates (their styles stay).
    void Clear() { loaded_.clear(); }
    /// Forgets the template at `path`, which is built again when it is next asked for. A page that stays in memory
    /// once made is copied from its template only once: the template would hold a second copy for good.
    void Forget(std::string_view path);

private:
    struct Impl;
    Application& app_;
    std::unique_ptr<Impl> impl_;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> loaded_;
};

}  // namespace engine
