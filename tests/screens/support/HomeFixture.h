#pragma once

#include "screens/ScreenSeams.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "tests/screens/support/ScreenFixture.h"

namespace test {

/// A new player on the home screen, against the real server, with the screens' seams plugged and the cave's and the
/// sect chores' state of an earlier login forgotten.
class HomeFixture : public ScreenFixture {
protected:
    explicit HomeFixture(int width = 0, int height = 0) : ScreenFixture(width, height) {
        PELQ::MainDongFuSubPage::ResetForNewLogin();
        PELQ::MenPaiShiwuPage::ResetForNewLogin();
        PELQ::PlugScreenSeams();
        Pages().CloseAllPage();
        home = dynamic_cast<PELQ::MainPage*>(Pages().OpenPage("MainPage", ""));
        Step(12);
    }
    ~HomeFixture() override { PELQ::UnplugScreenSeams(); }

    PELQ::MainPage* home = nullptr;
};

}  // namespace test
