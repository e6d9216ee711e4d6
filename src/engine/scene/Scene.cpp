/*
 * Runs the life of objects and components, from creation through hooks to freeing, and converts
 * between pixels and layout units. Refresh compares a component's created_ and live_ flags with
 * its present activity, calls the hooks that close the gap and queues OnStart for RunStarts.
 * Destroying marks things dead and runs their last hooks at once, but the memory waits in two
 * lists until FreeDestroyed, which lets walks hold plain pointers while hooks change the tree.
 * While building_ is above zero, Refresh and ChildrenChanged do nothing; the outermost EndBuilding
 * then refreshes its root.
 */
#include "engine/scene/Scene.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/frame/Application.h"
#include "engine/frame/TimedCalls.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

namespace {

// Parents come before their children, so hooks run from the top down. References are kept because
// an early hook may destroy a component further down the list.
void CollectComponents(GameObject& object, std::vector<Ref<Component>>& into) {
    for (Component* component : object.Components()) into.emplace_back(component);
    for (GameObject* child : object.Children()) CollectComponents(*child, into);
}

void CollectObjects(GameObject& object, std::vector<GameObject*>& into) {
    into.push_back(&object);
    for (GameObject* child : object.Children()) CollectObjects(*child, into);
}

}  // namespace

Scene::Scene(Application& app) : app_(app) {}

Scene::~Scene() {
    // Never lowered again: component destructors that change the tree now cause no hooks through
    // Refresh or ChildrenChanged.
    ++building_;
    topLevel_.clear();
    destroyed_.clear();
    destroyedComponents_.clear();
}

GameObject& Scene::Create(std::string name) {
    topLevel_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    MarkChanged();
    return *topLevel_.back();
}

// The caller owns the result. It is not in topLevel_, so neither Find nor the frame walks reach
// it, and children added to it inherit the flag.
std::unique_ptr<GameObject> Scene::CreatePrototype(std::string name) {
    auto prototype = std::make_unique<GameObject>(*this, std::move(name));
    prototype->prototype_ = true;
    return prototype;
}

void Scene::KeepAcrossLoads(GameObject& object) {
    GameObject* top = &object;
    while (top->parent_) top = top->parent_;
    // The mark sits on the top-level object, since a load keeps or drops whole trees. An object
    // moved later under another top-level object follows that one's mark.
    top->keptAcrossLoads_ = true;
}

bool Scene::KeptAcrossLoads(const GameObject& object) const {
    const GameObject* top = &object;
    while (top->parent_) top = top->parent_;
    return top->keptAcrossLoads_;
}

void Scene::DestroyForLoad() {
    // TopLevel returns a copy, which is needed because Destroy erases from topLevel_. An object
    // already destroyed by an earlier one's hook is passed over inside Destroy.
    for (GameObject* top : TopLevel()) {
        if (!top->keptAcrossLoads_) top->Destroy();
    }
}

void Scene::LogHookException(const Component& component, const char* hookName, const char* what) {
    base::LogException(
        what, fmt::format("{} of {} on {}", hookName, ComponentTypes::NameOf(component), component.Owner().Path()));
}

void Scene::EndBuilding(GameObject& root) {
    // Stretches of building may nest; only the outermost end reaches 0. Objects built in an inner
    // stretch get their hooks here only if they lie under this root.
    if (--building_ == 0) Refresh(root);
}

void Scene::Refresh(GameObject& root) {
    if (building_ > 0) return;
    std::vector<Ref<Component>> components;
    CollectComponents(root, components);
    for (const auto& component : components) {
        // A hook earlier in the list may have destroyed this component. Components added by a hook
        // are not in the list, but Attach refreshes them itself.
        if (component) Refresh(*component);
    }
}

void Scene::Refresh(Component& component) {
    if (building_ > 0 || !component.Alive()) return;
    GameObject& owner = *component.owner_;
    // OnCreated runs once, the first time the owner is active, whatever the component's enabled
    // flag. The flag is set before the call, so a nested Refresh from inside the hook does not run
    // it again.
    if (!component.created_ && owner.ActiveInHierarchy()) {
        component.created_ = true;
        Guard(component, "OnCreated", [&] { component.OnCreated(); });
    }
    // Worked out after OnCreated, because that hook may have switched the component or its object
    // off.
    const bool wanted = component.ActiveAndEnabled() && component.created_;
    if (wanted && !component.live_) {
        component.live_ = true;
        Guard(component, "OnEnabled", [&] { component.OnEnabled(); });
        // Enabling, disabling and enabling again before the first start leaves one entry in the
        // queue, thanks to startQueued_.
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.emplace_back(&component);
        }
    } else if (!wanted && component.live_) {
        component.live_ = false;
        Guard(component, "OnDisabled", [&] { component.OnDisabled(); });
        // Routines end with the object's activity, not with the component's enabled flag.
        if (component.Alive() && !owner.ActiveInHierarchy()) component.StopRoutines();
    }
}

