#pragma once

#include <string>

#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowFullPlayer;
struct DictRewardTaskModel;

/// One live task, the current link of a task chain, with the state that the red-dot pass derives for it.
class GrowTask {
public:
    enum TaskState { HadGetReward = -1, NotCompleted = 0, HadCompleted = 1, NotGetTask = 2 };

    GrowTask(GrowFullPlayer* /*parentPlayer*/, pb::PBInstTask instTask) : instTask(std::move(instTask)) {}

    void Update(const pb::PBInstTask& record) { instTask = record; }
    /// The row at `taskOrder` of the chain `taskGroup`; null when either is missing.
    const DictRewardTaskModel* modelData() const;
    /// The row's group, the key of the owner's task map; the record's group when the position has no row.
    std::string key() const;
    bool CheckTaskState() const;
    void SetRealState();
    int GetRealState() const { return realState; }

    pb::PBInstTask instTask;
    int realState = 0;
};

}  // namespace PELQ
