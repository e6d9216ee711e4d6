/*
 * Fills one opponent's row and runs the fight against that opponent. Init keeps a copy of the
 * server's record, which the portrait and the battle button read. A fight passes through Battle,
 * which waits until fighting is possible and fetches the opponent, then Simulate, which decides
 * the result and reports it. Once the server has answered, the fight is queued in the secret realm
 * with the same seed, so both runs must use the same copy, opponent and seed.
 */
#include "screens/main/pvp/PvpPlayerItem.h"

#include <algorithm>

#include "app/util/RichTextUtil.h"
#include "base/Log.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Text.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/common/CultivationAge.h"
#include "screens/common/QuietRow.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/SecretRealmFight.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/pool/ListItems.h"

namespace PELQ {

namespace {

/// Every PvP fight is fought on this copy, against the opponent's formation.
constexpr const char* kPvpCopy = "2002001";

}  // namespace

void PvpPlayerItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("playerIcon", playerIcon);
    fields.Link("starComponet", starComponet);
    fields.Link("playerName", playerName);
    fields.Link("playerLev", playerLev);
    fields.Link("playerJngjieLev", playerJngjieLev);
    fields.Link("playerYueliLev", playerYueliLev);
    fields.Link("xiuZhenYears", xiuZhenYears);
    fields.Link("rank", rank);
    fields.Link("detailBtn", detailBtn);
    fields.Link("battleBtn", battleBtn);
}

// Star 1 gives 10 and star 4 gives 13; star 0 would give 9 and is raised to 10, star 8 would give
// 17 and is cut to 15.
int PvpPlayerItem::QualityOfStars(int starLev) {
    // Qualities 10 to 15 have frames; a hero without stars still shows the white one.
    return std::clamp(starLev + 9, 10, 15);
}

void PvpPlayerItem::Init(const pb::CustomInstplayer& player, std::int32_t rankNum) {
    // Must come before ShowLook, which reads cplayer. The copy is also needed later, since Battle
    // takes the opponent's id from it at the time of the tap.
    cplayer = player;
    const pb::PBInstPlayer& record = player.instplayer();
    ShowLook();
    starComponet->FreshStars(player.mainplayerhero().starlev());
    playerName->SetText(record.name());
    rank->SetText("排名：" + std::to_string(rankNum));
    playerLev->SetText("等级：" + std::to_string(record.level()));
    const DictDataManager& tables = DictDataManager::Instance();
    // Without a table row for the level, the label keeps its caption and shows no name.
    const auto* realm = QuietRow(*tables.dictPlayerXiuweiLev, record.jingjielev());
    playerJngjieLev->SetText("境界等级：" + (realm ? RichTextUtil::AddColor(realm->name, realm->qulity) : ""));
    const auto* yueli = QuietRow(*tables.dictPlayerYueliLevel, record.yuelilev());
    playerYueliLev->SetText("阅历等级：" + (yueli ? RichTextUtil::AddColor(yueli->name, yueli->qulity) : ""));
    xiuZhenYears->SetText(CultivationAge::Text(player.xiuzhendays()));
    const std::int64_t pid = record.id();
    ScreenPages::OnTap(*detailBtn, [pid](engine::GameObject&) { NetPullOtherPlayerUtil::PopOtherPlayerInfoPage(pid); });
    ScreenPages::OnTap(*battleBtn, [this](engine::GameObject&) { Battle(); });
}

// Builds the portrait from three sources: the main hero's table row as the base, the chosen
// portrait's icon and resource name over it, and a frame quality from the stars.
void PvpPlayerItem::ShowLook() {
    const DictDataManager& tables = DictDataManager::Instance();
    const auto* hero = QuietRow(*tables.dictHeroHero, cplayer.instplayer().mainheroid());
    if (!hero) {
        base::LogWarning("the opponent's main hero has no row: " + cplayer.instplayer().mainheroid());
        return;
    }
    const auto* portrait = QuietRow(*tables.dictPlayerSelectHeroImage, cplayer.hero_icon_id());
    // An unknown portrait id falls back to row 0; if that is missing too, the hero's own icon and
    // resource stay.
    if (!portrait) portrait = QuietRow(*tables.dictPlayerSelectHeroImage, 0);
    // A copy, because the changes below are for this row alone and must not reach the shared
    // table.
    DictHeroHeroModel look = *hero;
    if (portrait) {
        look.hero_icon = portrait->hero_icon;
        look.resoure_name = portrait->resoure_name;
    }
    look.qulity = QualityOfStars(cplayer.mainplayerhero().starlev());
    playerIcon->SetOut(look);
}

void PvpPlayerItem::Battle() {
    // The id is taken before the wait, so the fight stays with the tapped opponent even if the row
    // is filled anew meanwhile.
    const std::int64_t pid = cplayer.instplayer().id();
    SecretRealmFight::WhenFree(*this, [this, pid] {
        NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(pid,
                                                        engine::Tied(*this, [this](std::int64_t id) { Simulate(id); }));
    });
}

void PvpPlayerItem::Simulate(std::int64_t pid) {
    // The fight is decided here; the one shown later is the same fight, from the same seed.
    RequestCopy request(kPvpCopy, pid);
    // Drawn before the battle data is created, so that the simulation runs on it.
    request.seed = SecretRealmFight::DrawSeed();
    const bool won = ViewManager::CreateBattleData(request)->isWin;
    const std::int64_t seed = *request.seed;
    // The result goes out as 1 for a win and 0 otherwise. The lambda takes pid and seed by value,
    // because the request is a local that is gone when the answer comes.
    NetPvpUtil::RequestStartBattle(pid, won ? 1 : 0, engine::Tied(*this, [pid, seed](const pb::SCPvpStartBattle&) {
                                       const auto queued = SecretRealmFight::Area().ForceBattlePlayerUid(kPvpCopy, pid);
                                       // Set before the area is shown, so the queued fight already
                                       // carries the seed of the decided one.
                                       queued->seed = seed;
                                       SecretRealmFight::ShowArea();
                                   }));
}

}  // namespace PELQ
