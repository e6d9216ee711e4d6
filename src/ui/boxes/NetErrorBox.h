#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Text.h"
#include "ui/base/UIPart.h"
#include "ui/boxes/YesAndNoBox.h"

namespace PELQ {

/// The network-error box: a panel on the NETWORK layer outside the page stack. Its button destroys the box first and
/// then answers true, so that the answer may show a new one at once.
class NetErrorBox : public UIPart {
public:
    void Describe(engine::Fields& fields) override;
    void Init(std::string_view btnName, std::string_view content, Void_Bool call);
    void OnClick(engine::GameObject& go);

    engine::Ref<engine::Text> m_btnText;
    engine::Ref<engine::GameObject> m_CenterBtn;
    engine::Ref<engine::Text> m_Content;
    engine::Ref<engine::Text> titleText;
    Void_Bool m_del;
};

}  // namespace PELQ
