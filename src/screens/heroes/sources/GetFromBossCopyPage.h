#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "screens/main/chapter/ChapterBossCopyItem.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
}  // namespace engine

namespace PELQ {

/// The boss copies that give an item: one row for each unlocked normal chapter whose drop text names the item, as
/// the options "classId", "propId" and "objId" name it, from which the player sweeps the boss.
class GetFromBossCopyPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;
    /// A fight or a box over the page spent sweeps: every row shows its count again.
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    engine::Ref<ChapterBossCopyItem> copyItem;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<ChapterBossCopyItem> pool;
    std::string classId;
    std::string propId;
    std::string objId;

private:
    void ShowCopies();
    void ClearRows();
};

}  // namespace PELQ
