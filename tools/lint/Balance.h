#pragma once

#include <string>
#include <vector>

#include "data/DictDataManager.h"

namespace PELQ {

/// A repeatable run of a new player's first half hour: the main hero alone, levelled only by the idle fights of the
/// current chapter, challenges the chapter's boss whenever the boss can be beaten. Fights are the real simulation;
/// time is the replay time of their records (each action's cast time) plus a pause between fights.
struct BalanceRun {
    struct Chapter {
        std::string id;
        /// Game seconds from the start when the boss fell.
        double passedAt = 0;
        int heroLevel = 0;
        int idleFights = 0;
    };
    std::vector<Chapter> passed;
    /// The lowest level at which the hero alone beats each normal chapter's boss (0: not within level 100).
    std::vector<int> bossLevels;

    static BalanceRun Run(const DictDataManager& registry, double seconds);
    std::string Text() const;
};

}  // namespace PELQ
