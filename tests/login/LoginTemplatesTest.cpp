#include <gmock/gmock.h>

#include "login/LoginComponents.h"
#include "tests/ui/support/RealUI.h"

namespace {

class LoginTemplatesTest : public test::RealUI {
protected:
    LoginTemplatesTest() { PELQ::RegisterLoginComponents(); }
};

TEST_F(LoginTemplatesTest, TheLoginTemplatesLoadWithoutFaults) {
    for (const char* path : {"ui/pages/LoginPage", "ui/component/WebPage", "ui/pages/SettingNewPlayer"}) {
        for (const auto& problem : templates->Check(path))
            ADD_FAILURE() << path << ": " << problem.line << " " << problem.message;
    }
}

}  // namespace
