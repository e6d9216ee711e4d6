#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class GrowEquip;
class GrowGood;
class GrowHero;
class StarComponent;

/// The one cell that shows something the player owns: an equipment piece, a stack of goods or a hero. It keeps only
/// the identity and looks the item up in the model on every read, so a cell never shows a record the model dropped.
class BagItemComponent : public UIItemPool,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerClickHandler {
public:
    using CellCallBack = std::function<void(BagItemComponent& cell)>;
    static constexpr const char* kSelectedMark = "selected";

    void Describe(engine::Fields& fields) override;

    void InitEquip(std::int64_t uid);
    void InitGood(const std::string& id);
    void InitHero(const std::string& id);
    /// Shows again the item that still resolves (equipment, then good, then hero); logs "not well" when none does.
    void FreshUI();
    void ResetUIData();
    void Clear();
    void SetCallBack(CellCallBack click, CellCallBack enter, CellCallBack exit);

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    virtual void Selected();
    virtual void UnSelect();
    bool IsSelected() const;

    std::shared_ptr<GrowEquip> ge() const;
    std::shared_ptr<GrowGood> gg() const;
    std::shared_ptr<GrowHero> gh() const;

    engine::Ref<CommonModelComponent> commonModelComponent;
    engine::Ref<engine::Text> equipGongmingLev;
    engine::Ref<engine::Text> equipBaoshiCount;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> goodNum;
    engine::Ref<StarComponent> starComponent;
    engine::Ref<engine::GameObject> equipedMask;
    std::int64_t equipUid = -1;
    std::string goodId;
    std::string heroId;
    CellCallBack onClick;
    CellCallBack onEnter;
    CellCallBack onExit;

private:
    engine::GameObject* SelectedMark() const;
};

}  // namespace PELQ
