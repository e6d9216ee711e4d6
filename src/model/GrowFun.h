#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/RandomUtil.h"
#include "model/GrowConfigData.h"
#include "model/GrowDataTickUtil.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowGuideData.h"
#include "model/GrowMenPai.h"
#include "model/GrowTip.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Social.pb.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

class GrowEquip;
class GrowFullPlayer;
class GrowHero;
struct DictHeroHeroModel;

/// The one entry point to the player model: every loaded player by id, the own player's id, the configuration of
/// this login, caches that screens share, the red dots, the timed gains and the seeded random sources. It builds the
/// own player from the begin-game answer, applies the daily and tick answers and forwards questions about the own
/// player. Its tuning values outlive it.
class GrowFun {
public:
    static GrowFun& Ins();
    /// Forgets the instance and everything in it; the next `Ins` makes an empty one.
    static void Release();

    GrowFun();
    ~GrowFun();
    GrowFun(const GrowFun&) = delete;
    GrowFun& operator=(const GrowFun&) = delete;

    /// Lives exactly as long as this facade: a reply handler holds it weakly, so that an answer handed out after a
    /// return to login is dropped instead of reaching the next login's model.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    std::int64_t selfPid() const { return selfPid_; }
    /// The own player; throws base::MissingError before the begin-game answer.
    GrowFullPlayer& growFullPlayer() const;
    bool HasSelf() const;

    void InitInstData(const pb::SCBeginGame& scmsg);
    void SyncInstData(const pb::SCSyncInstData& scmsg);
    void SyncTickData(const pb::SCUpdateTickData& scmsg);
    void SyncEvetyDayData(const pb::SCUpdateEveryDayData& scmsg);
    void AddZoneConfigDatas(const google::protobuf::RepeatedPtrField<pb::PBInstConfig>& configs);
    void AddGlobalConfigDatas(const google::protobuf::RepeatedPtrField<pb::PBConfigData>& configs);
    std::string dictVersion() const;

    /// Rebuilds the red dots and every hero's equipment suggestions.
    void FreshTips();
    bool mailTip() const { return tipData->mailTip; }
    bool taskTip() const { return tipData->taskTip; }
    bool mainTaskTip() const { return tipData->mainTaskTip; }
    bool menPaiTaskTip() const { return tipData->menPaiTaskTip; }
    bool dayTaskTip() const { return tipData->dayTaskTip; }
    bool signTip() const { return tipData->signTip; }
    bool heroTip() const { return tipData->heroTip; }
    bool girlTip() const { return tipData->girlShuangxiuTip; }

    /// Rolls a copy drop group into the three lists, which are appended to; 0.
    int GetCopyDrop(std::string_view copyDropGroupId, std::vector<std::string>& dropGetEquips,
                    std::vector<std::string>& dropGetGoods, std::vector<int>& dropGetGoodNum);
    /// The piece to suggest for one slot of a hero, or null.
    std::shared_ptr<GrowEquip> CanTipEquip(const GrowHero& gh, const std::shared_ptr<GrowEquip>& currentEquip,
                                           std::string_view equipType) const;
    std::shared_ptr<GrowEquip> CanTipEquip(const GrowHero& gh, const std::shared_ptr<GrowEquip>& currentEquip,
                                           std::string_view equipType,
                                           const std::vector<std::int64_t>& exclusiveEquipUids) const;
    /// Writes the chosen portrait and the player's name into the main hero's shared table row.
    void FreshHeroDictData() const;
    /// Sorts companion rows: owned first, then those that can be summoned, each by quality.
    static void SortGirls(std::vector<const DictHeroHeroModel*>& sortedHero);

    // Forwarders to the own player.
    std::vector<std::string> GetPlayerHeroArrays() const;
    void SetPlayerHeroArrays(const std::vector<std::string>& arrays) const;
    bool IsHeroExistArray(std::string_view heroId) const;
    bool AddPlayerHeroArray(const std::string& heroId) const;
    bool DeletePlayerHeroArray(std::string_view heroId) const;
    std::int64_t GetLongPropValByPropEnum(std::string_view key) const;
    std::string GetStringPropValByPropEnum(std::string_view key) const;
    std::int64_t GetGrowNum(std::string_view classId, std::string_view propId, std::string_view objId) const;
    bool CheckCondition(const std::vector<std::string>& rewardIds) const;

    static inline int resetShuxingCostRuby = 100;
    static inline int maxHeroStar = 6;
    static inline int maxEquipStar = 5;
    static inline int maxHeroLevel = 100;
    static inline int maxEquipLevel = 99;
    static inline int menpaiCangBaoGeDiweiLev = 5;
    static inline int menpaiBossCoolDownSecond = 300;
    static inline int menpaiBossResetCoolDownCostRuby = 50;
    static inline int worldBossBuyCountRuby = 50;
    static inline int rumengCostRuby = 100;

    RandomUtil randomUtil;
    RandomUtil battleDropUtil;
    RandomUtil choukaDropUtil;
    std::shared_ptr<const GrowTip> tipData;
    GrowDongFuTip dongfuTip;
    GrowDataTickUtil growDataTickUtil;
    std::optional<pb::PBInstAccount> instAccount;
    int currentPvpRank = 0;
    base::OrderedMap<std::int64_t, std::shared_ptr<GrowFullPlayer>> players;
    base::OrderedMap<std::string, pb::SCGetTopLevel> rankInfos;
    std::vector<std::string> serverPushMessages;
    base::OrderedMap<std::string, GrowZoneConfig> zoneConfigs;
    base::OrderedMap<std::string, GrowGlobalConfigData> globalConfigDatas;
    std::vector<pb::ZoneInfo> zoneInfos;
    std::map<int, std::vector<pb::ChatListItem>> infos;
    std::optional<GrowGlobalMenpaiData> globalMenPai;
    GrowMenpaiBoss menpaiBoss;
    GrowGuideData guideData;

private:
    static void ReadTuningValues();

    static inline std::unique_ptr<GrowFun> ins_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
    std::int64_t selfPid_ = 0;
};

}  // namespace PELQ
