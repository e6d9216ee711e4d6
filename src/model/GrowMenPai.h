#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SectTables.h"
#include "protocol/schema/SectBoss.pb.h"

namespace PELQ {

class GrowFullPlayer;

/// The sect view of one player model: the sect values read live from the player's props, paired with the sect
/// tables, and the affinity rules that decide which sects a player is offered.
class GrowMenPai {
public:
    explicit GrowMenPai(GrowFullPlayer* parentPlayer) : fullPlayer(parentPlayer) {}

    std::int64_t GetLongPropValByPropEnum(std::string_view key) const;
    std::string GetStringPropValByPropEnum(std::string_view key) const;
    std::int32_t menpaiId() const;
    const DictMenpaiMenpaiDataModel* menpaiData() const;
    /// The copy of the sect's forbidden ground; empty without a sect row.
    std::string menpaiCopyId() const;
    std::vector<std::string> menpaijiyuanIdList() const;
    /// The own player's affinity list with the id added, as the prop's text; the model is not changed.
    std::string AddMenpaiJiyuanIdList(const std::string& newId) const;
    std::string AddMenpaiJiyuanIdList(const std::vector<std::string>& newIds) const;
    std::int64_t menpai_weiwang() const { return GetLongPropValByPropEnum("menpai_weiwang"); }
    std::int64_t menpai_gongxian() const { return GetLongPropValByPropEnum("menpai_gongxian"); }
    std::int64_t menpai_diwei() const { return GetLongPropValByPropEnum("menpai_diwei"); }
    const DictMenpaiMenpaiDiweiDataModel* menpai_diwei_model() const;
    std::string menpai_shiwu_id() const { return GetStringPropValByPropEnum("menpai_shiwu_id"); }
    /// Game days since the running chore began or was last settled; a start in the future (a device clock set back)
    /// counts as 0.
    std::int64_t ShiwuElapsedDays() const;
    /// What a chore yielding `num` a game year has made in `days`: the 64-bit product, divided by 365 in single
    /// precision and cut toward zero.
    static std::int64_t ShiwuUnits(std::int64_t num, std::int64_t days);
    /// What the running chore has made so far; 0 without one or without its row.
    std::int64_t RunningShiwuUnits() const;

    /// The row of a hero's sect; null for a hero of no sect, whose id 0 has no row, and for a sect the table lacks,
    /// which alone is logged as a missing row.
    static const DictMenpaiMenpaiDataModel* HeroSect(std::int32_t menpai);

    /// The sects of the check row that pass the affinity check for the own player's new-player choices.
    static std::vector<std::string> CheckJiyuanList(std::int32_t checkId);
    /// The same for the given choices; one draw of the general random source per sect of the row. Empty when a
    /// choice row or the check row is missing.
    static std::vector<std::string> CheckJiyuanList(std::int32_t checkId, std::int32_t attribute, std::int32_t jiyuan,
                                                    std::int32_t image);

    GrowFullPlayer* fullPlayer;
};

/// The client's copy of the own player's sect boss state, filled by the sect boss answers, and what the sect boss
/// screens derive from it.
class GrowMenpaiBoss {
public:
    double dmgPercent() const;
    double bossHpPercent() const;
    bool bossAlive() const;
    std::int32_t battleNum() const { return selfData ? selfData->battlenum() : 0; }
    std::int32_t buyCount() const { return selfData ? selfData->buycount() : 0; }
    std::vector<std::int32_t> damageRewardGetInfo() const;
    std::int64_t coolDownSecond() const;

    std::optional<pb::PBInstMenpaiBossDateRank> selfData;
    std::optional<std::vector<pb::CustomMenpaiBossRankInfo>> rankData;
    std::optional<pb::PBInstMenpaiBossRecord> bossRecordData;
    std::string currentRank;
};

}  // namespace PELQ
