/*
 * Builds node trees from XML and keeps one finished prototype per path. The first pass walks the
 * elements, merges pieces and styles into one attribute list, creates nodes and components, and
 * records links and clicks; the second resolves those against the finished tree. Faults are
 * collected on the way and thrown together at the end, so one load can report many. Style sheets
 * must be added before the templates that use them are parsed, because names are looked up during
 * the build. The registry of kinds is shared by the whole process, while styles and prototypes
 * belong to one Templates object.
 */
#include "engine/templates/Templates.h"

#include <mutex>

#include <pugixml.hpp>

#include "base/Strings.h"
#include "engine/assets/AssetStore.h"
#include "engine/draw/Canvas.h"
#include "engine/frame/Application.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/templates/BuiltInKinds.h"
#include "engine/templates/TemplateLayout.h"
#include "engine/widgets/Button.h"

namespace engine {

namespace {

std::string JoinProblems(const std::vector<TemplateProblem>& problems) {
    std::string text;
    for (const auto& problem : problems) text += (text.empty() ? "" : "\n") + problem.ToString();
    return text;
}

// Makers by element name, guarded by the mutex. The transparent comparison lets a string_view be
// looked up without building a string.
struct KindRegistry {
    std::mutex mutex;
    std::map<std::string, Templates::KindMaker, std::less<>> kinds;
};

// The local static is made on first use, so a kind can be registered during static initialisation
// whatever the order of the source files.
KindRegistry& Kinds() {
    static KindRegistry registry;
    return registry;
}

// The built-in kinds are registered before the lock is taken, since RegisterKind locks the same
// mutex and it is not recursive. The maker is returned as a copy, so it runs outside the lock and
// may itself look up or register kinds.
Templates::KindMaker FindKind(std::string_view element) {
    RegisterBuiltInKinds();
    KindRegistry& registry = Kinds();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.kinds.find(element);
    return found == registry.kinds.end() ? nullptr : found->second;
}

}  // namespace

// The base class is initialised first, so the message is joined from the list before the list is
// moved into the member.
TemplateError::TemplateError(std::vector<TemplateProblem> problems)
    : std::runtime_error(JoinProblems(problems)), problems_(std::move(problems)) {}

// Registering a name again replaces its earlier maker.
void Templates::RegisterKind(std::string element, KindMaker make) {
    KindRegistry& registry = Kinds();
    const std::lock_guard lock(registry.mutex);
    registry.kinds[std::move(element)] = std::move(make);
}

bool Templates::KnownKind(std::string_view element) {
    return FindKind(element) != nullptr;
}

struct Templates::Impl {
    // A parsed text together with its source, in which line numbers are counted. Documents are
    // held by unique_ptr, so their addresses stay fixed while pieces and pending entries point at
    // them.
    struct Document {
        std::string file;
        std::string text;
        pugi::xml_document xml;
        int LineOf(const pugi::xml_node& node) const {
            const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug()));
            return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
        }
    };
    struct Style {
        TemplateAttributes attributes;
    };
    // The node is only a handle into the document's tree, so the document must outlive the piece.
    struct Piece {
        const Document* document;
        pugi::xml_node node;
    };

    /// The state of one template being built.
    struct Build {
        const Document* document = nullptr;
        std::vector<TemplateProblem> problems;
        GameObject* root = nullptr;
        // A link waits for the second pass because its path may name a node that is built later.
        // The overrides map link fields to the paths given in the template.
        struct PendingLink {
            GameObject* node;
            Component* component;
            std::map<std::string, std::string> overrides;
            const Document* document;
            int line;
        };
        // A tap waits as well, and its operation is searched for from this node upwards.
        struct PendingClick {
            GameObject* node;
            std::string operation;
            const Document* document;
            int line;
        };
        std::vector<PendingLink> links;
        std::vector<PendingClick> clicks;

        void Fault(const Document& in, int line, std::string message) {
            problems.push_back({in.file, line, std::move(message)});
        }
    };

    Application& app;
    std::vector<std::unique_ptr<Document>> documents;
    std::map<std::string, Style, std::less<>> styles;
    std::map<std::string, Piece, std::less<>> pieces;

    explicit Impl(Application& app) : app(app) {}

    const Document* Read(std::string_view xml, const std::string& file, std::vector<TemplateProblem>& problems) {
        auto document = std::make_unique<Document>();
        document->file = file;
        document->text = xml;
        // load_buffer parses a copy of its own, which leaves the text unchanged for counting
        // lines.
        const pugi::xml_parse_result parsed = document->xml.load_buffer(document->text.data(), document->text.size(),
                                                                        pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, parsed.offset));
            const int line = 1 + static_cast<int>(std::count(
                                     document->text.begin(),
                                     document->text.begin() + std::min(offset, document->text.size()), '\n'));
            problems.push_back({file, line, std::string("not well-formed XML: ") + parsed.description()});
            // The problem is already recorded, so callers only have to skip their work on null.
            return nullptr;
        }
        documents.push_back(std::move(document));
        return documents.back().get();
    }

    // Entries are stored as the sheet is walked and the throw comes last, so good entries stay in
    // force even when others are faulty. A later style or piece of the same name replaces the
    // earlier one.
    void AddStyles(std::string_view xml, const std::string& file) {
        std::vector<TemplateProblem> problems;
        const Document* document = Read(xml, file, problems);
        if (document) {
            const pugi::xml_node sheet = document->xml.document_element();
            if (std::string_view(sheet.name()) != "Styles") {
                problems.push_back({file, document->LineOf(sheet), "a style sheet is a <Styles> element"});
            }
            for (const pugi::xml_node& entry : sheet.children()) {
                if (entry.type() != pugi::node_element) continue;
                const std::string kind = entry.name();
                // A missing attribute reads as an empty string, so it is treated like an empty
                // name.
                const std::string name = entry.attribute("name").value();
                if (name.empty()) {
                    problems.push_back({file, document->LineOf(entry), "<" + kind + "> needs a name"});
                } else if (kind == "Style") {
                    Style style;
                    for (const pugi::xml_attribute& attribute : entry.attributes()) {
                        if (std::string_view(attribute.name()) != "name") {
                            style.attributes.emplace_back(attribute.name(), attribute.value());
                        }
                    }
                    styles[name] = std::move(style);
                } else if (kind == "Piece") {
                    // The document stays in the list as long as this object does: Parse removes
                    // only the one it has read itself.
                    pieces[name] = {document, entry};
                } else {
                    problems.push_back(
                        {file, document->LineOf(entry), "unknown element <" + kind + "> in a style sheet"});
                }
            }
        }
        if (!problems.empty()) throw TemplateError(std::move(problems));
    }

    /// Every attribute of the node in force, lowest priority first: styles, pieces, the element itself.
    void Gather(const pugi::xml_node& element, const Document& document, Build& build, TemplateAttributes& attributes,
                std::vector<std::pair<pugi::xml_node, const Document*>>& children, std::string& kind, int depth) {
        // The piece is gathered first, so its entries come earlier in the list and lose to the
        // element's own. For an element with style="a" size="1 1" on a piece with size="2 2", the
        // piece's size is followed by the entries of style a and then by 1 1, which wins.
        const std::string name = element.name();
        TemplateAttributes own;
        for (const pugi::xml_attribute& attribute : element.attributes())
            own.emplace_back(attribute.name(), attribute.value());
        // Each child carries the document it came from, because a piece's children lie in a style
        // sheet and their lines must be counted there.
        std::vector<std::pair<pugi::xml_node, const Document*>> ownChildren;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) ownChildren.emplace_back(child, &document);
        }
        // Pieces are tried before registered kinds, so a piece hides a kind of the same name. The
        // recursive call sees an element called Piece and normally ends in the branch below; the
        // depth limit stops a piece that is itself named Piece from recursing for good.
        if (const auto piece = pieces.find(name); piece != pieces.end() && depth < 16) {
            std::string base = piece->second.node.attribute("kind").value();
            Gather(piece->second.node, *piece->second.document, build, attributes, children, base, depth + 1);
            kind = base.empty() ? "Node" : base;
            // The piece's own name and kind do not pass to the node.
            std::erase_if(attributes, [](const auto& attribute) { return attribute.first == "kind"; });
        } else if (std::string_view(element.name()) == "Piece") {
            // Here kind arrives holding the piece's kind attribute and is kept; an empty one
            // becomes Node.
            kind = kind.empty() ? "Node" : kind;
        } else {
            kind = name;
        }
        // Styles go in before the element's own attributes, wherever style stands among them, and
        // in the order listed: with style="a b", b overrides a.
        for (const auto& [key, value] : own) {
            if (key == "style") {
                for (const std::string& styleName : base::Split(value, " ", base::EmptyParts::Drop)) {
                    const auto style = styles.find(styleName);
                    if (style == styles.end()) {
                        build.Fault(document, document.LineOf(element), "unknown style \"" + styleName + "\"");
                        continue;
                    }
                    for (const auto& attribute : style->second.attributes) attributes.push_back(attribute);
                }
            }
        }
        for (const auto& attribute : own) {
            if (attribute.first != "style") attributes.push_back(attribute);
        }
        // The piece's children were added by the recursive call, so they come before the element's
        // own.
        for (auto& child : ownChildren) children.push_back(child);
    }

    // Builds one node and, by recursion, everything below it. The order matters: the kind and the
    // classes add the components that field attributes are matched against, and the layout comes
    // after the kind so that attributes override what its maker set. The root has no parent and is
    // handed over through rootHolder, which is not used for nested nodes.
    GameObject& BuildNode(const pugi::xml_node& element, const Document& document, GameObject* parent, Build& build,
                          std::unique_ptr<GameObject>* rootHolder, const std::string& defaultName) {
        const int line = document.LineOf(element);
        TemplateAttributes attributes;
        std::vector<std::pair<pugi::xml_node, const Document*>> children;
        std::string kind;
        Gather(element, document, build, attributes, children, kind, 0);

        // Where no name is in force, a nested node is called after its element and the root after
        // the file.
        const std::string name =
            LastAttribute(attributes, "name").value_or(parent ? std::string(element.name()) : defaultName);
        GameObject* node = nullptr;
        if (parent) {
            node = &parent->AddChild(name);
        } else {
            *rootHolder = app.GetScene().CreatePrototype(name);
            node = rootHolder->get();
            build.root = node;
        }
        if (const KindMaker make = FindKind(kind)) {
            make(*node);
        } else {
            // The node is kept in spite of the fault, so its attributes and children are checked
            // in the same run.
            build.Fault(document, line, "unknown element <" + kind + ">");
        }
        if (const auto classes = LastAttribute(attributes, "class")) {
            for (const std::string& className : base::Split(*classes, " ", base::EmptyParts::Drop)) {
                if (auto component = ComponentTypes::MakeByName(className)) {
                    node->AddComponent(std::move(component));
                } else {
                    build.Fault(document, line, "unknown class \"" + className + "\"");
                }
            }
        }
        ApplyLayoutAttributes(*node, attributes,
                              [&](std::string message) { build.Fault(document, line, std::move(message)); });
        if (const auto click = LastAttribute(attributes, "onClick"))
            build.clicks.push_back({node, *click, &document, line});

        // Field attributes, and links named by path.
        std::map<Component*, std::map<std::string, std::string>> overrides;
        const FieldContext context{&app.Textures()};
        std::vector<std::pair<Component*, Fields>> described;
        // Taken once all components of the kind and classes are on the node; one added later would
        // get no attributes here.
        for (Component* component : node->Components()) described.emplace_back(component, Fields::Of(*component));
        // Entries are parsed from lowest to highest priority, so a later value for a field is
        // applied over an earlier one, and a faulty value is reported even if a later entry
        // overrides it.
        for (const auto& [key, value] : attributes) {
            if (IsLayoutAttribute(key)) continue;
            bool found = false;
            for (auto& [component, fields] : described) {
                const Fields::Field* field = fields.Find(key);
                // Operations are passed over, as they are bound through onClick. The first
                // component with a matching field takes the attribute, and later components with a
                // field of that name do not see it.
                if (!field || field->kind == Fields::Field::Kind::Operation) continue;
                found = true;
                if (field->kind == Fields::Field::Kind::Link) {
                    // Only the path is stored, since the nodes below do not exist yet; a later
                    // entry replaces an earlier one.
                    overrides[component][key] = value;
                } else if (auto error = field->parse(value, context)) {
                    build.Fault(document, line, key + ": " + *error);
                }
                break;
            }
            if (!found) build.Fault(document, line, "unknown attribute \"" + key + "\" on <" + kind + ">");
        }
        // This is the first run of text directly inside the element itself. Text written in a
        // piece's definition is not passed on.
        const std::string text(base::Trim(element.child_value()));
        if (!text.empty()) {
            bool shown = false;
            for (auto& [component, fields] : described) {
                if (const Fields::Field* field = fields.Find("text");
                    field && field->kind == Fields::Field::Kind::Value) {
                    field->parse(text, context);
                    shown = true;
                    break;
                }
            }
            if (!shown) build.Fault(document, line, "<" + kind + "> shows no text");
        }
        for (auto& [component, fields] : described) {
            // Components without link attributes are queued too, with an empty map, because their
            // link fields may still be bound by name.
            build.links.push_back({node, component, overrides[component], &document, line});
        }
        for (const auto& [child, childDocument] : children) {
            BuildNode(child, *childDocument, node, build, nullptr, defaultName);
        }
        return *node;
    }

    // Runs once the whole tree stands. A link field takes the path given in the template, or else
    // keeps a link it already has, or else tries the descendant that bears the field's name.
    void Link(Build& build) {
        for (auto& pending : build.links) {
            Fields fields = Fields::Of(*pending.component);
            const std::string owner = ComponentTypes::NameOf(*pending.component);
            for (auto& field : fields.All()) {
                if (field.kind != Fields::Field::Kind::Link) continue;
                const auto named = pending.overrides.find(field.name);
                if (named != pending.overrides.end()) {
                    const std::string& path = named->second;
                    // A path starting with a slash is searched from the root, a single dot is the
                    // node itself, and any other path starts at the node.
                    const Ref<GameObject> target = path.starts_with("/") ? build.root->Find(path.substr(1))
                                                   : path == "."         ? Ref<GameObject>(pending.node)
                                                                         : pending.node->Find(path);
                    if (!target) {
                        build.Fault(*pending.document, pending.line, field.name + ": no node at \"" + path + "\"");
                    } else if (!field.linkTo(field.address, *target)) {
                        build.Fault(*pending.document, pending.line,
                                    field.name + ": \"" + path + "\" has nothing that " + owner + " can link");
                    }
                    continue;
                }
                if (field.linked(field.address)) continue;
                const Ref<GameObject> target = pending.node->FindDeep(field.name);
                if (target && field.linkTo(field.address, *target)) continue;
                // An optional link may stay empty. For a required one, the message tells a missing
                // descendant from one that was found but could not be linked.
                if (field.need == Need::Required) {
                    build.Fault(*pending.document, pending.line,
                                "field " + field.name + " of " + owner + " is not linked: no descendant \"" +
                                    field.name + "\"" + (target ? " with the right component" : ""));
                }
            }
        }
        for (const auto& click : build.clicks) {
            Component* target = nullptr;
            // The search starts at the tapped node and climbs to the root, so the nearest
            // component with the operation wins. The inner break leaves only one node's
            // components; the test of target ends the climb.
            for (GameObject* node = click.node; node && !target; node = node->Parent()) {
                for (Component* component : node->Components()) {
                    const Fields fields = Fields::Of(*component);
                    const Fields::Field* field = fields.Find(click.operation);
                    if (field && field->kind == Fields::Field::Kind::Operation) {
                        target = component;
                        break;
                    }
                }
            }
            if (!target) {
                build.Fault(*click.document, click.line, "unknown operation \"" + click.operation + "\"");
                continue;
            }
            auto& binding = click.node->GetOrAdd<ClickBinding>();
            binding.operation = click.operation;
            binding.target = Ref<Component>(target);
        }
    }

    // Returns the tree only if no fault was recorded; otherwise the partly built tree is destroyed
    // as the exception leaves. Malformed text gives no document and goes straight to the throw.
    std::unique_ptr<GameObject> Parse(std::string_view xml, const std::string& file, const std::string& defaultName) {
        Build build;
        const Document* document = Read(xml, file, build.problems);
        std::unique_ptr<GameObject> root;
        if (document) {
            // A template's text and tree are needed only while it is built (a style sheet's stay, for its pieces).
            const auto forget = [&] {
                std::erase_if(documents, [&](const auto& kept) { return kept.get() == document; });
            };
            try {
                build.document = document;
                BuildNode(document->xml.document_element(), *document, nullptr, build, &root, defaultName);
                // Must run before the document is forgotten, because pending entries still point
                // at it for the file names in their faults.
                Link(build);
            } catch (...) {
                // A maker or component may throw as well, and the document must not stay behind in
                // the list then.
                forget();
                throw;
            }
            forget();
        }
        if (!build.problems.empty()) throw TemplateError(std::move(build.problems));
        return root;
    }
};

