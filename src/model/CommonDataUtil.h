#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ChapterTables.h"
#include "data/RecruitTables.h"
#include "model/Drop.h"

namespace PELQ {

class UpdateData;
struct NormalAttributeData;

/// Small operations over the game data that many screens and the model share: names and sources of item
/// references, reward lines, reward ids turned into drops or deltas, the possible drops of a copy, attribute
/// differences as text, the cave and chore log lines, and lists of task conditions.
class CommonDataUtil {
public:
    static std::vector<std::string> getItemFormModel(std::string_view classId, std::string_view propId,
                                                     std::string_view objId);
    static std::string DropToDictName(std::string_view classId, std::string_view propId, std::string_view objId);
    static std::string DropToName(std::string_view classId, std::string_view propId, std::string_view objId);
    static std::string GetDropToString(std::string_view classId, std::string_view propId, std::string_view objId,
                                       std::int64_t num);
    static std::string GetDropToString(const Drop& drop);
    static void GetDropsToSB(const std::vector<Drop>& drops, std::string& sb);
    static std::string GetDropsToStrings(const std::vector<Drop>& drops);
    /// One drop per reward id in order; an id without a reward row is left out after the table's miss line.
    static std::vector<Drop> ConvertRewardsToDropData(const std::vector<std::string>& rewards);
    static UpdateData ConvertRewardsToUpdateData(const std::vector<std::string>& rewards);
    static std::vector<Drop> ConvertZhaomuToDropData(const std::vector<const DictZhaomuZhaomuDropItemModel*>& items);
    static std::vector<Drop> GetMayBeDrops(const DictChapterCopyModel& copyModel);
    static std::string NormalAttributeToSB(const NormalAttributeData& atr);
    /// Posts event 1000 with the text of one log entry (a std::string) as its payload.
    static void PushDongFuLog(std::string_view text);
    /// The same with event 1001.
    static void PushMenPaiShiwuLog(std::string_view text);
    static bool CheckTaskCondition(const std::vector<std::string>& taskIds);
};

}  // namespace PELQ
