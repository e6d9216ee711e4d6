/*
 * Fills the confirm, one-button and three-choice boxes and turns a press into one answer. Each
 * Init sets the texts, stores the callback and wires the buttons through Wire. A press then takes
 * the same path in all three: copy the callback, close the page, call the copy if it holds
 * anything. That order lets an answer open another page after this box has been told to close.
 */
#include "ui/boxes/YesAndNoBox.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

namespace {

// The button must be linked, as it is dereferenced without a check. The handlers passed in capture
// their box by raw pointer, so they must not run once the box is gone.
void Wire(const engine::Ref<engine::GameObject>& button, std::function<void(engine::GameObject&)> handler) {
    WispEventListener::Get(*button).onClick.Set(std::move(handler));
}

}  // namespace

// --- YesAndNoBox ----------------------------------------------------------------------------------------------------

void YesAndNoBox::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("m_LeftLb", m_LeftLb);
    fields.Link("m_RightLb", m_RightLb);
    fields.Link("m_LeftBtn", m_LeftBtn);
    fields.Link("m_RightBtn", m_RightBtn);
    fields.Link("m_close", m_close);
    fields.Link("m_Content", m_Content);
    fields.Link("m_TitleLb", m_TitleLb);
    fields.Link("m_TextTipObj", m_TextTipObj);
}

// Hides m_close, which leaves the two answer buttons as the box's own ways out.
void YesAndNoBox::BaseInit() {
    m_close->SetActive(false);
    m_LeftBtn->SetActive(true);
    m_RightBtn->SetActive(true);
}

void YesAndNoBox::Init(std::string_view yes, std::string_view no, std::string_view content, Void_Bool call,
                       bool change) {
    BaseInit();
    // Only the side changes, not the answer: with `change` set, the right button shows the yes
    // text and runs YesClick. Labels and handlers must be picked by the same flag, or a button
    // would answer the opposite of its text.
    engine::Text& yesLabel = change ? *m_RightLb : *m_LeftLb;
    engine::Text& noLabel = change ? *m_LeftLb : *m_RightLb;
    yesLabel.SetText(std::string(yes));
    noLabel.SetText(std::string(no));
    Wire(change ? m_RightBtn : m_LeftBtn, [this](engine::GameObject& go) { YesClick(go); });
    Wire(change ? m_LeftBtn : m_RightBtn, [this](engine::GameObject& go) { NoClick(go); });
    m_del = std::move(call);
    m_Content->SetText(std::string(content));
}

void YesAndNoBox::Init(std::string_view yes, std::string_view no, std::string_view title, std::string_view content,
                       Void_Bool call, bool change) {
    BaseInit();
    // Five arguments select the untitled overload, which leaves the title and the tip alone, so
    // both are set afterwards.
    Init(yes, no, content, std::move(call), change);
    m_TitleLb->SetText(std::string(title));
    m_TextTipObj->SetActive(true);
}

void YesAndNoBox::YesClick(engine::GameObject& /*go*/) {
    // Goes through the virtual Answer so that a derived box such as CostNumPage can reply with
    // more than a bool.
    Answer(true);
}

void YesAndNoBox::NoClick(engine::GameObject& /*go*/) {
    Answer(false);
}

void YesAndNoBox::Answer(bool yes) {
    // Closing may destroy the box; the answer goes out from a copy.
    const Void_Bool call = m_del;
    Close();
    if (call) call(yes);
}

// --- OneButtonBox ---------------------------------------------------------------------------------------------------

void OneButtonBox::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("m_btnText", m_btnText);
    fields.Link("m_CenterBtn", m_CenterBtn);
    fields.Link("m_Content", m_Content);
    fields.Link("titleText", titleText);
    fields.Link("bk", bk);
}

void OneButtonBox::Init(std::string_view btnName, std::string_view content, Void_Bool call) {
    m_Content->SetText(std::string(content));
    m_btnText->SetText(std::string(btnName));
    m_del = std::move(call);
    // Measured after the text is set, since the height depends on it. Up to 200, bk keeps its
    // height; 350 makes it 450, and from 1000 on it gets 1100.
    const float preferred = m_Content->PreferredHeight();
    if (preferred > kTallContent) bk->SetHeight(std::min(preferred + 100, kTallestBox));
    m_Content->Owner().SetHeight(preferred);
    Wire(m_CenterBtn, [this](engine::GameObject& go) { OnClick(go); });
}

void OneButtonBox::OnClick(engine::GameObject& /*go*/) {
    const Void_Bool call = m_del;
    Close();
    if (call) call(true);
}

// --- ThreeBox -------------------------------------------------------------------------------------------------------

void ThreeBox::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("m_1Lb", m_1Lb);
    fields.Link("m_2Lb", m_2Lb);
    fields.Link("m_3Lb", m_3Lb);
    fields.Link("m_1Btn", m_1Btn);
    fields.Link("m_2Btn", m_2Btn);
    fields.Link("m_3Btn", m_3Btn);
    fields.Link("m_Content", m_Content);
}

void ThreeBox::Init(std::string_view one, std::string_view two, std::string_view three, std::string_view content,
                    Void_Int callBack) {
    m_callBack = std::move(callBack);
    m_1Lb->SetText(std::string(one));
    m_2Lb->SetText(std::string(two));
    m_3Lb->SetText(std::string(three));
    m_Content->SetText(std::string(content));
    // The answers count from zero, so m_3Btn gives 2.
    Wire(m_1Btn, [this](engine::GameObject&) { Call(0); });
    Wire(m_2Btn, [this](engine::GameObject&) { Call(1); });
    Wire(m_3Btn, [this](engine::GameObject&) { Call(2); });
}

void ThreeBox::Call(int i) {
    const Void_Int call = m_callBack;
    Close();
    if (call) call(i);
}

}  // namespace PELQ