Templates::Templates(Application& app) : app_(app), impl_(std::make_unique<Impl>(app)) {
    RegisterBuiltInKinds();
}

// Defined here because destroying the unique_ptr needs the complete Impl.
Templates::~Templates() = default;

void Templates::AddStyles(std::string_view xml, const std::string& file) {
    impl_->AddStyles(xml, file);
}

void Templates::LoadStyles(std::string_view path) {
    const std::string file = std::string(path) + ".xml";
    const auto text = app_.Assets() ? app_.Assets()->Text(path) : std::nullopt;
    if (!text) throw TemplateError({{file, 0, "no such style sheet"}});
    AddStyles(*text, file);
}

std::unique_ptr<GameObject> Templates::Parse(std::string_view xml, const std::string& file) {
    std::string name = file;
    // The folder is cut off before the suffix, so a dot in a folder name does no harm:
    // "pages/Shop.main.xml" becomes "Shop.main.xml" and then "Shop.main".
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    return impl_->Parse(xml, file, name);
}

// Tells only that the template is loaded or its text is there, not that it builds without faults.
bool Templates::Exists(std::string_view path) const {
    return loaded_.contains(base::ToLower(path)) || (app_.Assets() && app_.Assets()->Text(path));
}

// Destroys the prototype, so a reference that Get returned for this path must no longer be used. A
// path that is not loaded is ignored.
void Templates::Forget(std::string_view path) {
    if (const auto found = loaded_.find(base::ToLower(path)); found != loaded_.end()) loaded_.erase(found);
}

const GameObject& Templates::Get(std::string_view path) {
    // Keys are lower case, so paths that differ only in case share one prototype.
    const std::string key = base::ToLower(path);
    if (const auto found = loaded_.find(key); found != loaded_.end()) return *found->second;
    const std::string file = std::string(path) + ".xml";
    const auto text = app_.Assets() ? app_.Assets()->Text(path) : std::nullopt;
    if (!text) throw TemplateError({{file, 0, "no such template"}});
    auto root = Parse(*text, file);
    // Taken before the move: the pointer changes hands, but the tree stays where it is. A failed
    // parse throws before this, so nothing is stored and the next call tries again.
    const GameObject& parsed = *root;
    loaded_[key] = std::move(root);
    return parsed;
}

GameObject& Templates::Instantiate(std::string_view path, GameObject* parent) {
    return app_.GetScene().Copy(Get(path), parent);
}

// Goes through Get, so a template that passes stays loaded afterwards. Exceptions other than
// TemplateError pass on to the caller.
std::vector<TemplateProblem> Templates::Check(std::string_view path) {
    try {
        Get(path);
        return {};
    } catch (const TemplateError& error) {
        return error.Problems();
    }
}

}  // namespace engine
