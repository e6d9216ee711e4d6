#include "data/TaskTable.h"

namespace PELQ {

void DictRewardTask::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.group; });
    dictIndexCaches.SortEach([](const Model& a, const Model& b) { return a.order < b.order; });

    for (const auto& [group, chain] : dictIndexCaches.All()) {
        const Model& first = *chain.front();
        if (first.trigger_enum != static_cast<int>(DictRewardTaskTriggerEnum::reward_check)) continue;
        if (first.task_type == "main") {
            dictMainCaches.Set(group, &chain);
        } else if (first.task_type == "day") {
            dictDayCaches.Set(group, &chain);
        } else if (first.task_type == "menpai") {
            dictMenpaiCaches.Set(group, &chain);
        } else {
            base::LogError("error type:" + first.task_type + " id:" + first.id);
        }
    }
}

const DictRewardTask::Chains& DictRewardTask::TaskDict() const {
    InitDictIndexCaches();
    return dictIndexCaches.All();
}

const DictRewardTask::Tab& DictRewardTask::dayTaskDict() const {
    InitDictIndexCaches();
    return dictDayCaches;
}

const DictRewardTask::Tab& DictRewardTask::mainTaskDict() const {
    InitDictIndexCaches();
    return dictMainCaches;
}

const DictRewardTask::Tab& DictRewardTask::menpaiTaskDict() const {
    InitDictIndexCaches();
    return dictMenpaiCaches;
}

}  // namespace PELQ
