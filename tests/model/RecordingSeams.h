#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Seams.h"

namespace PELQ::test {

/// The pop-up board, keeping the lines it was asked to show.
class RecordingBoard final : public PopMessageBoard {
public:
    void CreatePopMessage(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

/// The special-copy battle area, keeping the copies queued and counting the battle pages shown.
class RecordingQueue final : public BattleQueue {
public:
    void ForceBattleCopyID(std::string_view copyId) override { queued.emplace_back(copyId); }
    void ShowBattlePage() override { ++pagesShown; }
    std::vector<std::string> queued;
    int pagesShown = 0;
};

}  // namespace PELQ::test
