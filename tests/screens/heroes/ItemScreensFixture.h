#pragma once

#include <string>

#include "model/GrowGood.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/ScreenFixture.h"

namespace test {

/// The home page without the battle areas, for the screens over the player's items.
class ItemScreensFixture : public ScreenFixture {
protected:
    ItemScreensFixture() {
        home = dynamic_cast<PELQ::MainPage*>(Pages().OpenPage("MainPage", ""));
        Step(12);
    }

    int Count(const std::string& goodId) {
        const auto stack = Player().GetGrowGood(goodId);
        return stack ? stack->instGood.goodnum() : 0;
    }

    PELQ::MainPage* home = nullptr;
};

}  // namespace test
