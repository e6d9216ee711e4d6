/*
 * Builds the box, toast and mask templates in code and leaves them on a TemplateShelf under their
 * resource paths. Each public builder makes a root through the shelf, adds its component, hangs
 * child nodes on it with Node, Label and Button, and stores references to them in the component's
 * fields. The boxes with a backdrop place their controls on the dialog that Backdrop returns, not
 * on the root. The two-button box and the number box share FillYesAndNo, so a change there reaches
 * both.
 */
#pragma once

#include <string>

#include "engine/scene/Fields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "tests/ui/support/Block.h"
#include "tests/ui/support/UIFixture.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/NetErrorBox.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/mask/UIMaskPanel.h"
#include "ui/toast/MulityPopMessage.h"

namespace test {

/// The box templates built in code, laid out as the real ones are: a full-screen backdrop that takes taps, a dialog
/// in the middle, buttons along its foot.
class BoxTemplates {
public:
    /// Points a link field of `component` at `node`, as a template's attribute would.
    static void LinkField(engine::Component& component, std::string_view name, engine::GameObject& node) {
        // Fields are matched by their registered name, not by C++ member access. A name that
        // matches no field changes nothing and reports nothing, so a typing slip shows up only
        // later, as an unlinked reference.
        engine::Fields fields = engine::Fields::Of(component);
        for (auto& field : fields.All()) {
            if (field.name == name) field.linkTo(field.address, node);
        }
    }

    // The shelf is kept by reference and must outlive this object.
    explicit BoxTemplates(TemplateShelf& shelf) : shelf_(shelf) {}

