// The red-dot pass that runs after every applied answer, and the tutorial progress of the begin-game answer.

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

}  // namespace

void GrowFun::FreshTips() {
    auto tip = std::make_shared<GrowTip>();
    GrowFullPlayer& player = growFullPlayer();
    const DictDataManager& dict = DictDataManager::Instance();
    const auto& types = DictEquipEquipTypeEnumString::vlas;

    for (const auto& [id, hero] : player.heros) {
        for (std::size_t slot = 0; slot < hero->equipGEs.size(); ++slot) {
            hero->equipsTips[slot] = CanTipEquip(*hero, hero->equipGEs[slot], types[slot]);
        }
        for (std::size_t slot = 0; slot < hero->magicGEs.size(); ++slot) {
            hero->magicTips[slot] = CanTipEquip(*hero, hero->magicGEs[slot], types[7 + slot]);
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
    if (const DictPlayerXiuweiLevModel* realm = player.jingjieLevModel()) {
        bool all = true;
        for (const std::string& taskId : realm->advance_task) {
            all = BaseCheckCondition::GetConditonObject(taskId)->CheckCondition() && all;
        }
        tip->jingjieTip = all;
    }
    if (const DictPlayerYueliLevelModel* level = player.yueliLevModel()) {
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
