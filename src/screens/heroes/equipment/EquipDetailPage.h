#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "screens/heroes/equipment/EquipInsertGoodPos.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class EquipIntelationItem;
class GrowEquip;
class GrowFullPlayer;
class UIToggleGroupComponent;
struct DictEquipEquipModel;

/// Where a piece comes from and its story, each indented by two ideographic spaces.
class EquipOtherInfoCtrl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const DictEquipEquipModel& row);
    void FreshUI() {}

    engine::Ref<engine::Text> dropDetail;
    engine::Ref<engine::Text> story;
};

/// One owned piece and every action on it: resonance (its star-up), gems, restore, change and advance. Another
/// player's piece is shown the same way, with every action inert. The page keeps the piece's uid and its owner's id
/// and looks the piece up on every use, because each answer replaces the piece's wrapper; a piece that no longer
/// resolves closes the page.
class EquipDetailPage : public UIPage {
public:
    static constexpr std::string_view kPageKey = "EquipDetailPage";
    static constexpr int kGemTab = 0;
    static constexpr int kResonanceTab = 1;

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshUI();
    void OnToggle(int index);
    void FreshToggle();
    void CreateCostItems(const std::vector<std::string>& costs);
    void CreateEquipInsertGoods();
    void OnClickEquipGood(const std::string& goodId, int pos);
    void ClearCostItems();

    void StarUp();
    void Restore();
    void DropAllGems();
    void Exchange();
    void Advance();

    /// The owner's model, or null when it is no longer held.
    GrowFullPlayer* player() const;
    /// The piece as the model holds it now, or null once it is gone.
    std::shared_ptr<GrowEquip> growEquip() const;
    /// The suit line: each bonus of the piece's suit, green when the wearer wears enough of its pieces; "无" without
    /// a suit.
    static std::string SuitText(const GrowEquip& piece);

    engine::Ref<EquipIntelationItem> detailItemPrefab;
    engine::Ref<EquipOtherInfoCtrl> equipOtherCtrl;
    engine::Ref<engine::Text> tips;
    engine::Ref<engine::GameObject> costBtn;
    engine::Ref<engine::GameObject> exchangeBtn;
    engine::Ref<engine::GameObject> advanceBtn;
    engine::Ref<engine::GameObject> levelupBtn;
    engine::Ref<engine::GameObject> startupBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::Grid> grid;
    engine::Ref<RewardItemComponent> costItem;
    UIItemPoolCtrl<RewardItemComponent> pool;
    engine::Ref<engine::Grid> insertGrid;
    engine::Ref<EquipInsertGoodPos> equipInsertGood;
    UIItemPoolCtrl<EquipInsertGoodPos> insertPool;
    engine::Ref<engine::Text> suit_equip_info;
    std::int64_t equipUid = 0;
    std::int64_t playerUid = 0;
    engine::Ref<UIToggleGroupComponent> toggleGroup;
    int toggleIndex = 0;

private:
    /// The piece when it is the own player's; every action starts here.
    std::shared_ptr<GrowEquip> OwnPiece() const;
    RewardItemComponent& AddCostIcon(std::string_view classId, std::string_view propId, std::string_view objId, int num,
                                     std::int64_t owned);
};

}  // namespace PELQ
