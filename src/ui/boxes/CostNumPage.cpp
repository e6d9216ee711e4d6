/*
 * Adds a count field and a running total to the confirm box. The base class wires the two buttons
 * and sends a press to the virtual Answer, which here replies through onCall instead of m_del. The
 * total is worked out from the field's text on demand, so no separate count has to be kept in
 * step.
 */
#include "ui/boxes/CostNumPage.h"

#include "base/Numbers.h"
#include "engine/scene/Fields.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

void CostNumPage::Describe(engine::Fields& fields) {
    YesAndNoBox::Describe(fields);
    fields.Link("minBtn", minBtn);
    fields.Link("maxBtn", maxBtn);
    fields.Link("costProp", costProp);
    fields.Link("costVal", costVal);
    fields.Link("inputField", inputField);
}

void CostNumPage::OnCreated() {
    YesAndNoBox::OnCreated();
    WispEventListener::Get(*minBtn).onClick.Set([this](engine::GameObject&) { inputField->SetText("1"); });
    WispEventListener::Get(*maxBtn).onClick.Set([this](engine::GameObject&) { inputField->SetText("999"); });
}

void CostNumPage::InitCost(std::string_view yes, std::string_view no, std::string_view content, CostCall callBack,
                           bool isChange) {
    onCall = std::move(callBack);
    // The base callback is left empty because the overridden Answer does not read m_del.
    Init(yes, no, content, nullptr, isChange);
}

void CostNumPage::Answer(bool yes) {
    const CostCall call = onCall;
    const std::int32_t count = GetCostNum();
    const std::int64_t total = GetCostVal();
    Close();
    if (call) call(yes, count, total);
}

void CostNumPage::SetCostNum(std::string_view costPropStr, std::int32_t one2prorpCost) {
    // The price must be in place before FreshCost, which shows the new total at once instead of
    // waiting for the next tick.
    danjia = one2prorpCost;
    inputField->SetText("1");
    costProp->SetText(std::string(costPropStr));
    FreshCost();
}

std::int32_t CostNumPage::GetCostNum() const {
    const auto count = base::TryParse<std::int32_t>(inputField->Value());
    // "12" gives 12, while "abc" and "-3" give 0.
    return count && *count >= 0 ? *count : 0;
}

std::int64_t CostNumPage::GetCostVal() const {
    // Widening comes before the multiplication: 3,000,000 times 999 is 2,997,000,000, past the
    // 32-bit limit of 2,147,483,647.
    return static_cast<std::int64_t>(danjia) * GetCostNum();
}

void CostNumPage::FreshCost() {
    costVal->SetText(base::ToString(GetCostVal()));
}

void CostNumPage::OnCurrentPageTick(float deltaTime) {
    YesAndNoBox::OnCurrentPageTick(deltaTime);
    FreshCost();
}

}  // namespace PELQ
