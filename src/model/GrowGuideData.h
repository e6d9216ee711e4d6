#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

/// One tutorial unit and whether it is done.
struct GuideUnitData {
    int unitID = 0;
    bool isDone = false;
};

/// The tutorial progress of the own player: units 0 to 127 and the one the guide is running.
class GrowGuideData {
public:
    static constexpr int kUnitCount = 128;

    /// Loads the progress from the player record's guide flag string: a digit per unit, "0" for not done.
    void SetDataBySetverData(std::string_view guideUnitData);
    void Init(std::string_view unitData, std::string_view stepData);
    /// Marks a unit done; ids outside 0 to 127 are ignored.
    void SetIsShowed(int unitID);

    std::vector<GuideUnitData> units;
    int currentUnitID = -1;
};

}  // namespace PELQ
