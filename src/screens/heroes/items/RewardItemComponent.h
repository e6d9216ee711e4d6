#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/PointerEvent.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace engine {
class Text;
}

namespace PELQ {

/// One reward cell: an item icon with its count. A tap opens the item's detail page, whatever else the cell's owner
/// wants to happen; pressing and releasing tell the owner too.
class RewardItemComponent : public CommonModelComponent,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::PointerClickHandler {
public:
    using CellCallBack = std::function<void(RewardItemComponent& cell)>;
    static constexpr std::string_view kItemDetailPage = "ItemDetailPage";

    void Describe(engine::Fields& fields) override;

    /// Keeps the reference, then shows it by class: "player", "equip", "good" and "hero" with the count "X" + num,
    /// "skill" with no count. Any other class changes nothing on screen.
    void SetIcon(std::string_view classId, std::string_view propId, std::string_view objId, int num);
    /// Replaces all three callbacks; an empty one clears its slot.
    void SetCallBack(CellCallBack click, CellCallBack enter, CellCallBack exit);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    engine::Ref<engine::Text> numText;
    std::string classId;
    std::string propId;
    std::string objId;
    std::int32_t objNum = 0;
    CellCallBack onClick;
    CellCallBack onEnter;
    CellCallBack onExit;

private:
    void SetCount(int num);
};

}  // namespace PELQ
