/*
 * Makes the login's components known to the engine under the names that templates use, together
 * with the shared UI components they build on.
 */
#include "login/LoginComponents.h"

#include <mutex>

#include "engine/scene/ComponentTypes.h"
#include "login/LoginAgreeItem.h"
#include "login/LoginPage.h"
#include "login/LoginSelectHeroPage.h"
#include "login/LoginServerItem.h"
#include "login/LoginWeb.h"
#include "login/SettingNewPlayer.h"
#include "screens/common/CoverTexture.h"
#include "ui/UIComponents.h"

namespace PELQ {

void RegisterLoginComponents() {
    static std::once_flag once;
    // A second caller on another thread waits here until the first has finished, so nobody returns
    // to a half-filled registry. If a registration throws, the flag stays open and the next call
    // runs the whole list again.
    std::call_once(once, [] {
        RegisterUIComponents();
        engine::ComponentTypes::Register<LoginPage>("LoginPage");
        engine::ComponentTypes::Register<LoginServerItem>("LoginServerItem");
        engine::ComponentTypes::Register<LoginAgreeItem>("LoginAgreeItem");
        engine::ComponentTypes::Register<LoginWeb>("LoginWeb");
        engine::ComponentTypes::Register<SettingNewPlayer>("SettingNewPlayer");
        engine::ComponentTypes::Register<LoginSelectHeroPage>("LoginSelectHeroPage");
        // The login's landscape covers the screen as the home screen's landscapes do.
        engine::ComponentTypes::Register<CoverTexture>("CoverTexture");
    });
}

}  // namespace PELQ
