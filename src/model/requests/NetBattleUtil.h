#pragma once

#include <string>

#include "data/ChapterTables.h"

namespace PELQ {

/// Starts a fight in one of the limited special copies: tests the limit in the model, records the fight in one
/// state sync and, once the server has accepted it, queues the fight in the special-copy battle area.
class NetBattleUtil {
public:
    static void StartShiLianBattle(const DictChapterCopyModel& currentCopyModel);
    static void StartHeroCollectionBattle(const DictChapterCopyModel& copyModel);
    static void StartGirlCollectionBattle(const DictChapterCopyModel& currentCopyModel);
    static void StartWorldBossBattle(const DictChapterChapterModel& model, const std::string& copyId);
    static void StartTianyuanBattle(const DictChapterChapterModel& chapterModel);
};

}  // namespace PELQ
