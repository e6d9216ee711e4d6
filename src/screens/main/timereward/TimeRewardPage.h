#pragma once

#include "engine/scene/Ref.h"
#include "model/UpdateData.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// One reward line of the time reward page.
class TimeRewardItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    engine::Ref<engine::Text> info;
};

/// What the time away earned: the number of idle fights credited and one line per reward, shown once the rewards
/// are synchronised. Opening it again replaces its lines.
class TimeRewardPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoDestroy() override { UIPage::DoDestroy(); }

    void ShowRewards(const UpdateData& update, int battleCount);
    void Refresh();

    engine::Ref<engine::Grid> grid;
    engine::Ref<TimeRewardItem> battleInfoItem;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> costAllRubish;
    engine::Ref<engine::Text> count;

    UIItemPoolCtrl<TimeRewardItem> pool;
    UpdateData copyUpdateData;
    int battleNum = 0;
};

}  // namespace PELQ
