/*
 * Keeps one model object, made on demand, and routes the server's answers into the own player. The
 * begin-game answer registers that player under its id, and the sync, tick and daily handlers as
 * well as the forwarders reach it through growFullPlayer, so they need that answer first.
 * Begin-game and sync end with fresh tips, while the tick and daily handlers only file records.
 * Equipment suggestions rely on the per-type lists that the player keeps sorted best first, and
 * copy drops draw from a random source seeded at begin-game.
 */
#include "model/GrowFun.h"

#include "base/Log.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/SystemTables.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"
#include "model/GrowMail.h"
#include "model/GrowSimplePlayer.h"
#include "model/ServerClock.h"

namespace PELQ {

// A reference taken from here dangles after Release, so callers should ask again rather than keep
// it.
GrowFun& GrowFun::Ins() {
    if (!ins_) ins_ = std::make_unique<GrowFun>();
    return *ins_;
}

void GrowFun::Release() {
    ins_.reset();
}

// Starts with a blank GrowTip, because the tip getters read through tipData without a null check.
GrowFun::GrowFun() : tipData(std::make_shared<GrowTip>()) {}
GrowFun::~GrowFun() = default;

GrowFullPlayer& GrowFun::growFullPlayer() const {
    const auto player = players.Find(selfPid_);
    // Until InitInstData has run, selfPid_ is 0 and no player is registered by it, so the lookup
    // ends here; HasSelf answers the same question without throwing.
    if (!player) base::ThrowMissing(typeid(GrowFullPlayer));
    return **player;
}

bool GrowFun::HasSelf() const {
    return players.Contains(selfPid_);
}

void GrowFun::ReadTuningValues() {
    const DictSystemConfig& config = *DictDataManager::Instance().dictSystemConfig;
    auto read = [&config](std::string_view key, int& value) {
        // A key without a readable number leaves the value as it stands: maxHeroStar stays 6 if
        // nothing has set it before.
        if (const std::optional<int> number = config.ReadInt(key)) value = *number;
    };
    read("resetShuxingCostRuby", resetShuxingCostRuby);
    read("maxHeroStar", maxHeroStar);
    read("maxEquipStar", maxEquipStar);
    read("maxHeroLevel", maxHeroLevel);
    read("maxEquipLevel", maxEquipLevel);
    read("menpaiCangBaoGeDiweiLev", menpaiCangBaoGeDiweiLev);
    read("menpaiBossCoolDown", menpaiBossCoolDownSecond);
    read("worldBossBuyCountRuby", worldBossBuyCountRuby);
    read("menpaiBossResetCoolDownCostRuby", menpaiBossResetCoolDownCostRuby);
    read("rumengCostRuby", rumengCostRuby);
}

void GrowFun::InitInstData(const pb::SCBeginGame& scmsg) {
    ReadTuningValues();
    const std::int64_t id = scmsg.instplayer().id();
    // The time varies the seed between logins and the id between players. Separate sources keep
    // battle drops from advancing the sequence of the others.
    for (RandomUtil* source : {&randomUtil, &battleDropUtil, &choukaDropUtil}) {
        source->SetSeed(base::WrappingAdd(ServerClock::Current().CurrentTime().Ticks(), id));
    }
    selfPid_ = id;
    auto player = std::make_shared<GrowFullPlayer>();
    // Registered before its records are loaded, so growFullPlayer already finds the new player
    // during the load and in the steps after it.
    players.Set(selfPid_, player);
    player->InitInstData(scmsg);
    AddZoneConfigDatas(scmsg.instconfig());
    AddGlobalConfigDatas(scmsg.configdata());
    globalMenPai.emplace(scmsg.custommenpaiinfo());
    guideData.SetDataBySetverData(player->instPlayer().guidedata());
    FreshTips();
    dongfuTip.FreshDongfuTip();
    growDataTickUtil.DongfuAutoGet();
    growDataTickUtil.MenpaiShiwuAutoGet(player->growMenPai->menpai_shiwu_id());
}

void GrowFun::SyncInstData(const pb::SCSyncInstData& scmsg) {
    GrowFullPlayer& player = growFullPlayer();
    player.SyncInstData(scmsg);
    // Joining or leaving a sect clears the chore; its timed gain stops with it.
    if (growDataTickUtil.menpai && player.growMenPai->menpai_shiwu_id().empty()) {
        growDataTickUtil.MenpaiShiwuAutoGet("");
    }
    // Comes after the player's sync, since suggestions read the classTypeEquips lists rebuilt
    // there.
    FreshTips();
}

void GrowFun::SyncTickData(const pb::SCUpdateTickData& scmsg) {
    growFullPlayer().AddOrUpdateInstMails(scmsg.instmails());
    for (const std::string& message : scmsg.serverpushmessages()) serverPushMessages.push_back(message);
}

void GrowFun::SyncEvetyDayData(const pb::SCUpdateEveryDayData& scmsg) {
    GrowFullPlayer& player = growFullPlayer();
    player.AddOrUpdateInstTasks(scmsg.insttasks());
    player.AddOrUpdateInstPlayerProps(scmsg.instplayerprops());
    player.AddOrUpdateInstChapters(scmsg.instchapters());
    player.AddOrUpdateShopTypeDatas(scmsg.instplayershops());
}

void GrowFun::AddZoneConfigDatas(const google::protobuf::RepeatedPtrField<pb::PBInstConfig>& configs) {
    for (const pb::PBInstConfig& config : configs) zoneConfigs.Set(config.name(), GrowZoneConfig(config));
}

void GrowFun::AddGlobalConfigDatas(const google::protobuf::RepeatedPtrField<pb::PBConfigData>& configs) {
    for (const pb::PBConfigData& config : configs) globalConfigDatas.Set(config.name(), GrowGlobalConfigData(config));
}

std::string GrowFun::dictVersion() const {
    const auto config = globalConfigDatas.Find("dict_version");
    // Empty until a global configuration entry of that name has been filed.
    return config ? config->instConfigData.info() : std::string();
}

int GrowFun::GetCopyDrop(std::string_view copyDropGroupId, std::vector<std::string>& dropGetEquips,
                         std::vector<std::string>& dropGetGoods, std::vector<int>& dropGetGoodNum) {
    for (const DictChapterCopyDropModel* row :
         DictDataManager::Instance().dictChapterCopyDrop->GetModels(copyDropGroupId)) {
        for (const std::string& equipId : row->equip_id) {
            // Every listed id gets its own draw, so one row can drop several things or none. With
            // a rate of 0.25, a draw of 0.1 drops the piece and 0.6 does not; a draw equal to the
            // rate drops it. Changing the order of the draws changes the result for a given seed.
            const double draw = battleDropUtil.value();
            if (row->drop_equip_radio >= draw) dropGetEquips.push_back(equipId);
        }
        for (const std::string& goodId : row->good_id) {
            const double draw = battleDropUtil.value();
            if (row->drop_good_radio >= draw) {
                dropGetGoods.push_back(goodId);
                // Pushed together with the id, so that both lists share their indexes; the row's
                // one amount applies to each of its goods.
                dropGetGoodNum.push_back(row->good_num);
            }
        }
    }
    return 0;
}

namespace {

// Walks the type's list from the best piece down and returns the first that is free and fits. With
// a worn piece A, a free B and the current C in that order, A is passed over and B returned; with
// C ahead of B the answer is null.
std::shared_ptr<GrowEquip> SuggestFor(const GrowHero& gh, const std::shared_ptr<GrowEquip>& currentEquip,
                                      std::string_view equipType, const std::vector<std::int64_t>* exclusive) {
    const auto list = GrowFun::Ins().growFullPlayer().classTypeEquips.Find(equipType);
    if (!list) return nullptr;
    for (const auto& piece : *list) {
        if (exclusive && std::ranges::find(*exclusive, piece->instEquip.id()) != exclusive->end()) continue;
        // The list is sorted best first, so what follows the current piece ranks below it and the
        // search can stop.
        if (currentEquip && piece->instEquip.id() == currentEquip->instEquip.id()) return nullptr;
        if (piece->instEquip.herouid() > 0) continue;
        const DictEquipEquipModel* row = piece->modelData();
        if (row && row->equip_type == "weapon") {
            // The conditional yields a temporary, which the const reference keeps alive to the end
            // of the block. A hero without a table row has no weapon types and so gets no weapon
            // suggested.
            const auto& weapons = gh.modelData ? gh.modelData->weapon_type : StringList();
            if (std::ranges::find(weapons, row->equip_sub_type) == weapons.end()) continue;
        }
        return piece;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<GrowEquip> GrowFun::CanTipEquip(const GrowHero& gh, const std::shared_ptr<GrowEquip>& currentEquip,
                                                std::string_view equipType) const {
    if (currentEquip) {
        const DictEquipEquipModel* row = currentEquip->modelData();
        // Quality 11 is still searched for a better piece; 12 and above is not.
        if (row && row->qulity > 11) return nullptr;
    }
    return SuggestFor(gh, currentEquip, equipType, nullptr);
}

// The quality cut-off of the other overload does not apply here; the search alone decides.
std::shared_ptr<GrowEquip> GrowFun::CanTipEquip(const GrowHero& gh, const std::shared_ptr<GrowEquip>& currentEquip,
                                                std::string_view equipType,
                                                const std::vector<std::int64_t>& exclusiveEquipUids) const {
    return SuggestFor(gh, currentEquip, equipType, &exclusiveEquipUids);
}

void GrowFun::FreshHeroDictData() const {
    const GrowFullPlayer& player = growFullPlayer();
    DictDataManager& dict = DictDataManager::Instance();
    const auto imageId = base::Saturate<int>(player.GetLongPropValByPropEnum("player_select_hero_image_id"));
    const auto image = dict.dictPlayerSelectHeroImage->GetModel(imageId);
    const auto row = dict.dictHeroHero->GetMainHeroModelToWrite(player.mainHeroId());
    // Both rows are checked before the first write, so the hero's row is never left half changed.
    if (!image || !row) return;
    row->hero_icon = image->hero_icon;
    row->resoure_name = image->resoure_name;
    row->name = player.instPlayer().name();
}

void GrowFun::SortGirls(std::vector<const DictHeroHeroModel*>& sortedHero) {
    const GrowFullPlayer& player = Ins().growFullPlayer();
    std::ranges::stable_sort(sortedHero, [&player](const DictHeroHeroModel* x, const DictHeroHeroModel* y) {
        const auto hx = player.GetGrowHero(x->id);
        const auto hy = player.GetGrowHero(y->id);
        if (hx && hy) {
            if (x->qulity != y->qulity) return x->qulity > y->qulity;
            if (hx->instHero.level() != hy->instHero.level()) return hx->instHero.level() > hy->instHero.level();
            if (hx->instHero.starlev() != hy->instHero.starlev()) {
                return hx->instHero.starlev() > hy->instHero.starlev();
            }
            return hx->attack() > hy->attack();
        }
        // Exactly one of the two is owned here, as the case of both was settled above; an owned
        // companion of quality 3 thus precedes an unowned one of quality 9.
        if (hx || hy) return hx != nullptr;
        const bool sx = GrowHero::CanSummon(x->id);
        const bool sy = GrowHero::CanSummon(y->id);
        if (sx != sy) return sx;
        return x->qulity > y->qulity;
    });
}

// Like the forwarders below, throws when no own player is loaded.
std::vector<std::string> GrowFun::GetPlayerHeroArrays() const {
    return growFullPlayer().growSimplePlayer->GetPlayerHeroArrays();
}

// SortGrowHeros reads the formation only when it runs, so lists sorted earlier keep their order
// until the next hero rebuild.
void GrowFun::SetPlayerHeroArrays(const std::vector<std::string>& arrays) const {
    growFullPlayer().growSimplePlayer->SetPlayerHeroArrays(arrays);
}

bool GrowFun::IsHeroExistArray(std::string_view heroId) const {
    return growFullPlayer().growSimplePlayer->IsHeroExistArray(heroId);
}

bool GrowFun::AddPlayerHeroArray(const std::string& heroId) const {
    return growFullPlayer().growSimplePlayer->AddPlayerHeroArray(heroId);
}

bool GrowFun::DeletePlayerHeroArray(std::string_view heroId) const {
    return growFullPlayer().growSimplePlayer->DeletePlayerHeroArray(heroId);
}

std::int64_t GrowFun::GetLongPropValByPropEnum(std::string_view key) const {
    return growFullPlayer().GetLongPropValByPropEnum(key);
}

std::string GrowFun::GetStringPropValByPropEnum(std::string_view key) const {
    return growFullPlayer().GetStringPropValByPropEnum(key);
}

std::int64_t GrowFun::GetGrowNum(std::string_view classId, std::string_view propId, std::string_view objId) const {
    return growFullPlayer().GetGrowNum(classId, propId, objId);
}

bool GrowFun::CheckCondition(const std::vector<std::string>& rewardIds) const {
    return growFullPlayer().CheckCondition(rewardIds);
}

}  // namespace PELQ
