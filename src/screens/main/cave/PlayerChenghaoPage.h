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

/// One title of the list, masked while its conditions do not hold.
class PlayerChenghaoItem : public LevelListRow {
public:
    void Init(int titleId, std::function<void(LevelListRow&)> callback);
};

/// The player's titles: each activates once its conditions hold and adds its bonus for good, and one activated title
/// is worn for a second bonus.
class PlayerChenghaoPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshUI();
    void Select(LevelListRow& item);
    void ShowDetail(int titleId);
    void Activate();
    void Wear();
    static bool Activated(int titleId);

    engine::Ref<PlayerChenghaoItem> itemTemplate;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> equipBtn;
    engine::Ref<engine::GameObject> activeBtn;
    engine::Ref<engine::GameObject> notActive;
    engine::Ref<engine::Text> currentEquip;
    engine::Ref<engine::Text> jihuoAttriVal;
    engine::Ref<engine::Text> equipAttriVal;
    engine::Ref<engine::Text> conditionVal;
    engine::Ref<engine::GameObject> closeBtn;

    UIItemPoolCtrl<PlayerChenghaoItem> pool;
    int currentId = 1;
};

}  // namespace PELQ
