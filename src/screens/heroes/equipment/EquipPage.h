#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class ScrollView;
}  // namespace engine

namespace PELQ {

class GrowEquip;
class GrowHero;
struct DictHeroHeroModel;

/// The free pieces that fit one slot of one hero, twenty to a screen, each with its equip button. The list holds
/// record uids and is built again whenever a page laid over it closes, so a piece changed or spent from its detail
/// page never lingers.
class EquipPage : public UIPage {
public:
    static constexpr int kEveryCountByPage = 20;

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshPage();
    void ClearItems();
    /// The slot's type name: weapon … ride, then magic_key, magic_key_left, magic_key_right.
    std::string SlotType() const;
    /// Screens of the list: (count − 1) ÷ 20, 0 for an empty list.
    static int MaxPageIndex(int count) { return count > 0 ? (count - 1) / kEveryCountByPage : 0; }

    const DictHeroHeroModel* heroModel() const;
    std::shared_ptr<GrowHero> growHero() const;

    engine::Ref<EquipIntelationItem> detailItemPrefab;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> leftCon;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightCon;
    engine::Ref<engine::GameObject> rightBtn;
    int everyCountByPage = kEveryCountByPage;
    int currentPageIndex = 0;
    int maxPageIndex = 0;
    std::string heroId;
    int equipPos = 0;
    bool magic = false;
    UIItemPoolCtrl<EquipIntelationItem> pool;
    /// The listed pieces by record uid, in the model's order.
    std::vector<std::int64_t> growEquips;

private:
    void ReadOptions();
    void BuildList();
};

}  // namespace PELQ
