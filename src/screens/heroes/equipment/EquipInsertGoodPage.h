#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "screens/heroes/equipment/EquipInsertGoodItem.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Grid;
}

namespace PELQ {

/// The gems the player holds, best first, for one socket of an own piece. Choosing one sets it into the socket and
/// gives the gem that was there back to the bag, in one request; the page closes once the answer is in.
class EquipInsertGoodPage : public UIPage {
public:
    static constexpr std::string_view kPageKey = "EquipInsertGoodPage";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    void OnClickEquipGood(const std::string& goodId);

    engine::Ref<EquipInsertGoodItem> component;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> closeBtn;
    int goodPos = 0;
    std::int64_t equipUid = -1;
    UIItemPoolCtrl<EquipInsertGoodItem> pool;
};

}  // namespace PELQ
