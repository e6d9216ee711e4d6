#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Toggle.h"

namespace PELQ {

class LoginController;

/// The user agreement on the login page: a tick box and an enter button. The agreement is stored as soon as it is
/// ticked; enter with the tick moves the login on to the version check.
class LoginAgreeItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(LoginController& controller);
    void Hide();
    void OnValChange(bool on);
    void OnEnterGame();

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> btn;
    LoginController* controller = nullptr;
    bool agreed = false;

private:
    bool wired_ = false;
};

}  // namespace PELQ
