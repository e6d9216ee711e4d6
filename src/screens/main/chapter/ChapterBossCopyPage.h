#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "screens/main/chapter/ChapterBossCopyItem.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
}  // namespace engine

namespace PELQ {

/// The boss copies of one scene's passed chapters, to sweep for 灵石, one row a frame.
class ChapterBossCopyPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    engine::Ref<ChapterBossCopyItem> copyItem;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<ChapterBossCopyItem> pool;
    std::string sceneId;
    engine::RoutineHandle rows;
};

}  // namespace PELQ
