/*
 * Answers questions about the player's menpai and its boss from stored props, records and tables.
 * The menpai getters read the player's props again on each call, so they follow a changed prop at
 * once, and the row lookups build on those ids. The methods that add jiyuan ids only return new
 * text; storing it is up to the caller. The boss methods turn two records, either of which may be
 * absent, into fractions, reward ids and a remaining wait.
 */
#include "model/GrowMenPai.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/SaturatingMath.h"
#include "model/ServerClock.h"

namespace PELQ {

std::int64_t GrowMenPai::GetLongPropValByPropEnum(std::string_view key) const {
    return fullPlayer->GetLongPropValByPropEnum(key);
}

std::string GrowMenPai::GetStringPropValByPropEnum(std::string_view key) const {
    return fullPlayer->GetStringPropValByPropEnum(key);
}

// FreshTips treats ids from 1 up as belonging to a menpai and skips its fuli dot below that.
std::int32_t GrowMenPai::menpaiId() const {
    return ToInt32(GetLongPropValByPropEnum("menpai_id"));
}

const DictMenpaiMenpaiDataModel* GrowMenPai::menpaiData() const {
    return DictDataManager::Instance().dictMenpaiMenpaiData->GetModel(menpaiId()).Get();
}

std::string GrowMenPai::menpaiCopyId() const {
    const DictMenpaiMenpaiDataModel* row = menpaiData();
    return row ? row->jindiId : std::string();
}

// Each id is stored with a "#" after it, so "a#b#" splits into a and b; dropping empty parts
// removes the one behind the last "#".
std::vector<std::string> GrowMenPai::menpaijiyuanIdList() const {
    return base::Split(GetStringPropValByPropEnum("menpai_jiyuan_id_list"), "#", base::EmptyParts::Drop);
}

// Returns the list text with the id at its end, or the stored text when the id is already there:
// "a#b#" plus c gives "a#b#c#", plus b stays "a#b#".
std::string GrowMenPai::AddMenpaiJiyuanIdList(const std::string& newId) const {
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    std::vector<std::string> list = self.growMenPai->menpaijiyuanIdList();
    if (std::ranges::find(list, newId) != list.end()) return GetStringPropValByPropEnum("menpai_jiyuan_id_list");
    list.push_back(newId);
    std::string text;
    for (const std::string& id : list) text += id + "#";
    return text;
}

std::string GrowMenPai::AddMenpaiJiyuanIdList(const std::vector<std::string>& newIds) const {
    std::vector<std::string> list = GrowFun::Ins().growFullPlayer().growMenPai->menpaijiyuanIdList();
    for (const std::string& id : newIds) {
        // Checks against the growing list, so an id repeated within newIds also goes in once: "a#"
        // with b, b, a gives "a#b#".
        if (std::ranges::find(list, id) == list.end()) list.push_back(id);
    }
    std::string text;
    for (const std::string& id : list) text += id + "#";
    return text;
}

// Both values are day numbers. A start day later than the current one gives 0 instead of a
// negative span.
std::int64_t GrowMenPai::ShiwuElapsedDays() const {
    return std::max<std::int64_t>(
        0, SaturatingSubtract(fullPlayer->xiuzhenDays(), GetLongPropValByPropEnum("menpai_shiwu_start_time")));
}

// num is the yield for 365 days: 73 days at 10 give 730 / 365 = 2. The product saturates in 64
// bits before it becomes a float, which holds whole numbers exactly only up to 16,777,216, so
// larger products are rounded.
std::int64_t GrowMenPai::ShiwuUnits(std::int64_t num, std::int64_t days) {
    const float product = static_cast<float>(SaturatingMultiply(days, num));
    return base::Saturate<std::int64_t>(product / 365.0F);
}

// Gives 0 both when no shiwu is set and when its id has no row.
std::int64_t GrowMenPai::RunningShiwuUnits() const {
    const std::string current = menpai_shiwu_id();
    if (current.empty()) return 0;
    const auto row = DictDataManager::Instance().dictMenpaiMenpaiShiwu->GetModel(current);
    return row ? ShiwuUnits(row->num, ShiwuElapsedDays()) : 0;
}

// Id 0 stands for no menpai and is answered without a table lookup.
const DictMenpaiMenpaiDataModel* GrowMenPai::HeroSect(std::int32_t menpai) {
    if (menpai == 0) return nullptr;
    return DictDataManager::Instance().dictMenpaiMenpaiData->GetModel(menpai).Get();
}

const DictMenpaiMenpaiDiweiDataModel* GrowMenPai::menpai_diwei_model() const {
    return DictDataManager::Instance().dictMenpaiMenpaiDiweiData->GetModel(ToInt32(menpai_diwei())).Get();
}

std::vector<std::string> GrowMenPai::CheckJiyuanList(std::int32_t checkId) {
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    return CheckJiyuanList(checkId, ToInt32(self.GetLongPropValByPropEnum("player_select_hero_attribute_id")),
                           ToInt32(self.GetLongPropValByPropEnum("player_select_hero_jiyuan_id")),
                           ToInt32(self.GetLongPropValByPropEnum("player_select_hero_image_id")));
}

// Returns the ids, as text, that pass both a random draw and all three born lists. Repeating the
// call with the same arguments can give another list. If any of the four rows is missing, the
// result is empty and nothing is drawn.
std::vector<std::string> GrowMenPai::CheckJiyuanList(std::int32_t checkId, std::int32_t attribute, std::int32_t jiyuan,
                                                     std::int32_t image) {
    const DictDataManager& dict = DictDataManager::Instance();
    const auto attributeRow = dict.dictPlayerSelectHeroAttribute->GetModel(attribute);
    const auto jiyuanRow = dict.dictPlayerSelectHeroJiyuan->GetModel(jiyuan);
    const auto imageRow = dict.dictPlayerSelectHeroImage->GetModel(image);
    const auto check = dict.dictMenpaiMenpaiCheckData->GetModel(checkId);
    std::vector<std::string> passing;
    if (!attributeRow || !jiyuanRow || !imageRow || !check) return passing;
    auto holds = [](const IntList& list, int id) { return std::ranges::find(list, id) != list.end(); };
    for (const int sectId : check->idArray) {
        const auto sect = dict.dictMenpaiMenpaiData->GetModel(sectId);
        // Drawn before the row check, so each listed id uses up exactly one random value, even one
        // without a row.
        const double draw = GrowFun::Ins().randomUtil.value();
        if (!sect) continue;
        // The rate is in ten-thousandths: 2500 gives a chance of 0.25.
        const float chance = static_cast<float>(sect->rate) * 0.0001F;
        if (draw <= static_cast<double>(chance) && holds(sect->born_attri, attributeRow->id) &&
            holds(sect->born_image, imageRow->id) && holds(sect->born_jiyuan, jiyuanRow->id)) {
            passing.push_back(std::to_string(sectId));
        }
    }
    return passing;
}

// A fraction, not a number out of 100: 250 damage on 1000 total gives 0.25. The zero check
// prevents a division by zero.
double GrowMenpaiBoss::dmgPercent() const {
    if (!selfData || !bossRecordData || bossRecordData->totalhp() == 0) return 0;
    return static_cast<double>(selfData->damage()) / static_cast<double>(bossRecordData->totalhp());
}

double GrowMenpaiBoss::bossHpPercent() const {
    // bossAlive also covers the missing record, so it must be asked before totalhp is read.
    if (!bossAlive() || bossRecordData->totalhp() == 0) return 0;
    return static_cast<double>(bossRecordData->remaindhp()) / static_cast<double>(bossRecordData->totalhp());
}

bool GrowMenpaiBoss::bossAlive() const {
    return bossRecordData && bossRecordData->remaindhp() > 0;
}

std::vector<std::int32_t> GrowMenpaiBoss::damageRewardGetInfo() const {
    std::vector<std::int32_t> ids;
    if (!selfData) return ids;
    for (const std::string& entry : base::Split(selfData->damagerewardgetinfo(), "&", base::EmptyParts::Drop)) {
        // Entries that do not parse as a number are skipped, so "3&x&5" gives 3 and 5.
        if (const auto id = base::TryParse<int>(entry)) ids.push_back(*id);
    }
    return ids;
}

// Seconds left before the next fight, between 0 and the full cool-down. With a cool-down of 60, a
// fight 45 seconds ago leaves 15. Without own data there is no wait.
std::int64_t GrowMenpaiBoss::coolDownSecond() const {
    if (!selfData) return 0;
    const ServerClock& clock = ServerClock::Current();
    // The record's time is converted to local time first, so that both sides of the subtraction
    // are on the same clock.
    const base::TimeSpan since = clock.CurrentTime() - clock.ToLocalTime(selfData->lastattacktime());
    // A last fight that the server dates after this clock's now was fought just now, not longer ago than never.
    const auto elapsed = std::max<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count(), 0);
    const std::int64_t coolDown = GrowFun::menpaiBossCoolDownSecond;
    return elapsed <= coolDown ? coolDown - elapsed : 0;
}

}  // namespace PELQ
