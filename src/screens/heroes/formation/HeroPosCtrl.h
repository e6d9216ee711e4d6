#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/formation/DropHeroItem.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Grid;
}

namespace PELQ {

/// The six positions of the player's lineup as pooled slots, in position order ("0" to "5"). It hands each slot's
/// drop, drag, press and release to its host, the hero id in place of the slot for all but the drop.
class HeroPosCtrl : public engine::Component {
public:
    static constexpr int kSlotCount = 6;
    using SlotCall = std::function<void(DropHeroItem* target)>;
    using HeroAtCall = std::function<void(const std::string& heroId, engine::Vec2 position)>;
    using HeroCall = std::function<void(const std::string& heroId)>;

    void Describe(engine::Fields& fields) override;

    void DoOpen();
    void DoClose();
    void ClearUI();
    /// Shows the player's lineup as it stands in the model.
    void FreshUI();

    /// The slot at a position, or null before the slots are made.
    DropHeroItem* Slot(int posIndex) const;
    /// The last of the first `below` slots that holds the hero, or -1.
    int LastSlotOf(std::string_view heroId, int below = kSlotCount) const;
    /// Hides or shows the picture of each of the first `below` slots that holds the hero.
    void ShowHeroIn(std::string_view heroId, bool shown, int below = kSlotCount) const;

    engine::Ref<DropHeroItem> slotTemplate;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<DropHeroItem> pool;
    SlotCall onDrop;
    HeroAtCall onDrag;
    HeroAtCall onPointerDown;
    HeroCall onPointerUp;

protected:
    void OnCreated() override;
    /// The next pooled slot, named by its position.
    DropHeroItem& NextSlot();
    void BindSlot(DropHeroItem& slot);
    static void UnbindSlot(DropHeroItem& slot);

private:
    void OnDrop(DragAndDropComponent& element) const;
    void OnDrag(const DragAndDropComponent& element, engine::Vec2 position) const;
    void OnPointerDown(const DragAndDropComponent& element, engine::Vec2 position) const;
    void OnPointerUp(const DragAndDropComponent& element) const;
};

}  // namespace PELQ
