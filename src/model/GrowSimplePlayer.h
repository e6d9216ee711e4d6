#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/NormalAttributeData.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowFullPlayer;
class GrowHero;
class GrowPlayerProp;
struct DictPlayerLevelModel;
struct DictPlayerXiuweiLevModel;
struct DictPlayerYueliLevelModel;
struct DictRechargeVipModel;

/// The player record of one player model and what follows from it and a few props: levels and their rows, the six
/// formation slots, the lists kept in prop list strings, the VIP level, the realm, experience-level and title bonuses
/// that every fighting hero of the player gets, the cultivated game days and the player level-up loop.
class GrowSimplePlayer {
public:
    static constexpr int arrayMaxCount = 6;

    GrowSimplePlayer(GrowFullPlayer* fullPlayer, pb::PBInstPlayer instPlayer);

    /// The record replaces the current one; no bonus is recomputed and no cache reset.
    void Update(const pb::PBInstPlayer& updateInstPlayer) { instPlayer = updateInstPlayer; }

    int playerLev() const { return instPlayer.level(); }
    const DictPlayerLevelModel* levelModel() const;
    const DictPlayerXiuweiLevModel* jingjieLevModel() const;
    const DictPlayerYueliLevelModel* yueliLevModel() const;
    std::shared_ptr<GrowHero> mainHero() const;

    std::int64_t GetLongPropValByPropEnum(std::string_view key) const;
    std::string GetStringPropValByPropEnum(std::string_view key) const;
    std::int64_t coin() const { return GetLongPropValByPropEnum("coin"); }
    std::int64_t ruby() const { return GetLongPropValByPropEnum("ruby"); }
    std::int64_t skill_point() const { return GetLongPropValByPropEnum("skill_point"); }
    std::int64_t equip_val() const { return GetLongPropValByPropEnum("equip_val"); }
    std::int64_t hero_val() const { return GetLongPropValByPropEnum("hero_val"); }
    std::int64_t girl_val() const { return GetLongPropValByPropEnum("girl_val"); }
    std::int64_t xiuwei_val() const { return GetLongPropValByPropEnum("xiuwei_val"); }
    std::int64_t yueli_val() const { return GetLongPropValByPropEnum("yueli_val"); }
    std::int64_t wencai_val() const { return GetLongPropValByPropEnum("wencai_val"); }
    std::int64_t menpai_jiyuan_val() const { return GetLongPropValByPropEnum("menpai_jiyuan_val"); }
    std::int64_t mingsheng_val() const { return GetLongPropValByPropEnum("mingsheng_val"); }
    std::int64_t huiyuan_val() const { return GetLongPropValByPropEnum("huiyuan_val"); }
    std::int32_t exp() const;
    /// Today's count of the prop "world_boss_buy_count".
    std::int64_t world_boss_buy_count() const;
    /// Game days cultivated: the account's age on the game calendar, plus 365 for each bought game year.
    std::int64_t xiuzhenDays() const;

    /// The six slots of the formation string; bare numbers read as "hero-" ids.
    std::vector<std::string> GetPlayerHeroArrays() const;
    /// Writes the live record's formation string; sends nothing.
    void SetPlayerHeroArrays(const std::vector<std::string>& arrays);
    bool IsHeroExistArray(std::string_view heroId) const;
    bool AddPlayerHeroArray(const std::string& heroId);
    bool DeletePlayerHeroArray(std::string_view heroId);
    int ArrayHasHeroCount() const;
    // The same rules on a given record, for a screen that builds the change on a copy and sends it.
    static std::vector<std::string> HeroArraysOf(const pb::PBInstPlayer& record);
    static void SetHeroArraysOf(pb::PBInstPlayer& record, const std::vector<std::string>& arrays);
    /// Into the first empty slot; false when the hero stands there already or every slot is taken.
    static bool AddHeroArrayTo(pb::PBInstPlayer& record, const std::string& heroId);
    /// False for the main hero and for a hero not in the lineup.
    static bool DeleteHeroArrayFrom(pb::PBInstPlayer& record, std::string_view heroId);
    /// The heroes of the filled slots in slot order; a slot naming a hero that is not owned is left out.
    std::vector<std::shared_ptr<GrowHero>> GetPlayerGrowHeroArrays() const;

    // Views of prop list strings, parsed again only after their prop changed. Callers may change them in place to
    // compose a prop's next value.
    std::vector<std::string>& recharged_item_list();
    std::vector<std::string>& active_chenghao_list();
    std::vector<std::string>& canwuIds();
    base::OrderedMap<std::string, std::int32_t>& daily_battle_boss_dict();
    base::OrderedMap<std::string, double>& tianji_battle_boss_dict();
    std::array<std::string, 6>& tianji_hero_arrays();

    int vipLev();
    int totalVipVal();
    /// The row of the VIP level; past the last row, the last row.
    const DictRechargeVipModel* currentVipModel();

    void FreshPlayerJingjieLevAttribute();
    void FreshPlayerYueliLevAttribute();
    void FreshPlayerChenghaoAttribute();
    void FreshPlayerAttribute();

    /// The player level-up loop: climbs the level rows while the experience pays for them.
    static void AddPlayerExp(std::int32_t sourceExp, std::int32_t addExp, std::int32_t sourceLev, std::int32_t& newLev,
                             std::int32_t& newExp);

    GrowFullPlayer* fullPlayer;
    pb::PBInstPlayer instPlayer;
    NormalAttributeData jingjieAttributeData;
    NormalAttributeData yueliAttributeData;
    NormalAttributeData chenghaoAttributeData;

private:
    /// The prop of `key` when it changed since the last read, after clearing its flag; else null.
    GrowPlayerProp* TakeDirty(std::string_view key) const;

    std::vector<std::string> _canwuIds;
    std::vector<std::string> _recharged_item_list;
    std::vector<std::string> _active_chenghao_list;
    base::OrderedMap<std::string, std::int32_t> _daily_battle_boss_dict;
    base::OrderedMap<std::string, double> _tianji_battle_boss_dict;
    std::array<std::string, 6> _tianji_hero_arrays;
    std::int32_t _vipLev = 0;
    std::int32_t _remaindVipVal = 0;
    std::int32_t _totalVipVal = 0;
};

}  // namespace PELQ
