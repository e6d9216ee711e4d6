#pragma once

#include "engine/scene/Ref.h"
#include "screens/main/cave/LevelListRow.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// One experience level of the list, masked while it lies beyond the next level.
class PlayerYueliLevItem : public LevelListRow {
public:
    void Describe(engine::Fields& fields) override;
    void Init(int level, std::function<void(LevelListRow&)> callback);

    engine::Ref<engine::Text> lv;
};

/// The experience levels: what each gives, and the step up to the next one, paid in experience points.
class PlayerYueliLevelPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshUI();
    void Select(LevelListRow& item);
    void ShowDetail(int level);
    void LevelUp();

    engine::Ref<engine::Text> lv;
    engine::Ref<engine::Text> lvName;
    engine::Ref<PlayerYueliLevItem> itemTemplate;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::Text> yueliVal;
    engine::Ref<engine::Text> attriVal;
    engine::Ref<engine::Text> rewatdVal;
    engine::Ref<engine::GameObject> hadPass;
    engine::Ref<engine::GameObject> advanceBtn;
    engine::Ref<engine::GameObject> closeBtn;

    UIItemPoolCtrl<PlayerYueliLevItem> pool;
    int currentLv = 1;
};

}  // namespace PELQ
