/*
 * Derives values from the player record and from props that it reads through the owning full
 * player. The formation is stored as one text in the record, so its methods parse the text into
 * slots, change them and write the text back. List props are parsed into caches on demand:
 * TakeDirty yields a prop only after it has changed, and the accessor then reads the text again.
 * The bonus methods rebuild their ability data from table rows, and the title bonuses take their
 * ids from one of those caches. AddPlayerExp touches no player state and works on the numbers
 * passed in.
 */
#include "model/GrowSimplePlayer.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"
#include "model/GrowPlayerProp.h"
#include "model/SaturatingMath.h"
#include "model/ServerClock.h"

namespace PELQ {

GrowSimplePlayer::GrowSimplePlayer(GrowFullPlayer* owner, pb::PBInstPlayer record)
    : fullPlayer(owner), instPlayer(std::move(record)) {}

// Null when the table has no row for the level; the bonus methods further down test their rows for
// this before use.
const DictPlayerLevelModel* GrowSimplePlayer::levelModel() const {
    return DictDataManager::Instance().dictPlayerLevel->GetModel(playerLev()).Get();
}

const DictPlayerXiuweiLevModel* GrowSimplePlayer::jingjieLevModel() const {
    return DictDataManager::Instance().dictPlayerXiuweiLev->GetModel(instPlayer.jingjielev()).Get();
}

const DictPlayerYueliLevelModel* GrowSimplePlayer::yueliLevModel() const {
    return DictDataManager::Instance().dictPlayerYueliLevel->GetModel(instPlayer.yuelilev()).Get();
}

std::shared_ptr<GrowHero> GrowSimplePlayer::mainHero() const {
    return fullPlayer->GetGrowHero(instPlayer.mainheroid());
}

std::int64_t GrowSimplePlayer::GetLongPropValByPropEnum(std::string_view key) const {
    return fullPlayer->GetLongPropValByPropEnum(key);
}

std::string GrowSimplePlayer::GetStringPropValByPropEnum(std::string_view key) const {
    return fullPlayer->GetStringPropValByPropEnum(key);
}

std::int32_t GrowSimplePlayer::exp() const {
    return ToInt32(GetLongPropValByPropEnum("exp"));
}

std::int64_t GrowSimplePlayer::world_boss_buy_count() const {
    const GrowPlayerProp* prop = fullPlayer->GetGrowPropByPropEnum("world_boss_buy_count");
    return prop ? prop->dayliCount() : 0;
}

std::int64_t GrowSimplePlayer::xiuzhenDays() const {
    const ServerClock& clock = ServerClock::Current();
    // An account dated after this clock's now, as a clock a little ahead of ours dates a new one, is a day old.
    const base::TimeSpan elapsed =
        std::max(clock.CurrentTime() - clock.ToLocalTime(instPlayer.createtime()), base::TimeSpan::zero());
    // One real day counts as 8082 game days, and a started game day is cut off. Twelve hours give
    // 0.5 * 8082 = 4041 days; a prop value of 2 adds 2 * 365, for 4771 in all.
    const auto elapsedDays = static_cast<float>(base::TotalSeconds(elapsed) / 86400.0);
    const float gameDays = std::floor(elapsedDays * 8082.0F);
    const std::int64_t days = base::Saturate<std::int32_t>(gameDays);
    return SaturatingAdd(days, SaturatingMultiply(365, GetLongPropValByPropEnum("dongfu_player_rumeng_year")));
}

// The formation.

std::vector<std::string> GrowSimplePlayer::HeroArraysOf(const pb::PBInstPlayer& record) {
    // The result has arrayMaxCount slots however long the text is: missing parts stay empty and
    // surplus parts are ignored. A bare number such as "12" becomes "hero-12", while a part that
    // is already a full id is kept, so searches by hero id find both spellings.
    const std::vector<std::string> parts = base::Split(record.heroarray(), "&");
    std::vector<std::string> slots(arrayMaxCount);
    for (std::size_t slot = 0; slot < slots.size() && slot < parts.size(); ++slot) {
        const std::optional<int> number = base::TryParse<int>(parts[slot]);
        slots[slot] = number ? "hero-" + std::to_string(*number) : parts[slot];
    }
    return slots;
}

// Empty slots are written too, since a hero's place is given by its position alone. "hero-1", ""
// and "hero-3" become "hero-1&&hero-3&"; dropping the empty one would move the third hero to the
// second slot.
void GrowSimplePlayer::SetHeroArraysOf(pb::PBInstPlayer& record, const std::vector<std::string>& arrays) {
    std::string text;
    for (const std::string& entry : arrays) text += entry + "&";
    record.set_heroarray(text);
}

// Puts the hero into the first empty slot. A hero already placed returns false with the record
// untouched; a full formation also returns false, but its text is written back in the full id
// form.
bool GrowSimplePlayer::AddHeroArrayTo(pb::PBInstPlayer& record, const std::string& heroId) {
    std::vector<std::string> slots = HeroArraysOf(record);
    if (std::ranges::find(slots, heroId) != slots.end()) return false;
    const auto empty = std::ranges::find(slots, std::string());
    const bool added = empty != slots.end();
    if (added) *empty = heroId;
    SetHeroArraysOf(record, slots);
    return added;
}

bool GrowSimplePlayer::DeleteHeroArrayFrom(pb::PBInstPlayer& record, std::string_view heroId) {
    std::vector<std::string> slots = HeroArraysOf(record);
    // The main hero cannot be taken out of the formation.
    if (heroId == record.mainheroid()) return false;
    const auto found = std::ranges::find(slots, heroId);
    const bool removed = found != slots.end();
    // The slot is emptied, not erased, so the heroes behind it keep their places.
    if (removed) found->clear();
    SetHeroArraysOf(record, slots);
    return removed;
}

std::vector<std::string> GrowSimplePlayer::GetPlayerHeroArrays() const {
    return HeroArraysOf(instPlayer);
}

void GrowSimplePlayer::SetPlayerHeroArrays(const std::vector<std::string>& arrays) {
    SetHeroArraysOf(instPlayer, arrays);
}

bool GrowSimplePlayer::IsHeroExistArray(std::string_view heroId) const {
    const std::vector<std::string> slots = GetPlayerHeroArrays();
    return std::ranges::find(slots, heroId) != slots.end();
}

bool GrowSimplePlayer::AddPlayerHeroArray(const std::string& heroId) {
    return AddHeroArrayTo(instPlayer, heroId);
}

bool GrowSimplePlayer::DeletePlayerHeroArray(std::string_view heroId) {
    return DeleteHeroArrayFrom(instPlayer, heroId);
}

int GrowSimplePlayer::ArrayHasHeroCount() const {
    const std::vector<std::string> slots = GetPlayerHeroArrays();
    return static_cast<int>(std::ranges::count_if(slots, [](const std::string& slot) { return !slot.empty(); }));
}

// Empty slots and ids without a hero in the model are left out, so an index in the result is not a
// slot number.
std::vector<std::shared_ptr<GrowHero>> GrowSimplePlayer::GetPlayerGrowHeroArrays() const {
    std::vector<std::shared_ptr<GrowHero>> heroes;
    for (const std::string& slot : GetPlayerHeroArrays()) {
        if (slot.empty()) continue;
        if (auto hero = fullPlayer->GetGrowHero(slot)) heroes.push_back(std::move(hero));
    }
    return heroes;
}

// Prop list strings.

GrowPlayerProp* GrowSimplePlayer::TakeDirty(std::string_view key) const {
    // Clears the flag as it hands the prop out, so a change is seen once. Each prop key must
    // therefore feed a single cache: a second reader of the same key would find the flag cleared
    // and keep old contents. Null, for a missing or unchanged prop, tells the accessor to keep
    // what it has.
    GrowPlayerProp* prop = fullPlayer->GetGrowPropByPropEnum(key);
    if (!prop || !prop->isDirty) return nullptr;
    prop->isDirty = false;
    return prop;
}

namespace {

std::vector<std::string> ReadList(std::string_view text) {
    return base::Split(text, "#", base::EmptyParts::Drop);
}

// Reads "3:2#5:1" as 3 -> 2 and 5 -> 1. An item without a colon is skipped, while a value that
// does not parse is kept as 0.
template <class Value>
base::OrderedMap<std::string, Value> ReadPairs(std::string_view text) {
    base::OrderedMap<std::string, Value> map;
    for (const std::string& item : ReadList(text)) {
        const std::vector<std::string> parts = base::Split(item, ":");
        if (parts.size() < 2) continue;
        map.Set(parts[0], base::TryParse<Value>(parts[1]).value_or(Value{}));
    }
    return map;
}

}  // namespace

std::vector<std::string>& GrowSimplePlayer::recharged_item_list() {
    // The caller gets a reference to the cache itself. Edits made through it do not reach the
    // prop's text and are lost when the prop is next updated, as the list is then read anew.
    if (const GrowPlayerProp* prop = TakeDirty("recharged_item_list")) _recharged_item_list = ReadList(prop->propVal());
    return _recharged_item_list;
}

std::vector<std::string>& GrowSimplePlayer::active_chenghao_list() {
    if (const GrowPlayerProp* prop = TakeDirty("active_chenghao_list")) {
        _active_chenghao_list = ReadList(prop->propVal());
    }
    return _active_chenghao_list;
}

std::vector<std::string>& GrowSimplePlayer::canwuIds() {
    if (const GrowPlayerProp* prop = TakeDirty("dongfu_had_canwu_ids")) _canwuIds = ReadList(prop->propVal());
    return _canwuIds;
}

base::OrderedMap<std::string, std::int32_t>& GrowSimplePlayer::daily_battle_boss_dict() {
    // Reads the daily text of the prop, whereas the `tianji` map below is read from its lasting
    // text.
    if (const GrowPlayerProp* prop = TakeDirty("world_boss_battle_list")) {
        _daily_battle_boss_dict = ReadPairs<std::int32_t>(prop->dayliVal());
    }
    return _daily_battle_boss_dict;
}

base::OrderedMap<std::string, double>& GrowSimplePlayer::tianji_battle_boss_dict() {
    if (const GrowPlayerProp* prop = TakeDirty("tianji_boss_battle_list")) {
        _tianji_battle_boss_dict = ReadPairs<double>(prop->propVal());
    }
    return _tianji_battle_boss_dict;
}

std::array<std::string, 6>& GrowSimplePlayer::tianji_hero_arrays() {
    if (const GrowPlayerProp* prop = TakeDirty("tianji_hero_array")) {
        // Emptied first because the text names just the filled slots. "0:hero-5#2:hero-7" sets
        // slots 0 and 2, and without the reset a hero taken out of slot 1 would remain there.
        _tianji_hero_arrays = {};
        for (const std::string& item : ReadList(prop->propVal())) {
            const std::vector<std::string> parts = base::Split(item, ":");
            const std::optional<int> slot = parts.size() >= 2 ? base::TryParse<int>(parts[0]) : std::nullopt;
            // The number comes from stored text, so it is checked before it is used as an index;
            // an item outside the range is skipped.
            if (slot && *slot >= 0 && *slot < arrayMaxCount)
                _tianji_hero_arrays[static_cast<std::size_t>(*slot)] = parts[1];
        }
    }
    return _tianji_hero_arrays;
}

// VIP.

int GrowSimplePlayer::vipLev() {
    // Climbs from level 0, paying the `upexp` of each level from the prop's total. With steps of
    // 10 and 50 and a total of 30, level 0 costs 10 and leaves 20, which is less than 50: the
    // level is 1, the remainder 20, and `_totalVipVal` 60, the sum needed to reach level 2. The
    // three results are set together and stay until the prop changes.
    if (const GrowPlayerProp* prop = TakeDirty("huiyuan_val")) {
        _vipLev = 0;
        _remaindVipVal = ToInt32(prop->totalCount());
        _totalVipVal = 0;
        const auto* rows = DictDataManager::Instance().dictRechargeVip->Dict();
        while (rows) {
            const auto row = rows->Find(_vipLev);
            if (!row) break;
            const int upexp = (*row)->upexp;
            _totalVipVal = ToInt32(SaturatingAdd(_totalVipVal, upexp));
            if (_remaindVipVal < upexp) break;
            _remaindVipVal -= upexp;
            _vipLev += 1;
            if (_remaindVipVal <= 0) break;
        }
    }
    return _vipLev;
}

int GrowSimplePlayer::totalVipVal() {
    // Called for its effect: it brings `_totalVipVal` up to date before the value is read.
    vipLev();
    return _totalVipVal;
}

const DictRechargeVipModel* GrowSimplePlayer::currentVipModel() {
    const auto& vip = *DictDataManager::Instance().dictRechargeVip;
    const int level = vipLev();
    if (!vip.Dict()) return nullptr;
    // Paying the last row's step puts the level one past the table. With rows 0 to 3, a level of 4
    // finds no row and the last entry of the list is returned; a table that lacks row 0 gives null
    // at level 0.
    if (const auto row = vip.Dict()->Find(level)) return *row;
    const auto* rows = vip.getList();
    return rows && !rows->empty() && level > 0 ? rows->back() : nullptr;
}

// Bonuses.

void GrowSimplePlayer::FreshPlayerJingjieLevAttribute() {
    // Add accumulates, so the data is reset first; otherwise a second refresh would count the same
    // bonuses twice. Without a row the data stays reset.
    jingjieAttributeData.Reset();
    const auto& abilities = *DictDataManager::Instance().dictAbility;
    if (const DictPlayerXiuweiLevModel* row = jingjieLevModel()) {
        for (const std::string& id : row->advance_add) jingjieAttributeData.Add(abilities.GetModel(id).Get());
    }
}

void GrowSimplePlayer::FreshPlayerYueliLevAttribute() {
    yueliAttributeData.Reset();
    if (const DictPlayerYueliLevelModel* row = yueliLevModel()) {
        yueliAttributeData.Add(DictDataManager::Instance().dictAbility->GetModel(row->advance_add).Get());
    }
}

void GrowSimplePlayer::FreshPlayerChenghaoAttribute() {
    chenghaoAttributeData.Reset();
    const DictDataManager& dict = DictDataManager::Instance();
    const std::int32_t worn = ToInt32(GetLongPropValByPropEnum("current_equip_chenghao_id"));
    for (const std::string& item : active_chenghao_list()) {
        const std::optional<int> id = base::TryParse<int>(item);
        if (!id) continue;
        const auto row = dict.dictPlayerChenghao->GetModel(*id);
        if (!row) continue;
        // Every active entry with a table row contributes its `jihuo` ability; the one being worn
        // adds `peidai` on top. A worn id that is not in the active list gives nothing, because
        // the loop never reaches it.
        chenghaoAttributeData.Add(dict.dictAbility->GetModel(row->jihuo).Get());
        if (*id == worn) chenghaoAttributeData.Add(dict.dictAbility->GetModel(row->peidai).Get());
    }
}

void GrowSimplePlayer::FreshPlayerAttribute() {
    // The three parts fill separate data and do not read each other's results, so one can also be
    // refreshed alone after its own source has changed.
    FreshPlayerJingjieLevAttribute();
    FreshPlayerYueliLevAttribute();
    FreshPlayerChenghaoAttribute();
}

// Example: level 1 with 50 exp gains 400, and rows 1, 2 and 3 need 100, 200 and 300, row 3 being
// the last. 450 less 100 less 200 leaves 150 at level 3, where the climb ends. Without a level
// table the level stays and the experience is just summed.
void GrowSimplePlayer::AddPlayerExp(std::int32_t sourceExp, std::int32_t addExp, std::int32_t sourceLev,
                                    std::int32_t& newLev, std::int32_t& newExp) {
    // Summed in 64 bits, as two large 32-bit values could overflow before any level is paid for.
    std::int64_t exp = static_cast<std::int64_t>(sourceExp) + addExp;
    std::int32_t lev = sourceLev;
    const auto* levels = DictDataManager::Instance().dictPlayerLevel->Dict();
    const auto rowOf = [levels](std::int32_t level) -> const DictPlayerLevelModel* {
        const auto row = levels ? levels->Find(level) : nullptr;
        return row ? *row : nullptr;
    };
    // The level stops at the table's last row, where every screen still finds its row; experience beyond what
    // that row needs is kept, and shows as a full bar.
    while (const auto* row = rowOf(lev)) {
        if (exp < row->exp || !rowOf(lev + 1)) break;
        exp -= row->exp;
        lev += 1;
    }
    newLev = lev;
    newExp = ToInt32(exp);
}

}  // namespace PELQ
