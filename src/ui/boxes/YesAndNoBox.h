#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Text.h"
#include "ui/base/UIPage.h"

namespace PELQ {

using Void_Bool = std::function<void(bool)>;
using Void_Int = std::function<void(int)>;

/// The two-button confirm box. A press first closes the box, then answers true (yes) or false (no).
class YesAndNoBox : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void BaseInit();
    /// `change` puts yes on the right and no on the left.
    void Init(std::string_view yes, std::string_view no, std::string_view content, Void_Bool call, bool change);
    /// The same with a title, shown with its tip.
    void Init(std::string_view yes, std::string_view no, std::string_view title, std::string_view content,
              Void_Bool call, bool change);
    void YesClick(engine::GameObject& go);
    void NoClick(engine::GameObject& go);

    engine::Ref<engine::Text> m_LeftLb;
    engine::Ref<engine::Text> m_RightLb;
    engine::Ref<engine::GameObject> m_LeftBtn;
    engine::Ref<engine::GameObject> m_RightBtn;
    engine::Ref<engine::GameObject> m_close;
    engine::Ref<engine::Text> m_Content;
    engine::Ref<engine::Text> m_TitleLb;
    engine::Ref<engine::GameObject> m_TextTipObj;
    Void_Bool m_del;

protected:
    virtual void Answer(bool yes);
};

/// The one-button message box; long text makes it taller.
class OneButtonBox : public UIPage {
public:
    static constexpr float kTallContent = 200;
    static constexpr float kTallestBox = 1100;

    void Describe(engine::Fields& fields) override;
    void Init(std::string_view btnName, std::string_view content, Void_Bool call);
    void OnClick(engine::GameObject& go);

    engine::Ref<engine::Text> m_btnText;
    engine::Ref<engine::GameObject> m_CenterBtn;
    engine::Ref<engine::Text> m_Content;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> bk;
    Void_Bool m_del;
};

/// The three-choice box; a press closes it and answers 0, 1 or 2.
class ThreeBox : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void Init(std::string_view one, std::string_view two, std::string_view three, std::string_view content,
              Void_Int callBack);
    void Call(int i);

    engine::Ref<engine::Text> m_1Lb;
    engine::Ref<engine::Text> m_2Lb;
    engine::Ref<engine::Text> m_3Lb;
    engine::Ref<engine::GameObject> m_1Btn;
    engine::Ref<engine::GameObject> m_2Btn;
    engine::Ref<engine::GameObject> m_3Btn;
    engine::Ref<engine::Text> m_Content;
    Void_Int m_callBack;
};

}  // namespace PELQ
