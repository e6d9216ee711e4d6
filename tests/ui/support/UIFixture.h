/*
 * Sets up the interface for tests without packed content: templates come from an in-memory shelf
 * and sounds go to a recorder. The fixture binds both to the interface's static entry points,
 * shelves a UI root template, and undoes the bindings in its destructor. A test adds its own
 * templates to the shelf and then opens them through Pages().
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/support/EngineFixture.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/UISound.h"
#include "ui/tools/UITools.h"

namespace test {

/// Templates made in code, by resource path, letter case ignored.
class TemplateShelf : public PELQ::UITemplateSource {
public:
    explicit TemplateShelf(engine::Scene& scene) : scene_(scene) {}

    engine::GameObject& Make(const std::string& path, std::string name = {}) {
        // Without a name the last path segment is used. A path with no slash works too: rfind
        // gives npos, and npos + 1 wraps to 0, so the whole path is the name.
        if (name.empty()) name = path.substr(path.rfind('/') + 1);
        auto& held = templates_[base::ToLower(path)];
        // Making the same path again, in whatever letter case, destroys the earlier prototype, and
        // references to it dangle.
        held = scene_.CreatePrototype(name);
        return *held;
    }
    // An unknown path gives null and adds no entry.
    const engine::GameObject* Template(std::string_view path) override {
        const auto found = templates_.find(base::ToLower(path));
        return found == templates_.end() ? nullptr : found->second.get();
    }
    /// Only noted: a test's templates stay on the shelf.
    void Forget(std::string_view path) override { forgotten.push_back(base::ToLower(path)); }

    std::vector<std::string> forgotten;

private:
    engine::Scene& scene_;
    std::map<std::string, std::unique_ptr<engine::GameObject>> templates_;
};

// Both kinds of clip go into one list, in the order they were played.
class RecordingSound : public PELQ::UISoundPlayer {
public:
    void PlaySourceClip(std::string_view path) override { played.emplace_back(path); }
    void PlayClip(std::string_view path) override { played.emplace_back(path); }
    std::vector<std::string> played;
};

/// An engine in the stepped mode with the interface bound to it: a UI root template with its six layer roots, and
/// a shelf for the templates a test adds.
class UIFixture : public EngineFixture {
protected:
    UIFixture() : shelf(Scene()) {
        PELQ::UITools::Bind(Scene(), shelf);
        PELQ::UISound::Plug(&sound);
        MakeRoot();
    }
    // Pages go before the manager's object that hosts their layers. Sound and shelf are unplugged
    // last but still inside the body, because the members they point to are destroyed right after
    // it.
    ~UIFixture() override {
        PELQ::UIPageManager::Release();
        if (PELQ::UIManager::Exists()) PELQ::UIManager::Instance().Owner().Destroy();
        PELQ::UISound::Plug(nullptr);
        PELQ::UITools::Unbind();
    }

    void MakeRoot() {
        engine::GameObject& root = shelf.Make("ui/UIRoot", "UIRoot");
        root.SetAnchors({0, 0}, {1, 1});
        root.Add<engine::Canvas>();
        auto& manager = root.Add<PELQ::UIManager>();
        // The order has to follow UILayerEnum, since the loop uses one index for the layer's name,
        // its enum value and its slot here.
        engine::Ref<engine::GameObject>* roots[] = {&manager.rootScene,   &manager.rootMain,
                                                    &manager.rootGuider,  &manager.rootAttention,
                                                    &manager.rootNetwork, &manager.rootPlatform};
        for (int layer = 0; layer < 6; ++layer) {
            engine::GameObject& child = root.AddChild(std::string(PELQ::UIDefine::UI_LAYER_NAME[layer]));
            child.SetAnchors({0, 0}, {1, 1});
            auto& canvas = child.Add<engine::Canvas>();
            PELQ::UIManager::SetCanvasLayer(canvas, static_cast<PELQ::UILayerEnum>(layer), 0);
            *roots[layer] = engine::Ref<engine::GameObject>(child);
        }
        engine::GameObject& cache = root.AddChild("CacheLayer");
        // Being inactive, this node keeps whatever is parked under it out of the running scene.
        cache.SetActive(false);
        manager.m_cacheLayer = engine::Ref<engine::GameObject>(cache);
    }

    PELQ::UIPageManager& Pages() { return PELQ::UIPageManager::Instance(); }

    TemplateShelf shelf;
    RecordingSound sound;
};

}  // namespace test
