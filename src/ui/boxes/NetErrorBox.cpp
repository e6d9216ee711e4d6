/*
 * Fills the network-error box and wires its one button, whose press reaches the caller through the
 * callback kept in m_del.
 */
#include "ui/boxes/NetErrorBox.h"

#include "engine/scene/Fields.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

void NetErrorBox::Describe(engine::Fields& fields) {
    UIPart::Describe(fields);
    fields.Link("m_btnText", m_btnText);
    fields.Link("m_CenterBtn", m_CenterBtn);
    fields.Link("m_Content", m_Content);
    fields.Link("titleText", titleText);
}

void NetErrorBox::Init(std::string_view btnName, std::string_view content, Void_Bool call) {
    m_Content->SetText(std::string(content));
    m_btnText->SetText(std::string(btnName));
    m_del = std::move(call);
    WispEventListener::Get(*m_CenterBtn).onClick.Set([this](engine::GameObject& go) { OnClick(go); });
}

void NetErrorBox::OnClick(engine::GameObject& /*go*/) {
    // The copy outlives m_del, which goes with the box once the owning object is destroyed; an
    // empty callback is skipped.
    const Void_Bool call = m_del;
    Owner().Destroy();
    if (call) call(true);
}

}  // namespace PELQ
