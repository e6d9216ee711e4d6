#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Text.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace PELQ {

/// A list item inside a scroll view: dragging on it scrolls the list, and only a press that did not drag is a tap.
class UIScroolRectItem : public UIItemPool,
                         public engine::DragHandler,
                         public engine::BeginDragHandler,
                         public engine::EndDragHandler,
                         public engine::PointerClickHandler,
                         public engine::PointerDownHandler {
public:
    void OnDrag(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    virtual void OnClick() = 0;

    bool draged = false;
};

/// A scroll item whose tap does nothing.
class UIScroolRectItemIns : public UIScroolRectItem {
public:
    void OnClick() override {}
};

/// Marks a star of a star row.
class StarPart : public UIItemPool {};

/// A row of star icons, cloned from its star template on first need.
class StarComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ClearStars();
    /// Shows exactly `starNum` stars.
    void FreshStars(int starNum);

    engine::Ref<engine::GameObject> starTrans;
    engine::Ref<engine::GameObject> starItem;
    engine::Ref<StarPart> starPart;
    UIItemPoolCtrl<StarPart> pool;

protected:
    void OnCreated() override;
};

/// One floating number of a fight: the general line, the damage number and its caption, by the kind of value.
class TextNumComponent : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    /// Fills the texts for one value change: its kind (`propID` of the export-prop table), value and whether it hit
    /// critically; damage and life-steal numbers restart the tween on `dmg`.
    void ShowExportProp(int propID, double value, bool isCrit);
    /// The value as the general line shows it: below 1 as a percentage.
    static std::string FormatValue(double value);

    engine::Ref<engine::Text> num;
    engine::Ref<engine::Text> dmg;
    engine::Ref<engine::Text> dmgDesc;
};

}  // namespace PELQ
