#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Geometry.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

class GrowHero;
class StarComponent;
struct DictHeroHeroModel;

/// One hero of a hero strip: the hero's icon with its stars and red dot, or, for a hero the player does not own,
/// the fragments gathered toward summoning it. The formation page also shows what is left of the hero's life.
/// Drags go to the strip's scroll view first, so the strip scrolls under a finger that started on a cell.
class SelectHeroItem : public CommonModelComponent,
                       public engine::PointerClickHandler,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    using CellCall = std::function<void(SelectHeroItem& cell)>;
    using CellAtCall = std::function<void(SelectHeroItem& cell, engine::Vec2 position)>;
    static constexpr const char* kSelectMark = "select";
    static constexpr const char* kCanSummon = "可召唤";

    void Describe(engine::Fields& fields) override;

    void Init(std::int64_t pid, const DictHeroHeroModel& hero);
    void Fresh();
    void ClearUI();
    void SelectItem();
    void UnSelectItem();
    void HideHpPart();
    void ShowHpPart();
    /// The player's wrapper of the hero shown; null when that player does not own it.
    std::shared_ptr<GrowHero> growHero() const;

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    engine::Ref<engine::GameObject> notHadItem;
    engine::Ref<engine::Text> notHadText;
    engine::Ref<StarComponent> starComponent;
    engine::Ref<engine::GameObject> redTip;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> hpRemained;
    std::int64_t currentPid = 0;
    const DictHeroHeroModel* model = nullptr;
    CellCall onClick;
    CellAtCall onDrag;
    CellAtCall onPointerDown;
    CellCall onPointerUp;

private:
    template <class Handler>
    void PassToScrollView(engine::PointerEvent& event, void (Handler::*handle)(engine::PointerEvent&));
};

}  // namespace PELQ
