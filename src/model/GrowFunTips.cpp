// The red-dot pass that runs after every applied answer, and the tutorial progress of the begin-game answer.

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/PELQDebug.h"
#include "data/CaveTables.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "data/TaskTable.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowMail.h"
#include "model/GrowMenPai.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTask.h"
#include "model/conditions/BaseCheckCondition.h"

namespace PELQ {

namespace {

std::int64_t TodayCount(const GrowFullPlayer& player, std::string_view key) {
    const GrowPlayerProp* prop = player.GetGrowPropByPropEnum(key);
    return prop ? prop->dayliCount() : 0;
}

/// The slot suggestions of every hero, with the answers of `GrowFun::CanTipEquip` (three arguments), from one walk of
/// each type's sorted list instead of one walk for every slot of every hero. The walk's answer is the first unworn
/// piece that fits unless the slot's own piece comes first; so each list needs only the first unworn piece that fits
/// each kind of hero, and the places of the worn pieces.
class SlotSuggestions {
public:
    explicit SlotSuggestions(const GrowFullPlayer& player) : player_(player) {}

    std::shared_ptr<GrowEquip> For(const GrowHero& hero, const std::shared_ptr<GrowEquip>& current,
                                   std::string_view equipType) {
        if (current) {
            const DictEquipEquipModel* row = current->modelData();
            if (row && row->qulity > 11) return nullptr;
        }
        const TypeIndex* index = IndexOf(equipType);
        if (!index) return nullptr;
        std::size_t best = index->firstOther;
        const StringList& weapons = hero.modelData ? hero.modelData->weapon_type : StringList();
        for (const auto& [subType, at] : index->firstWeapon) {
            if (at < best && std::ranges::find(weapons, subType) != weapons.end()) best = at;
        }
        if (current && PlaceOf(*index, current->instEquip.id(), best) <= best) return nullptr;
        return best < index->list->size() ? (*index->list)[best] : nullptr;
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    struct TypeIndex {
        const std::vector<std::shared_ptr<GrowEquip>>* list = nullptr;
        /// Record id and place of every worn piece, by id.
        std::vector<std::pair<std::int64_t, std::size_t>> worn;
        std::size_t firstOther = kNone;
        /// The first unworn weapon of each sub type, in the order the sub types first appear.
        std::vector<std::pair<std::string_view, std::size_t>> firstWeapon;
    };

    /// The place of the piece with `id` in the list, or kNone; an unworn piece is only looked for up to `limit`.
    static std::size_t PlaceOf(const TypeIndex& index, std::int64_t id, std::size_t limit) {
        const auto found = std::ranges::lower_bound(index.worn, id, {}, &std::pair<std::int64_t, std::size_t>::first);
        if (found != index.worn.end() && found->first == id) return found->second;
        const std::size_t end = std::min(limit, index.list->size());
        for (std::size_t at = 0; at < end; ++at) {
            if ((*index.list)[at]->instEquip.id() == id) return at;
        }
        return kNone;
    }

    const TypeIndex* IndexOf(std::string_view equipType) {
        for (const auto& [type, index] : indexes_) {
            if (type == equipType) return index ? &*index : nullptr;
        }
        std::optional<TypeIndex>& slot = indexes_.emplace_back(equipType, std::nullopt).second;
        const auto list = player_.classTypeEquips.Find(equipType);
        if (!list) return nullptr;
        TypeIndex& index = slot.emplace();
        index.list = &*list;
        for (std::size_t at = 0; at < list->size(); ++at) {
            const GrowEquip& piece = *(*list)[at];
            if (piece.instEquip.herouid() > 0) {
                index.worn.emplace_back(piece.instEquip.id(), at);
                continue;
            }
            const DictEquipEquipModel* row = piece.modelData();
            if (row && row->equip_type == "weapon") {
                const bool seen = std::ranges::any_of(
                    index.firstWeapon, [row](const auto& entry) { return entry.first == row->equip_sub_type; });
                if (!seen) index.firstWeapon.emplace_back(row->equip_sub_type, at);
            } else if (index.firstOther == kNone) {
                index.firstOther = at;
            }
        }
        std::ranges::sort(index.worn);
        return &index;
    }

    const GrowFullPlayer& player_;
    std::vector<std::pair<std::string_view, std::optional<TypeIndex>>> indexes_;
};

}  // namespace

void GrowFun::FreshTips() {
    auto tip = std::make_shared<GrowTip>();
    GrowFullPlayer& player = growFullPlayer();
    const DictDataManager& dict = DictDataManager::Instance();
    const auto& types = DictEquipEquipTypeEnumString::vlas;

    SlotSuggestions suggestions(player);
    for (const auto& [id, hero] : player.heros) {
        for (std::size_t slot = 0; slot < hero->equipGEs.size(); ++slot) {
            hero->equipsTips[slot] = suggestions.For(*hero, hero->equipGEs[slot], types[slot]);
        }
        for (std::size_t slot = 0; slot < hero->magicGEs.size(); ++slot) {
            hero->magicTips[slot] = suggestions.For(*hero, hero->magicGEs[slot], types[7 + slot]);
        }
    }

    for (const auto& [group, task] : player.tasks) {
        task->SetRealState();
        if (task->GetRealState() != GrowTask::HadCompleted) continue;
        const DictRewardTaskModel* row = task->modelData();
        if (!row) continue;
        if (row->trigger_enum != static_cast<int>(DictRewardTaskTriggerEnum::reward_check)) {
            base::LogError("非奖励任务不应该出现:" + row->id);
            continue;
        }
        if (row->task_type == "main") {
            tip->taskTip = true;
            tip->mainTaskTip = true;
        } else if (row->task_type == "day") {
            tip->taskTip = true;
            tip->dayTaskTip = true;
        } else if (row->task_type == "menpai") {
            tip->menPaiTaskTip = true;
        }
    }

    tip->signTip = TodayCount(player, "sign_count") <= 0;
    tip->mailTip =
        std::ranges::any_of(player.mails, [](const auto& entry) { return entry.second->GetReatState() == 0; });

    tip->heroTip = player.hasPlayerGoodExpItem() ||
                   std::ranges::any_of(player.sortedHeros, [](const auto& hero) { return hero->heroTip(); });

    // Past the end of a table the rows are missing; those red dots are then off.
    if (player.mainHero()) {
        const auto shuangxiu =
            dict.dictPlayerShuangxiu->Dict() ? dict.dictPlayerShuangxiu->Dict()->Find(player.playerLev()) : nullptr;
        tip->girlShuangxiuTip = shuangxiu && TodayCount(player, "shuangxiu_count") < (*shuangxiu)->count;
    }
    // The last realm and the last level have no row above them: nothing to break through to, so no dot.
    const DictPlayerXiuweiLevModel* realm = player.jingjieLevModel();
    if (realm && dict.dictPlayerXiuweiLev->TryGetModel(realm->id + 1)) {
        bool all = true;
        for (const std::string& taskId : realm->advance_task) {
            all = BaseCheckCondition::GetConditonObject(taskId)->CheckCondition() && all;
        }
        tip->jingjieTip = all;
    }
    const DictPlayerYueliLevelModel* level = player.yueliLevModel();
    if (level && dict.dictPlayerYueliLevel->TryGetModel(level->id + 1)) {
        tip->yueliTip = player.yueli_val() >= level->upExp;
    }
    if (player.growMenPai->menpaiId() >= 1) tip->zongmenFuliTip = TodayCount(player, "zongmenfuli_count") == 0;
    tipData = std::move(tip);
}

void GrowGuideData::SetDataBySetverData(std::string_view guideUnitData) {
    Init(guideUnitData, "");
    PELQDebug::LogGuideExe("<color=orange>大步骤信息:" + std::string(guideUnitData) + "</color>");
}

void GrowGuideData::Init(std::string_view unitData, std::string_view /*stepData*/) {
    units.clear();
    for (int index = 0; index < kUnitCount; ++index) {
        const auto position = static_cast<std::size_t>(index);
        // A character that is not a digit counts as not done.
        const bool done = position < unitData.size() && unitData[position] >= '1' && unitData[position] <= '9';
        units.push_back({index, done});
    }
    currentUnitID = -1;
}

void GrowGuideData::SetIsShowed(int unitID) {
    if (unitID >= 0 && unitID < static_cast<int>(units.size())) units[static_cast<std::size_t>(unitID)].isDone = true;
}

}  // namespace PELQ
