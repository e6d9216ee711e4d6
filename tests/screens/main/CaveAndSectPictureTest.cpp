/*
 * Pictures the cave and sect pages one after another in a single run for each screen shape. The
 * steps share one player, so their order matters: records are seeded before the pages that show
 * them, and sect membership is set only after the pages for a player without a sect.
 */
#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/widgets/Text.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowDongfu.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTip.h"
#include "screens/ScreenSeams.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/DongJingJieLevelPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/sect/MenPaiDiweiPage.h"
#include "screens/main/sect/MenPaiJiYuanPage.h"
#include "screens/main/sect/MenPaiPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/sect/MenPaiStoryPage.h"
#include "tests/screens/main/CaveAndSectFixture.h"
#include "tests/screens/support/ScreenShapes.h"

namespace PELQ {
namespace {

// --- Pictures -------------------------------------------------------------------------------------------------------

class CaveAndSectPictureTest : public CaveAndSectTest, public ::testing::WithParamInterface<test::ScreenShape> {
protected:
    CaveAndSectPictureTest() : CaveAndSectTest(GetParam().width, GetParam().height) {}
    // The shape's name is added to the file name, so that the shapes do not share one picture.
    void Shot(const std::string& name) {
        Wait(1);
        Picture(name + "-" + GetParam().name);
    }
    // Closes whichever page is current, so call it only while the pictured page is still on top.
    void CloseTop() {
        Pages().ClosePage(Pages().CurPage());
        Wait(1);
    }
};

TEST_P(CaveAndSectPictureTest, EveryScreenIsPictured) {
    // Level, values and the good are set before the first picture, and the later pages build on
    // them.
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(12); });
    SetProp("xiuwei_val", 1100);
    SetProp("yueli_val", 200);
    AddGood("27", 1);
    Cave();
    Shot("cave");
    for (const char* key : {"DongJingJieLevelPage", "PlayerYueliLevelPage", "PlayerChenghaoPage"}) {
        Pages().OpenPage(key, "");
        Shot(key);
        CloseTop();
    }
    Pages().OpenPage("DongFuCanWuPage", "openType=canwu");
    Shot("DongFuCanWuPage");
    CloseTop();
    // A list in one text value: each id is followed by "#", here 1, 2 and 3.
    SetTextProp("menpai_jiyuan_id_list", "1#2#3#");
    Pages().OpenPage("MenPaiJiYuanPage", "");
    Shot("MenPaiJiYuanPage");
    Pages().OpenPage("MenPaiPage", "menpaiId=1");
    Shot("MenPaiPage");
    Pages().OpenPage("MenPaiStoryPage", "filePath=menpai_log/qingyun&titleName=青云剑宗");
    Shot("MenPaiStoryPage");
    // The last three pages were left open over one another. All are closed, and the main page is
    // opened again below once the player belongs to a sect.
    Pages().CloseAllPage();
    SetProp("menpai_id", 1);
    SetProp("menpai_diwei", 1);
    Pages().OpenPage("MainPage", "");
    Pages().OpenPage("MenPaiDiweiPage", "");
    Shot("MenPaiDiweiPage");
    CloseTop();
    Pages().OpenPage("MenPaiShiwuPage", "");
    Shot("MenPaiShiwuPage");
}

INSTANTIATE_TEST_SUITE_P(Shapes, CaveAndSectPictureTest, test::ScreenShapes(), test::ScreenShapeName);

}  // namespace
}  // namespace PELQ
