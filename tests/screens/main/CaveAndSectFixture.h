/*
 * Gives cave and sect tests a home screen with helpers to grant goods, show the cave, read its log
 * and answer a question box. Edits travel through the Change of HomeFixture, and the cave is
 * reached through its home page. Derived suites may pass a screen size.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/device/InputEvent.h"
#include "engine/draw/Painter.h"
#include "engine/widgets/Text.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowDongfu.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTip.h"
#include "model/UpdateData.h"
#include "screens/ScreenSeams.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/DongFuProduceItem.h"
#include "screens/main/cave/DongJingJieLevelPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/sect/MenPaiDiweiPage.h"
#include "screens/main/sect/MenPaiJiYuanPage.h"
#include "screens/main/sect/MenPaiPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/sect/MenPaiStoryPage.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "tests/screens/support/HomeFixture.h"
#include "tests/screens/support/ScreenShapes.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

/// The cave and the sect on the home screen of a new player, against the real server.
class CaveAndSectTest : public test::HomeFixture {
protected:
    explicit CaveAndSectTest(int width = 0, int height = 0) : HomeFixture(width, height) {}

    // The assignment replaces the whole request that Change hands in, so any other field has to be
    // set after it.
    void AddGood(const std::string& id, int count) {
        Change([&](pb::CSSyncInstData& request) {
            UpdateData goods;
            goods.AddGood(id, count);
            request = *goods.ToNetData();
        });
    }
    // The sub page is looked up only after twelve steps, which give the home page time to show it.
    MainDongFuSubPage& Cave() {
        home->ShowDongFuSub();
        Step(12);
        return *home->GetSubPageByKay<MainDongFuSubPage>();
    }
    // Reading the log also shows the cave, since it goes through Cave(). Inactive children are
    // searched too, so a hidden log is still found.
    std::vector<std::string> CaveLog() {
        return Cave().Owner().GetInChildren<NormalLogComponent>(engine::Inactive::Include)->LineTexts();
    }
    /// Answers the top yes/no box.
    void Answer(bool yes) {
        auto* box = Top<YesAndNoBox>();
        // A fatal check ends only this helper, not the test that called it.
        ASSERT_NE(box, nullptr) << "a question is asked";
        // Yes is the left button, no the right one.
        Press(yes ? box->m_LeftBtn : box->m_RightBtn);
        Step(3);
    }
};

}  // namespace PELQ
