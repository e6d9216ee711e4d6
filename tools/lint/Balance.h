#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PELQ {

class BalanceServer;

/// A repeatable run of a new player's first stretch of play, on the game's own code: a local server in this process,
/// the player model built from its answers, each fight's sides built by the battle input builder and fought by the
/// simulation, and each won fight synced as the result screen syncs it. The main hero fights alone, without
/// equipment: in each chapter the idle fights walk its ordinary copies once, then the player challenges the boss, and
/// after a lost challenge again at each level gained in the idle fights. Time is what the battle area takes to show
/// each fight at the chapter's speed: the search, the record's playback and the result. The calendar is fixed and the
/// time zone is UTC, so every run draws the same.
class BalanceRun {
public:
    struct Chapter {
        std::string id;
        /// Game seconds from the start when the boss fell.
        double passedAt = 0;
        int heroLevel = 0;
        int idleFights = 0;
        int idleLost = 0;
        int bossFights = 0;
    };
    /// One new player's run, for one of the main hero's attribute choices.
    struct Player {
        std::string attribute;
        std::vector<Chapter> passed;
        int heroLevel = 0;
        int playerLevel = 0;
        int fights = 0;
        int lost = 0;
        /// Game seconds played.
        double seconds = 0;
        /// The lowest level at which this main hero alone, as the new player, beats each normal chapter's boss
        /// (0: not within the level cap).
        std::vector<int> bossLevels;
    };

    /// Opens the local server on the packed tables of `assets`. The registry then holds those tables: load the table
    /// sources afterwards to play them instead.
    explicit BalanceRun(const std::filesystem::path& assets);
    ~BalanceRun();
    BalanceRun(const BalanceRun&) = delete;
    BalanceRun& operator=(const BalanceRun&) = delete;

    /// A new account's first `seconds` of play with the main hero of the attribute row `attributeId`.
    Player Play(int attributeId, double seconds);
    /// Every attribute choice in turn.
    std::vector<Player> PlayEveryChoice(double seconds);

    static std::string Text(const std::vector<Player>& players);

private:
    std::unique_ptr<BalanceServer> server_;
    int accounts_ = 0;
};

}  // namespace PELQ
