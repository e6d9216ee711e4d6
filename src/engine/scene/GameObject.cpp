/*
 * Keeps the scene as a tree in which a node owns its children and components, while its links to
 * parent and scene are plain pointers. Sizes, positions and world transforms are not stored: they
 * are worked out on request from the anchor, pivot, offset and scale fields, climbing up to the
 * screen rectangle. Layout setters return early on an equal value and otherwise run through
 * Change, which asks the scene for a redraw if the node was or is now drawn. Changes to the tree,
 * activity or components also call the scene, which runs component hooks, so the fields are
 * settled before those calls.
 */
#include "engine/scene/GameObject.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

#include "base/Strings.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Incremented before use, so the first object gets 1. It is atomic, so objects made on different
// threads still get different numbers.
std::atomic<int> lastInstanceId{0};

}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), instanceId_(++lastInstanceId), name_(std::move(name)) {}

// Left to the language, members would go in reverse order of declaration, components_ before
// children_; the explicit clears turn that round.
GameObject::~GameObject() {
    // Children and components go first, while their owner is still whole.
    children_.clear();
    components_.clear();
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
}

template <class Apply>
void GameObject::Change(Apply&& apply) {
    // Both states count: hiding an object is drawn before and not after, showing it is the
    // reverse, and either needs a redraw. Moving a parked object from x 12000 to 11000 is undrawn
    // both times and costs nothing.
    const bool before = Drawn();
    apply();
    if (before || Drawn()) scene_->MarkChanged();
}

void GameObject::MarkChanged() {
    if (Drawn()) scene_->MarkChanged();
}

GameObject& GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(*scene_, std::move(name));
    child->parent_ = this;
    child->prototype_ = prototype_;
    // Refers to the heap object and not to the pointer, so it stays valid when the pointer moves
    // into the vector and the vector grows.
    GameObject& added = *child;
    children_.push_back(std::move(child));
    // Comes after the parent and prototype flag are set, because Drawn reads both. No Refresh is
    // needed, as a new child has no components yet.
    added.MarkChanged();
    scene_->ChildrenChanged(this);
    return added;
}

namespace {

// A free function cannot reach the private prototype_, so the caller passes a captureless lambda,
// written inside a member function, that can.
void SetPrototype(GameObject& object, bool prototype, void (*set)(GameObject&, bool)) {
    set(object, prototype);
    for (GameObject* child : object.Children()) SetPrototype(*child, prototype, set);
}

}  // namespace

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    // Without this check the subtree would own itself and every climb along parent_ would run in a
    // circle.
    if (parent == this || (parent && parent->IsDescendantOf(*this))) {
        throw std::logic_error("cannot put " + Path() + " under its own subtree");
    }
    // Read before the detach, since the world position is computed through the former parent.
    const Vec2 world = WorldPosition();
    const bool drawnBefore = Drawn();
    GameObject* formerParent = parent_;
    // Holds the only ownership until the push_back below. Detach throws for an object in no list,
    // such as a template's root, and at that point nothing has been changed.
    std::unique_ptr<GameObject> owned = scene_->Detach(*this);
    parent_ = parent;
    // The flag follows the new parent: a subtree put under a template becomes part of it, and one
    // moved to the top level stops being one.
    const bool prototype = parent ? parent->prototype_ : false;
    if (prototype != prototype_) {
        SetPrototype(*this, prototype, [](GameObject& object, bool value) { object.prototype_ = value; });
    }
    if (parent) {
        parent->children_.push_back(std::move(owned));
    } else {
        scene_->topLevel_.push_back(std::move(owned));
    }
    // Must follow the move, because it inverts the new parent's transform. Only the position is
    // kept; rotation and scale are now read in the new parent's units.
    if (keepWorldPosition) SetWorldPosition(world);
    if (drawnBefore || Drawn()) scene_->MarkChanged();
    scene_->ChildrenChanged(formerParent);
    // A move within the same parent puts the object last and is reported once.
    if (parent != formerParent) scene_->ChildrenChanged(parent);
    scene_->Refresh(*this);
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = scene_->SiblingsOf(const_cast<GameObject&>(*this));
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = scene_->SiblingsOf(*this);
    const int from = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // With 4 siblings, -3 becomes 0 and 9 becomes 3. SetAsLastSibling relies on this by passing a
    // huge index.
    const int to = index < 0 ? 0 : (index > last ? last : index);
    if (from < 0 || from == to) return;
    auto owned = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The index counts after the removal, so it is the final place: moving A to 2 in A B C D
    // leaves B C D, then B C A D.
    siblings.insert(siblings.begin() + to, std::move(owned));
    MarkChanged();
    scene_->ChildrenChanged(parent_);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_; object; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

// Empty parts are dropped, so "/a//b/" equals "a/b" and an empty path gives this object. At each
// level the first child of the name is followed, without going back to a later one of the same
// name.
Ref<GameObject> GameObject::Find(std::string_view path) const {
    const GameObject* object = this;
    for (const std::string& name : base::Split(path, "/", base::EmptyParts::Drop)) {
        const GameObject* next = nullptr;
        for (const auto& child : object->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return {};
        object = next;
    }
    return Ref<GameObject>(const_cast<GameObject*>(object));
}

Ref<GameObject> GameObject::FindDeep(std::string_view name) const {
    Ref<GameObject> found;
    Walk(Inactive::Include, [&](const GameObject& object) {
        if (&object != this && object.name_ == name) found = Ref<GameObject>(const_cast<GameObject*>(&object));
        // Returning false ends the whole walk, so the first match in tree order stands.
        return !found;
    });
    return found;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* object = parent_; object; object = object->parent_) path = object->name_ + "/" + path;
    return path;
}

