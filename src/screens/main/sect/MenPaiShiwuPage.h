#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

class NormalLogComponent;

/// One sect chore with its speed, and the button that takes it up; the running chore has none.
class MenPaiShiwuItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const std::string& id, std::function<void(const std::string&)> callback);

    std::string shiwuId;
    engine::Ref<engine::Text> shiwuDesc;
    engine::Ref<engine::Text> shiwuSpeed;
    engine::Ref<engine::GameObject> boxArea;
    std::function<void(const std::string&)> onClick;
};

/// The sect's chores: the player runs one at a time and its yield grows with game time; switching settles the
/// running one. A log of what the chores brought is kept for the whole login and shown again at every opening.
class MenPaiShiwuPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void OnCurrentPageTick(float deltaTime) override;

    void FreshList();
    void Choose(const std::string& id);
    /// The chore log lives for one login: the next account starts with the opening line alone.
    static void ResetForNewLogin() { cacheLog.reset(); }

    engine::Ref<engine::Grid> grid;
    engine::Ref<MenPaiShiwuItem> shiwuItem;
    engine::Ref<engine::Slider> xiuweiSlider;
    engine::Ref<NormalLogComponent> shiwuLog;
    engine::Ref<engine::GameObject> closeBtn;

    UIItemPoolCtrl<MenPaiShiwuItem> pool;
    static inline std::optional<std::string> cacheLog;

private:
    /// Adds text to the chore log and posts it to the log window.
    static void AppendLog(const std::string& text);
};

}  // namespace PELQ
