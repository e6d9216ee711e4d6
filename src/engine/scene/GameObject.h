#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/layout/Affine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Ref.h"

namespace engine {

class Scene;

/// Whether a look-up in the subtree also visits inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, an active flag, a rectangle layout and components, with children in order.
///
/// Layout is in units with y up. A node's rectangle is set by its anchors (fractions of the parent's rectangle), its
/// pivot (a fraction of its own rectangle), its anchored position (the pivot's offset from the anchor point) and its
/// size delta (its size beyond the distance between the anchors). The local position is the same state seen from the
/// parent's pivot: setting one moves the other.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& GetScene() const { return *scene_; }
    /// A number of this object alone, never reused in the process (a copy has a new one).
    int InstanceId() const { return instanceId_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    // --- Tree -------------------------------------------------------------------------------------------------------
    GameObject* Parent() const { return parent_; }
    /// Makes a new child at the end of this object's children.
    GameObject& AddChild(std::string name);
    /// Moves the object to the end of `parent`'s children (or to the scene's top level for null). The local placement
    /// is kept unless `keepWorldPosition`.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A snapshot of the children, safe to walk while hooks change the tree.
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    bool IsDescendantOf(const GameObject& ancestor) const;
    /// The descendant at `path`, names separated by "/", inactive ones included; an empty reference when missing.
    Ref<GameObject> Find(std::string_view path) const;
    /// The first descendant of that name in tree order, inactive ones included.
    Ref<GameObject> FindDeep(std::string_view name) const;
    /// The names from the top-level object down to this one, joined by "/".
    std::string Path() const;

    // --- Activity ---------------------------------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    /// The render layer, a number that the game gives meaning (such as "the UI"); copies keep it.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// The render layers that have names: "Default" 0 and "UI" 1; -1 for any other name.
    static int LayerFromName(std::string_view name);
    /// A template: never active, never drawn, never hooked.
    bool IsPrototype() const { return prototype_; }

    // --- Components -------------------------------------------------------------------------------------------------
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_default_constructible_v<T>) RememberMaker<T>();
        Attach(std::move(component));
        return added;
    }
    /// Adds a component made elsewhere, such as by its registered class name.
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The existing component of type T, or a new one.
    template <class T>
    T& GetOrAdd() {
        if (T* found = Get<T>().Get()) return *found;
        return Add<T>();
    }
    /// The first component that is a T (base classes match).
    template <class T>
    Ref<T> Get() const {
        return Ref<T>(First<T>());
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        ForEach<T>([&](T& component) { found.push_back(&component); });
        return found;
    }
    /// The same look-ups without a reference or a list, for walks that hold what they find no longer than the call:
    /// the first T or null, and each T in order. A class with a kind is found by its bit alone.
    template <class T>
    T* First() const {
        if constexpr (HasKind<T>) {
            if ((kinds_ & ComponentKindOf<T>::kKind) == 0) return nullptr;
        }
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        if constexpr (HasKind<T>) {
            if ((kinds_ & ComponentKindOf<T>::kKind) == 0) return;
        }
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) visit(*match);
        }
    }
    /// On this object, then on its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        for (const GameObject* object = this; object; object = object->parent_) {
            if (auto found = object->Get<T>()) return found;
        }
        return {};
    }
    /// On this object, then in its descendants in tree order.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Walk(inactive, [&](const GameObject& object) {
            found = object.Get<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Walk(inactive, [&](const GameObject& object) {
            for (T* component : object.GetAll<T>()) found.push_back(component);
            return true;
        });
        return found;
    }
    std::vector<Component*> Components() const;

    /// Hands `argument` to every handler of `method` on this object's components; false when none has one.
    bool SendMessage(std::string_view method, std::string_view argument = {});

    /// Takes the object and its subtree out of the scene at once; the memory lasts to the end of the frame.
    void Destroy();

    // --- Layout -----------------------------------------------------------------------------------------------------
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The rectangle's size: the distance between the anchors in the parent, plus the size delta.
    Vec2 Size() const;
    /// Changes the size delta so that the size becomes `size`, the anchors unchanged.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// The pivot's place in the parent's units, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// Degrees counter-clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    /// The rectangle in the object's own units, its pivot at the origin.
    Rect LocalRect() const;
    /// From local units to screen units and back.
    Affine LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
    /// A world position in this object's own units, its pivot at the origin: where it lies on this rectangle.
    Vec2 WorldToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    void SetWorldPosition(Vec2 position);
    /// The rectangle of the parent (or of the screen for a top-level object) in the parent's units.
    Rect ParentRect() const;
    /// The size, place and rectangle in a parent rectangle already known, as a walk down the tree knows it; the
    /// plain forms climb to the screen for it.
    Vec2 SizeIn(const Rect& parent) const;
    Vec2 LocalPositionIn(const Rect& parent) const;
    Rect LocalRectIn(const Rect& parent) const;

    /// Drawn: active, not parked at x >= 10000, not at scale 0, and so for every ancestor.
    bool Drawn() const;
    static constexpr float kParkedX = 10000;
    bool ParkedOrZero() const { return anchoredPosition_.x >= kParkedX || scale_.x == 0 || scale_.y == 0; }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    static void RememberMaker();

    template <class T>
    static constexpr bool HasKind = requires {
        { ComponentKindOf<T>::kKind } -> std::convertible_to<ComponentKinds>;
    };
    /// The component as a T when it is a live one, else null.
    template <class T>
    static T* As(Component& component) {
        if (!component.Alive()) return nullptr;
        if constexpr (HasKind<T>) {
            return (component.Kinds() & ComponentKindOf<T>::kKind) != 0 ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    /// Takes the kinds of the components on the object anew, after one has gone.
    void RecountKinds();

    void Attach(std::unique_ptr<Component> component);
    template <class Visit>
    void Walk(Inactive inactive, Visit&& visit) const {
        if (inactive == Inactive::Skip && !ActiveInHierarchy()) return;
        WalkFrom(*this, inactive, visit);
    }
    template <class Visit>
    static bool WalkFrom(const GameObject& object, Inactive inactive, Visit& visit) {
        if (!visit(object)) return false;
        for (const auto& child : object.children_) {
            if (inactive == Inactive::Skip && !child->activeSelf_) continue;
            if (!WalkFrom(*child, inactive, visit)) return false;
        }
        return true;
    }
    /// Marks the scene for a redraw when this object was or is drawn; `apply` makes the change.
    template <class Apply>
    void Change(Apply&& apply);
    void MarkChanged();

    Scene* scene_;
    int instanceId_;
    int layer_ = 0;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// The kinds of the components on the object, together.
    ComponentKinds kinds_ = 0;
    bool activeSelf_ = true;
    bool prototype_ = false;
    bool keptAcrossLoads_ = false;

    Vec2 anchorMin_{0.5F, 0.5F};
    Vec2 anchorMax_{0.5F, 0.5F};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
};

template <class T>
void GameObject::RememberMaker() {
    static const bool remembered = [] {
        ComponentTypes::RememberMaker(typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
        return true;
    }();
    (void)remembered;
}

}  // namespace engine