bool GameObject::ActiveInHierarchy() const {
    if (prototype_) return false;
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    return Alive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    Change([&] { activeSelf_ = active; });
    scene_->Refresh(*this);
}

// Dead components can still sit in components_ while their last hooks run, hence the filter. The
// list is a copy, so hooks may add or destroy components while a caller walks it.
std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> all;
    for (const auto& component : components_) {
        if (component->Alive()) all.push_back(component.get());
    }
    return all;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    kinds_ |= component->Kinds();
    Component& attached = *component;
    // The component is in the list and in kinds_ before Refresh, because its OnCreated and
    // OnEnabled may run right there and look it up.
    components_.push_back(std::move(component));
    MarkChanged();
    scene_->Refresh(attached);
}

// A bit cannot simply be cleared when a component goes, as another one on the object may share it.
void GameObject::RecountKinds() {
    kinds_ = 0;
    for (const auto& component : components_) kinds_ |= component->Kinds();
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
    bool found = false;
    for (Component* component : Components()) {
        for (const auto& message : component->messages_) {
            if (message.method != method) continue;
            found = true;
            // The handler is copied and the loop left after the call, so a handler may change
            // messages_ while it runs. At most one handler per component is called.
            const auto handler = message.handler;
            Scene::Guard(*component, "a message", [&] { handler(argument); });
            break;
        }
    }
    return found;
}

int GameObject::LayerFromName(std::string_view name) {
    if (name == "Default") return 0;
    if (name == "UI") return 1;
    return -1;
}

void GameObject::Destroy() {
    scene_->Destroy(*this);
}

// --- Layout ---------------------------------------------------------------------------------------------------------

void GameObject::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void GameObject::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    Change([&] { pivot_ = pivot; });
}

void GameObject::SetAnchoredPosition(Vec2 position) {
    if (position == anchoredPosition_) return;
    Change([&] { anchoredPosition_ = position; });
}

void GameObject::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    Change([&] { sizeDelta_ = sizeDelta; });
}

Rect GameObject::ParentRect() const {
    if (parent_) return parent_->LocalRect();
    const Vec2 screen = scene_->ScreenSize();
    return {0, 0, screen.x, screen.y};
}

Vec2 GameObject::Size() const {
    return SizeIn(ParentRect());
}

// In a parent 200 wide, anchors 0 and 1 with a delta of -20 give 180; with both anchors equal the
// size is the delta alone.
Vec2 GameObject::SizeIn(const Rect& parent) const {
    return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void GameObject::SetSize(Vec2 size) {
    const Rect parent = ParentRect();
    SetSizeDelta({size.x - parent.width * (anchorMax_.x - anchorMin_.x),
                  size.y - parent.height * (anchorMax_.y - anchorMin_.y)});
}

Vec2 GameObject::LocalPosition() const {
    return LocalPositionIn(ParentRect());
}

// The anchor point lies between the anchors at the pivot's fraction. For a parent with x -100 and
// width 200, anchors 0 and 1, pivot 0.25 and offset 10, x is -100 + 50 + 10 = -40.
Vec2 GameObject::LocalPositionIn(const Rect& parent) const {
    const Vec2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                      anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parent.x + parent.width * anchor.x + anchoredPosition_.x,
            parent.y + parent.height * anchor.y + anchoredPosition_.y};
}

namespace {

/// The offset `o` for which `base + o` is exactly `target`, where floats allow one.
float ExactOffset(float base, float target) {
    float offset = target - base;
    // The subtraction and the sum both round, so the sum can miss the target slightly; each try
    // steps to the neighbouring float. The limit ends the loop when no offset fits, and for NaN.
    for (int tries = 0; tries < 4 && base + offset != target; ++tries) {
        offset = std::nextafter(offset, base + offset < target ? INFINITY : -INFINITY);
    }
    return offset;
}

}  // namespace

void GameObject::SetLocalPosition(Vec2 position) {
    // Taking the offset away leaves the anchor point: -40 with offset 10 gives -50, so a new
    // position of 0 needs offset 50.
    const Vec2 anchor = LocalPosition() - anchoredPosition_;
    SetAnchoredPosition({ExactOffset(anchor.x, position.x), ExactOffset(anchor.y, position.y)});
}

void GameObject::SetLocalScale(Vec2 scale) {
    if (scale == scale_) return;
    Change([&] { scale_ = scale; });
}

void GameObject::SetRotation(float degrees) {
    if (degrees == rotation_) return;
    Change([&] { rotation_ = degrees; });
}

Rect GameObject::LocalRect() const {
    return LocalRectIn(ParentRect());
}

Rect GameObject::LocalRectIn(const Rect& parent) const {
    const Vec2 size = SizeIn(parent);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Affine GameObject::LocalToWorld() const {
    const Affine local = Affine::Place(LocalPosition(), rotation_, scale_);
    // The parent's transform stands on the left, so a point goes through this object's placement
    // first and then up the ancestors.
    return parent_ ? parent_->LocalToWorld() * local : local;
}

void GameObject::SetWorldPosition(Vec2 position) {
    const Vec2 local = parent_ ? parent_->LocalToWorld().Inverse().Apply(position) : position;
    SetLocalPosition(local);
}

// Stricter than ActiveInHierarchy: a parked or zero-scaled object is not drawn, yet it stays
// active and its components keep getting hooks.
bool GameObject::Drawn() const {
    if (prototype_ || !Alive()) return false;
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_ || object->ParkedOrZero()) return false;
    }
    return true;
}

}  // namespace engine
