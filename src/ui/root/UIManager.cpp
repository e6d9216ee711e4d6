/*
 * Loads the UI root from its template on first request and serves it as a singleton held in
 * `_ins`. Loading the template creates the component, whose OnCreated claims the singleton, keeps
 * its object across scene loads and sets up canvas scaling and sorting layers; Instance relies on
 * that having happened by the time the load returns. The remaining code maps layer values to root
 * objects and sorting layer names, and keeps item pools by name, with their source copies parked
 * under `m_cacheLayer`.
 */
#include "ui/root/UIManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/util/VetraTools.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "ui/tools/UITools.h"

namespace PELQ {

UIManager& UIManager::Instance() {
    if (!_ins) {
        engine::GameObject* root = UITools::LoadUIObject(kTemplate, nullptr);
        if (!root) throw std::logic_error("the UI root template \"" + std::string(kTemplate) + "\" is missing");
        VetraTools::SetFullScreenParent(*root, nullptr);
        // `_ins` is set by OnCreated during the load above, not in this method, so an empty one
        // here means the template carries no such component.
        if (!_ins) throw std::logic_error("the UI root template has no UIManager");
    }
    return *_ins;
}

void UIManager::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("rootScene", rootScene);
    fields.Link("rootMain", rootMain);
    fields.Link("rootGuider", rootGuider);
    fields.Link("rootAttention", rootAttention);
    fields.Link("rootNetwork", rootNetwork);
    fields.Link("rootPlatform", rootPlatform);
    fields.Link("m_cacheLayer", m_cacheLayer);
}

void UIManager::OnCreated() {
    // A further instance returns before any setup, so the first one stays the singleton.
    if (_ins) return;
    _ins = engine::Ref<UIManager>(this);
    engine::Scene& scene = GetScene();
    scene.KeepAcrossLoads(Owner());
    width = static_cast<float>(scene.ScreenPixels().width);
    height = static_cast<float>(scene.ScreenPixels().height);
    scene.SetMatchWidthOrHeight(MatchFor(width, height));
    scene.App().GetPainter().SetSortingLayers(
        std::vector<std::string>(kUISortingLayers.begin(), kUISortingLayers.end()));
}

void UIManager::OnDestroyed() {
    // Only the registered instance clears the reference. After that Exists() is false and the next
    // Instance() loads a new root.
    if (_ins.Get() == this) _ins = nullptr;
}

float UIManager::MatchFor(float screenWidth, float screenHeight) {
    // 1080x1920 gives exactly 0.5625, which is not greater, so the result is 0; 1536x2048 gives
    // 0.75, so it is 1. The height is tested first, so a height of zero never divides and gives 0.
    return screenHeight > 0 && screenWidth / screenHeight > 0.5625F ? 1.0F : 0.0F;
}

engine::GameObject* UIManager::GetLayerRoot(UILayerEnum layer) const {
    switch (layer) {
        case UILayerEnum::SCENE: return rootScene.Get();
        case UILayerEnum::MAIN: return rootMain.Get();
        case UILayerEnum::GUIDER: return rootGuider.Get();
        case UILayerEnum::ATTENTION: return rootAttention.Get();
        case UILayerEnum::NETWORK: return rootNetwork.Get();
        case UILayerEnum::PLATFORM: return rootPlatform.Get();
        case UILayerEnum::COUNT: break;
    }
    // Also reached by a value outside the enumeration, since the switch has no default.
    return nullptr;
}

std::string_view UIManager::GetCanvasLayerName(UILayerEnum layer) {
    const auto index = static_cast<std::size_t>(layer);
    // The layer's value is the index, so kUISortingLayers must keep the order of UILayerEnum. A
    // value past its end yields the empty name that SetCanvasLayer tests for.
    return index < kUISortingLayers.size() ? kUISortingLayers[index] : std::string_view();
}

void UIManager::SetCanvasLayer(engine::Canvas& canvas, UILayerEnum layer, int baseOrder) {
    const std::string_view name = GetCanvasLayerName(layer);
    if (name.empty()) {
        canvas.SetOverrideSorting(false);
        return;
    }
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(std::string(name));
    canvas.SetOrder(baseOrder);
}

float UIManager::GetUIWidth() const {
    const engine::GameObject* main = rootMain.Get();
    // The parent of the MAIN root is measured as the canvas; without that root or a parent, the
    // component's own object stands in.
    const engine::GameObject* canvas = main && main->Parent() ? main->Parent() : &Owner();
    return canvas->Size().x;
}

float UIManager::GetUIHeight() const {
    const engine::GameObject* main = rootMain.Get();
    const engine::GameObject* canvas = main && main->Parent() ? main->Parent() : &Owner();
    return canvas->Size().y;
}

GameObjectPool& UIManager::GetOrNewPool(const std::string& poolName, const engine::GameObject& itemPrefab) {
    // A known name wins and `itemPrefab` is then ignored, so one name must stand for one prefab.
    if (const auto found = cacheGamePools.Find(poolName)) return *found->pool;
    engine::GameObject& source = GetScene().Copy(itemPrefab, m_cacheLayer.Get());
    source.SetActive(true);
    auto pool = std::make_unique<GameObjectPool>(source, 10, nextPoolId_++);
    pool->HideInHierarchy(*m_cacheLayer);
    // Taken before the move below empties `pool`. The move hands over ownership without relocating
    // the pool, so the reference stays valid until Release.
    GameObjectPool& made = *pool;
    cacheGamePools.Set(poolName, ItemPool{engine::Ref<engine::GameObject>(source), std::move(pool)});
    return made;
}

void UIManager::UnSpwan(GameObjectPool& pool, engine::GameObject& item) {
    pool.Unspawn(&item);
    item.SetParent(m_cacheLayer.Get());
}

void UIManager::Release() {
    for (auto& [name, entry] : cacheGamePools) {
        // The source is reached through a Ref because it may already be gone. Clearing the map
        // afterwards frees the pools, so references handed out by GetOrNewPool must not be used
        // past this call.
        entry.pool->UnspawnAllAndDestroy();
        if (engine::GameObject* source = entry.source.Get()) source->Destroy();
    }
    cacheGamePools.Clear();
}

void UIManager::AddCacheLayer(engine::GameObject* panel) {
    if (panel && m_cacheLayer) panel->SetParent(m_cacheLayer.Get());
}

}  // namespace PELQ