    // Positions are offsets in the parent with y upwards. In the 520 by 300 dialog a title at y
    // 120 sits near the top edge of 150, and a 60-high button at y -110 spans -140 to -80, just
    // inside the foot.
    static engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                    engine::Vec2 position = {}) {
        engine::GameObject& node = parent.AddChild(name);
        node.SetSize(size);
        node.SetAnchoredPosition(position);
        return node;
    }
    static engine::Ref<engine::Text> Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                           engine::Vec2 position = {}) {
        auto& text = Node(parent, name, size, position).Add<engine::Text>();
        // A caption covers the button it is a child of, so it must not be a raycast target, or it
        // would take the tap meant for the button's Block.
        text.SetRaycastTarget(false);
        return engine::Ref<engine::Text>(text);
    }
    // The Block is what makes the node hittable. No click handler is attached here; that is left
    // to the code that opens the box.
    static engine::Ref<engine::GameObject> Button(engine::GameObject& parent, const std::string& name,
                                                  engine::Vec2 position) {
        engine::GameObject& button = Node(parent, name, {200, 60}, position);
        button.Add<Block>();
        return engine::Ref<engine::GameObject>(button);
    }
    // Root and backdrop stretch with their parent through anchors 0 to 1, while the dialog keeps
    // its fixed size. The dialog is returned so that callers can hang their controls on it.
    static engine::GameObject& Backdrop(engine::GameObject& root) {
        root.SetAnchors({0, 0}, {1, 1});
        engine::GameObject& backdrop = root.AddChild("backdrop");
        backdrop.SetAnchors({0, 0}, {1, 1});
        backdrop.Add<Block>();
        engine::GameObject& dialog = Node(root, "bk", {520, 300});
        dialog.Add<Block>();
        return dialog;
    }

    void YesAndNo() {
        engine::GameObject& root = shelf_.Make("UI/Pages/UIBox/YesAndNoBox", "YesAndNoBox");
        FillYesAndNo(root, root.Add<PELQ::YesAndNoBox>());
    }
    // Extends the two-button layout with a number field and its two limit buttons in one row at y
    // 0. The left button spans x -300 to -100 and the field -60 to 60, so a tap at the centre of
    // one never lands on the other.
    void CostNum() {
        engine::GameObject& root = shelf_.Make("UI/Pages/CostNumPage", "CostNumPage");
        auto& box = root.Add<PELQ::CostNumPage>();
        engine::GameObject& dialog = FillYesAndNo(root, box);
        box.minBtn = Button(dialog, "minBtn", {-200, 0});
        box.maxBtn = Button(dialog, "maxBtn", {200, 0});
        box.costProp = Label(dialog, "costProp", {200, 30}, {0, 60});
        box.costVal = Label(dialog, "costVal", {200, 30}, {0, 30});
        engine::GameObject& field = Node(dialog, "inputField", {120, 40});
        field.Add<Block>();
        const auto text = Label(field, "textComponent", {120, 40});
        auto& input = field.Add<engine::InputField>();
        input.SetFilter(engine::InputField::Filter::Integer);
        // The input field gets its text by field name, and the link takes the text's node rather
        // than the Text component itself.
        LinkField(input, "textComponent", text->Owner());
        box.inputField = engine::Ref<engine::InputField>(input);
    }
    void OneButton() {
        engine::GameObject& root = shelf_.Make("UI/Pages/UIBox/OneButtonBox", "OneButtonBox");
        auto& box = root.Add<PELQ::OneButtonBox>();
        Cover(box);
        engine::GameObject& dialog = Backdrop(root);
        // This box also keeps a reference to its dialog, which the other boxes built here do not.
        box.bk = engine::Ref<engine::GameObject>(dialog);
        box.titleText = Label(dialog, "titleText", {400, 30}, {0, 120});
        box.m_Content = Label(dialog, "m_Content", {440, 100}, {0, 20});
        box.m_CenterBtn = Button(dialog, "m_CenterBtn", {0, -110});
        box.m_btnText = Label(*box.m_CenterBtn, "m_btnText", {200, 60});
    }
    // The buttons stand 170 apart but are 200 wide, so neighbours share a 30-unit strip: the first
    // spans x -270 to -70, the second -100 to 100. Their centres lie outside that strip, so a tap
    // at a button's centre is unambiguous.
    void Three() {
        engine::GameObject& root = shelf_.Make("UI/Pages/UIBox/ThreeBox", "ThreeBox");
        auto& box = root.Add<PELQ::ThreeBox>();
        Cover(box);
        engine::GameObject& dialog = Backdrop(root);
        box.m_Content = Label(dialog, "m_Content", {440, 100}, {0, 20});
        box.m_1Btn = Button(dialog, "m_1Btn", {-170, -110});
        box.m_2Btn = Button(dialog, "m_2Btn", {0, -110});
        box.m_3Btn = Button(dialog, "m_3Btn", {170, -110});
        box.m_1Lb = Label(*box.m_1Btn, "m_1Lb", {100, 60});
        box.m_2Lb = Label(*box.m_2Btn, "m_2Lb", {100, 60});
        box.m_3Lb = Label(*box.m_3Btn, "m_3Lb", {100, 60});
    }
    // Has no backdrop: the root itself is the 520 by 300 dialog and carries the Block. Cover is
    // not called either, so page type and memory setting stay as the component has them.
    void NetError() {
        engine::GameObject& root = shelf_.Make("ui/pages/uibox/NetErrorBox", "NetErrorBox");
        root.SetSize({520, 300});
        auto& box = root.Add<PELQ::NetErrorBox>();
        root.Add<Block>();
        box.titleText = Label(root, "titleText", {400, 30}, {0, 120});
        box.m_Content = Label(root, "m_Content", {440, 100}, {0, 20});
        box.m_CenterBtn = Button(root, "m_CenterBtn", {0, -110});
        box.m_btnText = Label(*box.m_CenterBtn, "m_btnText", {200, 60});
    }
    void NetMask() {
        engine::GameObject& root = shelf_.Make("ui/pages/uibox/NetMask", "NetMask");
        root.Add<Block>();
    }
    void Toasts() {
        engine::GameObject& root = shelf_.Make("ui/pages/uibox/MulityPopMessage", "MulityPopMessage");
        root.SetSize({640, 600});
        auto& list = root.Add<PELQ::MulityPopMessage>();
        engine::GameObject& grid = Node(root, "grid", {600, 500});
        auto& layout = grid.Add<engine::Grid>();
        // With 48-high cells and gaps of 8, nine rows take 9 * 48 + 8 * 8 = 496 of the grid's 500
        // units. The width of 600 has room for one 560-wide column only.
        layout.SetCellSize({560, 48});
        layout.SetSpacing({0, 8});
        list.grid = engine::Ref<engine::Grid>(layout);
        // The item has the size of a grid cell, and its only text is the label, which is where a
        // toast's words are read back from.
        engine::GameObject& item = Node(root, "prefab", {560, 48});
        Label(item, "label", {560, 48});
        list.prefab = engine::Ref<engine::GameObject>(item);
        engine::GameObject& tip = Node(root, "tip", {640, 42}, {0, 250});
        // The pivot at the left edge makes the line's x the place where its text starts, whatever
        // the text's length. That is why the node can have a width of 0.
        Label(tip, "line", {0, 42}).Get()->Owner().SetPivot({0, 0.5F});
        list.tip = engine::Ref<engine::GameObject>(tip);
    }
    void Mask() {
        engine::GameObject& root = shelf_.Make("ui/component/UIMaskPanel", "UIMaskPanel");
        root.SetSize({640, 1136});
        auto& panel = root.Add<PELQ::UIMaskPanel>();
        engine::GameObject& mask = root.AddChild("m_mask");
        mask.SetAnchors({0, 0}, {1, 1});
        // The black quad and the CanvasGroup sit on the same node, and the panel is handed the
        // group, not the node.
        mask.Add<Block>().SetColor({0, 0, 0, 1});
        panel.m_mask = engine::Ref<engine::CanvasGroup>(mask.Add<engine::CanvasGroup>());
    }
    // The order is free, since each builder writes to a path of its own.
    void All() {
        YesAndNo();
        CostNum();
        OneButton();
        Three();
        NetError();
        NetMask();
        Toasts();
        Mask();
    }

private:
    // Sets the opposite of MakeProbePage's defaults: a covering page that is not kept in memory.
    static void Cover(PELQ::UIPage& page) {
        page.SetPageType(PELQ::UIPage::PageTypeEnum::COVER_SCREEN);
        page.SetAlwaysInMemery(false);
    }
    // Takes the base box type so that CostNum can pass its derived page. The dialog is returned
    // for the controls that page adds.
    static engine::GameObject& FillYesAndNo(engine::GameObject& root, PELQ::YesAndNoBox& box) {
        Cover(box);
        engine::GameObject& dialog = Backdrop(root);
        box.m_TitleLb = Label(dialog, "m_TitleLb", {400, 30}, {0, 120});
        box.m_TextTipObj = engine::Ref<engine::GameObject>(Node(dialog, "m_TextTipObj", {10, 10}));
        // The tip object starts hidden, so it appears only if something activates it.
        box.m_TextTipObj->SetActive(false);
        box.m_close = Button(dialog, "m_close", {230, 120});
        box.m_Content = Label(dialog, "m_Content", {440, 100}, {0, 20});
        box.m_LeftBtn = Button(dialog, "m_LeftBtn", {-120, -110});
        box.m_RightBtn = Button(dialog, "m_RightBtn", {120, -110});
        box.m_LeftLb = Label(*box.m_LeftBtn, "m_LeftLb", {200, 60});
        box.m_RightLb = Label(*box.m_RightBtn, "m_RightLb", {200, 60});
        return dialog;
    }

    TemplateShelf& shelf_;
};

}  // namespace test
