#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Application;

/// Owns every scene object and calls the components' hooks. Destroyed objects leave the tree at once and are freed at
/// the end of the frame, so that code that destroyed them can still read them until it returns.
///
/// Screen units: the top level spans the screen, its lower-left corner at (0, 0), as many units wide and high as the
/// reference size and the match between width and height give for the window (see `SetScreen`).
class Scene {
public:
    explicit Scene(Application& app);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Application& App() const { return app_; }

    /// A new active object at the top level.
    GameObject& Create(std::string name);
    /// A template's root: never active, drawn or hooked, owned by the caller. Copies of it are live.
    std::unique_ptr<GameObject> CreatePrototype(std::string name);
    /// Copies `source` (a live object or a template) with its subtree and components under `parent` (the top level for
    /// null), named after it with "(Clone)". References into the copied subtree follow the copy; others stay.
    /// Handlers set by code and routines are not copied.
    GameObject& Copy(const GameObject& source, GameObject* parent = nullptr);

    void Destroy(GameObject& object);
    /// Destroys after `seconds` of scaled time; 0 destroys in this frame's timed calls, also at time scale 0.
    void Destroy(GameObject& object, double seconds);

    std::vector<GameObject*> TopLevel() const;
    /// Keeps the object's top-level object, with its whole subtree, when another scene is loaded.
    void KeepAcrossLoads(GameObject& object);
    bool KeptAcrossLoads(const GameObject& object) const;
    /// Destroys every top-level object that is not kept across loads, as loading another scene does.
    void DestroyForLoad();
    /// The object at "/a/b" or "a/b" from the top level, inactive ones included.
    Ref<GameObject> Find(std::string_view path) const;
    /// The first component of type T anywhere in the scene, in tree order.
    template <class T>
    Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const auto& top : topLevel_) {
            if (auto found = top->GetInChildren<T>(inactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        for (const auto& top : topLevel_) {
            for (T* found : top->GetAllInChildren<T>(inactive)) all.push_back(found);
        }
        return all;
    }

    /// Hands a text message to the top-level object of that name, as the platform does; false when nobody takes it.
    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {});

    // --- Screen -----------------------------------------------------------------------------------------------------
    static constexpr Vec2 kReferenceSize{640, 1136};
    /// `match` 0 keeps the reference width, 1 the reference height, values between blend the two.
    void SetScreen(int pixelWidth, int pixelHeight);
    void SetMatchWidthOrHeight(float match);
    float MatchWidthOrHeight() const { return match_; }
    /// The screen in units.
    Vec2 ScreenSize() const { return screenUnits_; }
    PixelRect ScreenPixels() const { return {0, 0, pixelWidth_, pixelHeight_}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Window pixels (y down) to screen units (y up), and back.
    Vec2 PixelsToUnits(Vec2 pixels) const;
    Vec2 UnitsToPixels(Vec2 units) const;

    // --- Projection -------------------------------------------------------------------------------------------------
    // One view draws the whole scene, the game's pictures and its interface alike, so a world position is a position
    // in screen units and every view of the scene agrees on it.
    /// A world position as a screen point: window pixels from the lower-left corner, y up.
    Vec2 WorldToScreenPoint(Vec2 world) const { return world * pixelsPerUnit_; }
    /// A screen point (window pixels from the lower-left corner, y up) as a world position.
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return screen * (1.0F / pixelsPerUnit_); }

    // --- Frame ------------------------------------------------------------------------------------------------------
    void RunStarts();
    void RunFixed();
    void RunFrame();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void FreeDestroyed();

    /// Something drawn changed since the last `TakeChanged`.
    bool Changed() const { return changed_; }
    bool TakeChanged() { return std::exchange(changed_, false); }
    void MarkChanged() {
        changed_ = true;
        ++version_;
    }
    /// Grows with every change to what is drawn or hit; draw lists are cached against it.
    unsigned long long Version() const { return version_; }

    /// Runs `hook` and turns an exception that leaves it into an exception entry of the log.
    template <class Hook>
    static void Guard(const Component& component, const char* hookName, Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            LogHookException(component, hookName, error.what());
        } catch (...) {
            LogHookException(component, hookName, "unknown exception");
        }
    }

private:
    friend class GameObject;
    friend class Component;

    static void LogHookException(const Component& component, const char* hookName, const char* what);

    /// While a subtree is being built or copied, no hooks run; `EndBuilding` then runs them in tree order.
    void BeginBuilding() { ++building_; }
    void EndBuilding(GameObject& root);
    /// Brings every component of the subtree to the state that its flags ask for, running the hooks in between.
    void Refresh(GameObject& root);
    void Refresh(Component& component);
    void Kill(GameObject& object);
    void DestroyComponent(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);
    void ChildrenChanged(GameObject* parent);
    template <class Hook>
    void Each(Hook&& hook);
    struct CopyJob;
    GameObject& CopyTree(const GameObject& source, GameObject* parent, CopyJob& job);

    Application& app_;
    std::vector<std::unique_ptr<GameObject>> topLevel_;
    std::vector<std::unique_ptr<GameObject>> destroyed_;
    std::vector<std::unique_ptr<Component>> destroyedComponents_;
    std::vector<Ref<Component>> startQueue_;
    int building_ = 0;
    /// How many components the last walk over the hooks met, to make room for the next at once.
    std::size_t lastEachCount_ = 0;
    bool changed_ = true;
    unsigned long long version_ = 1;

    int pixelWidth_ = 640;
    int pixelHeight_ = 1136;
    float match_ = 0;
    Vec2 screenUnits_ = kReferenceSize;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
