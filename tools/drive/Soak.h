#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "tools/drive/SoakHoldings.h"
#include "tools/drive/SoakPages.h"
#include "tools/drive/SoakTaps.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine

class DriveClient;

namespace PELQ {
class UISubPage;
}  // namespace PELQ

/// A long random run of the real client, from one seed so that a failure can be had again: taps, drags and typing on
/// whatever is visible (the taps favouring the controls tapped least), mixed with what a player's network and device do
/// to a game: lost replies, outages, jumps of the calendar, restarts and returns to login. It stops at the first
/// exception, crash report, fatal box or wait mask that stays. At the end it brings the network back, lets the resent
/// requests land, logs in again on a fresh client and compares the heroes, pieces, goods, currencies, mails and tasks
/// that the old one held with those of the new one's begin-game answer; without lost replies they must be the same. It
/// counts the pages that opened, and names those that never did. So that the taps can reach every feature's pages, the
/// player is first given the level that opens them all and something of everything that they spend.
class Soak {
public:
    struct Options {
        int steps = 1000;
        std::uint64_t seed = 1;
        bool loseReplies = true;
        /// Stops stepping once every page that a tap can open has opened, and goes on to the comparison.
        bool untilEveryPage = false;
        /// Writes a line for each tap (the control chosen, its chance, what the tap did) and each disturbance.
        bool trace = false;
    };

    struct Result {
        bool ok = true;
        int step = 0;
        std::string message;
    };

    Soak(DriveClient& client, const Options& options, std::ostream& out);
    Result Run();

private:
    struct Failure {
        std::string message;
    };

    /// A line of how far the run is: steps, pages opened, the scene's objects.
    void Progress();
    void Act();
    void Tap();
    void Drag();
    void Type();
    void Outage();
    void ClockJump();
    void LoginStep();
    bool LoggingIn() const;
    void Frames(int count);
    void Seconds(double seconds);
    void Check();
    /// Presses and releases at a point; returns false when `target`, the control pressed, slid away between the two
    /// so that the release fell on another control or none, and the tap clicked nothing.
    bool Press(engine::Vec2 units, engine::GameObject* target = nullptr);
    void Restart();
    void ReturnToLogin();
    /// Taps through the login until the home screen shows; throws Failure after five minutes of game time.
    void Login();
    /// After the first login: the server grants the player a level and holdings, and the client starts again.
    void GrantStart();
    void Settle();
    /// Pulls the news, new mail with it, and steps until the answer is in.
    void PullNews();
    void CompareWithNewLogin();
    /// The objects that a tap or a drag would reach, at the points to press, from the visible graphics.
    std::vector<std::pair<engine::GameObject*, engine::Vec2>> Reachable(bool drags) const;
    /// The sub-pages shown or sliding in.
    std::set<const PELQ::UISubPage*> SubPagesIn() const;
    int Roll(int below);

    DriveClient& client_;
    engine::Application* app_;
    Options options_;
    std::ostream& out_;
    std::mt19937_64 random_;
    std::filesystem::path crashFolder_;
    int step_ = 0;
    int outageSteps_ = 0;
    int maskFrames_ = 0;
    bool lostReply_ = false;
    /// While set, the first frame that holds a player keeps its holdings.
    bool capture_ = false;
    std::optional<SoakHoldings::Records> captured_;
    std::map<std::string, int> counts_;
    SoakTaps taps_;
    SoakPages pages_;
    std::map<std::string, int> errors_;
    std::vector<std::string> exceptions_;
};
