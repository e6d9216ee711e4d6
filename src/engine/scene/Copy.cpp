// Copying of subtrees: Scene::Copy.
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

void CopyState(const GameObject& from, GameObject& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
    to.SetLocalScale(from.LocalScale());
    to.SetRotation(from.Rotation());
    to.SetLayer(from.Layer());
}

// Pairs the fields by position, which relies on Describe listing the same fields in the same order
// for both components. Only the count is checked, and a difference throws before anything is
// written.
void CopyFields(Component& from, Component& to) {
    const Fields source = Fields::Of(from);
    Fields target = Fields::Of(to);
    if (source.All().size() != target.All().size()) {
        throw std::logic_error("the fields of a component depend on its state; they cannot be copied");
    }
    for (std::size_t i = 0; i < source.All().size(); ++i) {
        const auto& field = source.All()[i];
        // Operations have neither address nor copy function; the new component's own Describe
        // supplies its operations.
        if (field.kind != Fields::Field::Kind::Operation) field.copy(target.All()[i].address, field.address);
    }
    to.SetEnabled(from.Enabled());
}

}  // namespace

// Carries what the later passes need: the map leads from each source object or component to its
// copy, and the list holds the component pairs in the order they were made.
struct Scene::CopyJob {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

// Builds the objects and default components, parents before children, and records each pair.
// Component fields stay at their defaults until Copy has the whole tree.
GameObject& Scene::CopyTree(const GameObject& source, GameObject* parent, CopyJob& job) {
    GameObject& copy = parent ? parent->AddChild(source.Name()) : Create(source.Name());
    job.copies[&source] = &copy;
    CopyState(source, copy);
    copy.SetActive(source.ActiveSelf());
    for (Component* component : source.Components()) {
        std::unique_ptr<Component> made = ComponentTypes::MakeLike(*component);
        // Taken before the move below, which leaves the unique_ptr empty.
        Component& added = *made;
        copy.Attach(std::move(made));
        job.copies[component] = &added;
        job.components.emplace_back(component, &added);
    }
    for (const GameObject* child : source.Children()) CopyTree(*child, &copy, job);
    return copy;
}

GameObject& Scene::Copy(const GameObject& source, GameObject* parent) {
    BeginBuilding();
    CopyJob job;
    GameObject* root = nullptr;
    try {
        root = &CopyTree(source, parent, job);
        // Only the root is renamed, so "Row" becomes "Row(Clone)" while its descendants keep their
        // names.
        root->SetName(source.Name() + "(Clone)");
        for (auto& [from, to] : job.components) CopyFields(*from, *to);
        // References into the copied subtree follow the copy.
        for (auto& [from, to] : job.components) {
            // CopyFields has left each link pointing where the source's link points. If a source
            // button links to its own label, the new button still points at the old label until
            // this pass finds that label in the map and switches to its copy. Targets outside the
            // subtree are not in the map and stay shared. The map must be complete first, as a
            // link may point at an object copied later.
            Fields fields = Fields::Of(*to);
            for (auto& field : fields.All()) {
                if (field.kind != Fields::Field::Kind::Link) continue;
                const Object* target = field.target(field.address);
                if (!target) continue;
                const auto copied = job.copies.find(target);
                if (copied != job.copies.end()) field.retarget(field.address, copied->second);
            }
        }
    } catch (...) {
        if (root) {
            Destroy(*root);
        }
        --building_;
        throw;
    }
    EndBuilding(*root);
    if (root->Drawn()) MarkChanged();
    ChildrenChanged(parent);
    return *root;
}

}  // namespace engine
