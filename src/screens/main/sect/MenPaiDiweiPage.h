#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// One task that rising from the current rank asks for: done in green, or its progress in red with a button to go
/// and do it.
class MenPaiDiweiTaskItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const std::string& id, std::function<void(const std::string&)> callback);

    std::string taskId;
    engine::Ref<engine::Text> taskDesc;
    engine::Ref<engine::GameObject> boxArea;
    std::function<void(const std::string&)> onClick;
};

/// The player's rank in the sect, the prestige it asks for, the next rank and the tasks before it; promotion spends
/// the prestige of the rank left behind.
class MenPaiDiweiPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshUI();
    void Promote();

    engine::Ref<engine::Grid> grid;
    engine::Ref<MenPaiDiweiTaskItem> taskItem;
    engine::Ref<engine::Text> diwei;
    engine::Ref<engine::Text> weiwang;
    engine::Ref<engine::Text> diweiDesc;
    engine::Ref<engine::Text> nextDiwei;
    engine::Ref<engine::GameObject> tishengDiwei;
    engine::Ref<engine::GameObject> closeBtn;

    UIItemPoolCtrl<MenPaiDiweiTaskItem> pool;
};

}  // namespace PELQ
