#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "resources/pool/GameObjectPool.h"
#include "ui/root/UILayer.h"

namespace PELQ {

/// The UI root: one object, loaded once from "ui/UIRoot" and kept across scene loads, with a root for each layer (pages
/// on MAIN, the guide and the fade mask on GUIDER, toasts on ATTENTION, the network mask and error box on NETWORK, the
/// notice on PLATFORM) and a parking place for pooled items.
class UIManager : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "ui/UIRoot";

    /// The root, loaded on first use. Throws std::logic_error when its template is missing.
    static UIManager& Instance();
    static bool Exists() { return static_cast<bool>(_ins); }

    void Describe(engine::Fields& fields) override;

    /// Null for COUNT.
    engine::GameObject* GetLayerRoot(UILayerEnum layer) const;
    /// The empty string for COUNT.
    static std::string_view GetCanvasLayerName(UILayerEnum layer);
    /// Puts `canvas` on the layer's sorting layer at `baseOrder`, or switches its own sorting off for COUNT.
    static void SetCanvasLayer(engine::Canvas& canvas, UILayerEnum layer, int baseOrder);
    /// The size of the root canvas, in interface units.
    float GetUIWidth() const;
    float GetUIHeight() const;
    /// Re-parents `panel` under the parking place.
    void AddCacheLayer(engine::GameObject* panel);
    /// The item pool of that name, made on first use from a parked copy of `itemPrefab` with 10 items ready.
    GameObjectPool& GetOrNewPool(const std::string& poolName, const engine::GameObject& itemPrefab);
    /// Returns the item to its pool and parks it.
    void UnSpwan(GameObjectPool& pool, engine::GameObject& item);
    /// Destroys every item pool with its items and the copy it was made from; the root stays.
    void Release();

    /// Width-or-height match of the canvas scaler for a screen: height (1) when wider than 9:16, width (0) otherwise.
    static float MatchFor(float width, float height);

    engine::Ref<engine::GameObject> rootScene;
    engine::Ref<engine::GameObject> rootMain;
    engine::Ref<engine::GameObject> rootGuider;
    engine::Ref<engine::GameObject> rootAttention;
    engine::Ref<engine::GameObject> rootNetwork;
    engine::Ref<engine::GameObject> rootPlatform;
    engine::Ref<engine::GameObject> m_cacheLayer;
    /// The screen in pixels when the root was made.
    float width = 0;
    float height = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct ItemPool {
        engine::Ref<engine::GameObject> source;
        std::unique_ptr<GameObjectPool> pool;
    };

    static inline engine::Ref<UIManager> _ins;
    base::OrderedMap<std::string, ItemPool> cacheGamePools;
    int nextPoolId_ = 1;
};

}  // namespace PELQ
