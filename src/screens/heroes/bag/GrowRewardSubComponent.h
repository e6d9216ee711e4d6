#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Grid;
}

namespace PELQ {

class GrowEquip;
class GrowGood;
class GrowHero;

/// A scrolling grid of owned items four to a row: it hands out bag cells from its pool, passes their taps, presses
/// and releases to the page that owns it, marks the cells the page calls selected and refreshes counts in place,
/// dropping the cells of stacks used up meanwhile.
class GrowRewardSubComponent : public engine::Component {
public:
    using CellCallBack = BagItemComponent::CellCallBack;
    static constexpr int kColumns = 4;

    void Describe(engine::Fields& fields) override;

    void DoLoad(CellCallBack click, CellCallBack enter, CellCallBack exit);
    void ClearItems();
    void AddEquipItems(const std::vector<std::shared_ptr<GrowEquip>>& list);
    void AddGooddItems(const std::vector<std::shared_ptr<GrowGood>>& list);
    void AddHeroItems(const std::vector<std::shared_ptr<GrowHero>>& list);
    BagItemComponent& AddEquipItem(const GrowEquip& equip);
    BagItemComponent& AddGooddItem(const GrowGood& good);
    BagItemComponent& AddHeroItem(const GrowHero& hero);
    void SelectedHeroItems(const std::vector<std::string>& ids);
    void SelectedGoodItems(const std::vector<std::string>& ids);
    /// The uids as decimal text; a text that is not a whole number marks nothing.
    void SelectedEquipItems(const std::vector<std::string>& ids);
    bool Contain(const BagItemComponent* cell) const;
    /// The first cell handed out since the last clear, or null.
    BagItemComponent* GetFirstBagItem() const;
    /// Rows = (count − 1) ÷ 4 + 1: one row for an empty list too.
    void ResetGrid(int count);
    /// Shows the handed-out cells again from the model; a cell whose stack is used up or whose piece is gone leaves
    /// the grid, and the grid is sized for those that stay.
    void FreshItems();
    /// Cells handed out since the last clear.
    int Count() const { return pool.Count(); }

    engine::Ref<BagItemComponent> itemTemplate;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<BagItemComponent> pool;
    CellCallBack onClick;
    CellCallBack onEnter;
    CellCallBack onExit;

private:
    BagItemComponent& NextCell();
    template <class Match>
    void MarkShown(Match match);
};

}  // namespace PELQ
