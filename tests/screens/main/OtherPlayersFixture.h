/*
 * Gives the tests of other players' screens a running home screen and a second player to look at.
 * The constructor opens the main page and starts the stage manager; the destructor undoes this
 * before the base fixture goes. A test makes the second player with OtherPlayer, which talks to
 * the same server through a client of its own, and passes the returned id to Profile. Tests of
 * plain rules need no screen and can load the tables alone.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "data/TableFileSource.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowHero.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/requests/NetMenpaiUtil.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/ScreenSeams.h"
#include "screens/common/CultivationAge.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/main/chat/ChatCtrl.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/playerinfo/PlayerInfoPage.h"
#include "screens/main/pvp/PvpPage.h"
#include "screens/main/pvp/PvpRewardPage.h"
#include "screens/main/rank/PlayerRankPage.h"
#include "screens/main/sect/MenPaiBossDamageRewardPage.h"
#include "screens/main/sect/MenPaiZhangMenBossPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/ScreenShapes.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

/// The screens of other players over the main page, with the battle areas working.
class OtherPlayersScreenTest : public test::ScreenFixture {
protected:
    // The seams have to be in place before the main page opens, and the page before the manager
    // starts.
    explicit OtherPlayersScreenTest(int width = 0, int height = 0) : ScreenFixture(width, height) {
        PlugScreenSeams();
        Pages().CloseAllPage();
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        StageMainManager::Instance(app->GetScene()).StartWork();
        Step(12);
    }
    ~OtherPlayersScreenTest() override {
        StageMainManager::Release();
        UnplugScreenSeams();
    }

    // The value is set as UTC just as it is given, with no zone shift.
    void At(base::DateTime local) { clock.SetUtcNow(local); }
    ViewManager& SecretRealm() { return StageMainManager::Current()->mijingManager(); }

    /// A second player on the server, named `name`, in the portrait `image`, with hero-2 before the main hero
    /// in its formation; fetched into the model as a profile fetches it.
    std::int64_t OtherPlayer(const std::string& name, int image) {
        // Kept in a member so that the client outlives this call; a second call replaces it.
        other = std::make_unique<test::TestClient>(server->Entry(), "other");
        const pb::SCBeginGame begun = other->Enter();
        pb::CSSyncInstData setup;
        pb::PBInstPlayer& record = *setup.mutable_updateinstplayer();
        // The server's record is copied first and then changed, so its id and remaining fields
        // survive. Assigning it later would wipe out the changes.
        record = begun.instplayer();
        record.set_name(name);
        record.set_mainheroid("hero-1");
        // Seven places divided by `&`, the last five empty. Both heroes named here are added below
        // in the same request.
        record.set_heroarray("hero-2&hero-1&&&&&");
        setup.add_addheros("hero-1");
        setup.add_addheros("hero-2");
        pb::PBInstPlayerProp& portrait = *setup.add_updateinstplayerprops();
        portrait.set_playeruid(record.id());
        portrait.set_propid("player_select_hero_image_id");
        portrait.set_totalcount(image);
        setup.set_dictversion(GrowFun::Ins().dictVersion());
        other->Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, setup);
        // The request above went through the other client, so the own model learns of the player
        // only by this pull; the two frames bring the answer.
        NetPullOtherPlayerUtil::GetOtherPlayerInfo(record.id(), {});
        Step(2);
        return record.id();
    }
    // The three frames let the page fill before it is returned. The result is null if the page did
    // not open.
    PlayerInfoPage* Profile(std::int64_t pid) {
        auto* page = dynamic_cast<PlayerInfoPage*>(Pages().OpenPage("PlayerInfoPage", "pid=" + std::to_string(pid)));
        Step(3);
        return page;
    }

    MainPage* home = nullptr;
    std::unique_ptr<test::TestClient> other;
};

/// The build's packed tables, for the rules that read nothing else.
inline void LoadTables() {
    // The existing instance is dropped first, so Init fills a fresh one and nothing from an
    // earlier test stays.
    DictDataManager::Release();
    FolderTableSource source(base::AssetFolder());
    DictDataManager::Instance().Init("Dict", nullptr, source);
}

}  // namespace PELQ