// For an object without a parent this is topLevel_, even if the object is not in it, as with a
// template's root or a destroyed object. Detach then throws and SiblingIndex gives -1.
std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : topLevel_;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != &object) continue;
        // Ownership is taken out before the erase, which would otherwise free the object. The
        // iterator is invalid afterwards, so the function returns at once.
        std::unique_ptr<GameObject> owned = std::move(*it);
        siblings.erase(it);
        return owned;
    }
    throw std::logic_error("object " + object.Path() + " is not in the scene");
}

void Scene::ChildrenChanged(GameObject* parent) {
    if (!parent || building_ > 0 || !parent->Alive() || parent->prototype_) return;
    for (Component* component : parent->Components()) {
        // The list is a snapshot, so an earlier component's hook may have destroyed this one.
        Ref<Component> alive(component);
        if (alive && component->live_) Guard(*component, "OnChildrenChanged", [&] { component->OnChildrenChanged(); });
    }
}

void Scene::Destroy(GameObject& object) {
    if (!object.Alive()) return;
    // A template's root lives in the unique_ptr its creator holds, so there is no list to take it
    // from. Objects below the root can be destroyed as usual.
    if (object.prototype_ && !object.parent_) throw std::logic_error("a template's root is owned by its holder");
    GameObject* parent = object.parent_;
    // Asked before the kill, since a dead object never counts as drawn.
    const bool drawn = object.Drawn();
    destroyed_.push_back(Detach(object));
    // Cleared only after Detach, which needs it to find the siblings. From here on, Path inside
    // the last hooks starts at the destroyed object.
    object.parent_ = nullptr;
    Kill(object);
    if (drawn) MarkChanged();
    // Comes last, so the parent's components see a list without the child, after the child's own
    // hooks have run.
    ChildrenChanged(parent);
}

// Works in passes over the whole subtree: collect, mark dead, disable, then destroy. Every
// OnDisabled thus runs before the first OnDestroyed, and a hook sees the entire subtree as gone.
// Collecting must come first, because the Alive test would find nothing after the marking.
void Scene::Kill(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectObjects(root, objects);
    std::vector<Component*> components;
    for (GameObject* object : objects) {
        for (const auto& component : object->components_) {
            if (component->Alive()) components.push_back(component.get());
        }
    }
    // Refs test false from here on; the hooks still run on the memory, which lasts to the end of the frame.
    for (GameObject* object : objects) object->MarkDead();
    for (Component* component : components) component->MarkDead();
    for (Component* component : components) {
        component->StopRoutines();
        component->CancelInvokes();
        if (component->live_) {
            component->live_ = false;
            Guard(*component, "OnDisabled", [&] { component->OnDisabled(); });
        }
    }
    for (Component* component : components) {
        // Paired with OnCreated: a component whose object was never active gets neither hook.
        if (component->created_) Guard(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
    }
}

void Scene::Destroy(GameObject& object, double seconds) {
    if (!object.Alive()) return;
    Ref<GameObject> target(object);
    // The call holds a weak reference, so if the object is destroyed earlier by other means,
    // nothing happens when the time comes.
    app_.GetTimedCalls().Add(seconds, object.LifeOf(), object.Path(), [this, target] {
        if (target) Destroy(*target);
    });
}

void Scene::DestroyComponent(Component& component) {
    if (!component.Alive()) return;
    GameObject& owner = *component.owner_;
    component.MarkDead();
    component.StopRoutines();
    component.CancelInvokes();
    if (component.live_) {
        component.live_ = false;
        Guard(component, "OnDisabled", [&] { component.OnDisabled(); });
    }
    if (component.created_) Guard(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    // Searched for only after the hooks, which may have added or removed components and so moved
    // this one.
    for (auto it = owner.components_.begin(); it != owner.components_.end(); ++it) {
        if (it->get() != &component) continue;
        // Kept and not freed, because the component may be destroying itself from one of its own
        // methods, which still has to return.
        destroyedComponents_.push_back(std::move(*it));
        owner.components_.erase(it);
        break;
    }
    // Must follow the erase, or the departed component's bits would be counted again.
    owner.RecountKinds();
    if (owner.Drawn()) MarkChanged();
}

std::vector<GameObject*> Scene::TopLevel() const {
    std::vector<GameObject*> all;
    for (const auto& object : topLevel_) all.push_back(object.get());
    return all;
}

Ref<GameObject> Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& object : topLevel_) {
        if (object->Name() != first) continue;
        if (slash == std::string_view::npos) return Ref<GameObject>(object.get());
        // Unlike the steps below the top level, a miss goes on to the next top-level object of the
        // same name. For "/Hall/Door" the first name is "Hall" and the rest is "Door".
        if (auto found = object->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Scene::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    for (GameObject* object : TopLevel()) {
        // The first living object of that name decides the result, even when it has no handler and
        // a later namesake does.
        if (object->Name() == objectName && object->Alive()) return object->SendMessage(method, argument);
    }
    return false;
}

template <class Hook>
void Scene::Each(Hook&& hook) {
    // Plain pointers do: a component that a hook destroys keeps its memory to the end of the frame, and tests as gone.
    std::vector<Component*> components;
    // The last count serves as a guess at the size, which saves regrowing the list on each pass.
    components.reserve(lastEachCount_);
    for (const auto& object : topLevel_) {
        // WalkFrom tests the active flag of children but not of the object it starts from, so that
        // is done here.
        if (!object->activeSelf_) continue;
        auto collect = [&](const GameObject& visited) {
            for (const auto& component : visited.components_) {
                if (component->live_ && component->Alive()) components.push_back(component.get());
            }
            return true;
        };
        GameObject::WalkFrom(*object, Inactive::Skip, collect);
    }
    lastEachCount_ = components.size();
    for (Component* component : components) {
        // Tested again because an earlier hook in this pass may have disabled or destroyed the
        // component. One that becomes live during the pass waits for the next.
        if (component->Alive() && component->live_) hook(*component);
    }
}

void Scene::RunStarts() {
    std::vector<Ref<Component>> waiting;
    // OnStart may enable more components and so lengthen the queue, hence the index and the copied
    // reference: growth would invalidate iterators and references into the vector. If the queue is
    // A, B with B disabled, and A's OnStart enables C, then C starts in this same call and only B
    // is left waiting.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        const Ref<Component> component = startQueue_[i];
        if (!component || component->started_) continue;
        if (!component->live_) {
            // startQueued_ stays true, so Refresh does not queue the component a second time when
            // it becomes live again.
            waiting.push_back(component);
            continue;
        }
        component->started_ = true;
        component->startQueued_ = false;
        Guard(*component, "OnStart", [&] { component->OnStart(); });
    }
    startQueue_ = std::move(waiting);
}

void Scene::RunFixed() {
    Each([](Component& component) { Guard(component, "OnFixed", [&] { component.OnFixed(); }); });
}

void Scene::RunFrame() {
    Each([](Component& component) { Guard(component, "OnFrame", [&] { component.OnFrame(); }); });
}

void Scene::BroadcastPause(bool paused) {
    Each([&](Component& component) { Guard(component, "OnPause", [&] { component.OnPause(paused); }); });
}

void Scene::BroadcastFocus(bool focused) {
    Each([&](Component& component) { Guard(component, "OnFocus", [&] { component.OnFocus(focused); }); });
}

void Scene::BroadcastQuit() {
    Each([](Component& component) { Guard(component, "OnQuit", [&] { component.OnQuit(); }); });
}

void Scene::FreeDestroyed() {
    // Freeing may destroy objects owned by the freed ones' components: free until nothing is left.
    while (!destroyed_.empty() || !destroyedComponents_.empty()) {
        // Moved into locals so that destructors calling Destroy add to the member lists and not to
        // the ones being freed. Locals go in reverse order, so separately destroyed components are
        // freed before the objects of the same pass.
        auto objects = std::move(destroyed_);
        auto components = std::move(destroyedComponents_);
        // A moved-from vector is only promised to be valid, not empty; the clear settles it.
        destroyed_.clear();
        destroyedComponents_.clear();
    }
}

void Scene::SetScreen(int pixelWidth, int pixelHeight) {
    // At least 1, because the logarithm of 0 would be minus infinity.
    pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
    pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
    const double byWidth = std::log(pixelWidth_ / static_cast<double>(kReferenceSize.x));
    const double byHeight = std::log(pixelHeight_ / static_cast<double>(kReferenceSize.y));
    // Blends the two ratios on a logarithmic scale, so that doubling and halving cancel out. With
    // a width ratio of 2 and a height ratio of 0.5, match 0 gives 2, match 1 gives 0.5 and match
    // 0.5 gives 1.
    pixelsPerUnit_ = static_cast<float>(std::exp(byWidth + (byHeight - byWidth) * match_));
    screenUnits_ = {static_cast<float>(pixelWidth_ / pixelsPerUnit_),
                    static_cast<float>(pixelHeight_ / pixelsPerUnit_)};
    MarkChanged();
}

void Scene::SetMatchWidthOrHeight(float match) {
    match_ = match < 0 ? 0 : (match > 1 ? 1 : match);
    SetScreen(pixelWidth_, pixelHeight_);
}

Vec2 Scene::PixelsToUnits(Vec2 pixels) const {
    // Pixels count down from the top and units up from the bottom, so y is flipped: at height 1000
    // and 2 pixels per unit, pixel y 200 is unit y 400, and UnitsToPixels turns 400 back into 200.
    return {pixels.x / pixelsPerUnit_, (static_cast<float>(pixelHeight_) - pixels.y) / pixelsPerUnit_};
}

Vec2 Scene::UnitsToPixels(Vec2 units) const {
    return {units.x * pixelsPerUnit_, static_cast<float>(pixelHeight_) - units.y * pixelsPerUnit_};
}

}  // namespace engine
