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
    void Press(engine::Vec2 units);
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
    /// Whether a tap on `key` (a control, or a cell by what it shows) has led to a place that offers a control never
    /// tapped, there or within `depth` taps further down; `known` holds the places already looked at.
    bool LeadsToUntried(const std::string& key, int depth, std::map<std::pair<std::string, int>, bool>& known) const;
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
    /// How often each control has been tapped, by its path; the cells of a list are one control.
    std::map<std::string, double> taps_;
    /// How often the cells of a list have been tapped, by the list's control and what the cell shows.
    std::map<std::string, int> cellTaps_;
    /// The controls that could be tapped at the last tap, with what their panels showed and at how many taps in a row
    /// before that they had stood as they were.
    std::map<std::string, std::pair<std::size_t, int>> shownBefore_;
    /// What each panel has shown so far in the run, by its path and what it showed.
    std::set<std::string> seenViews_;
    /// What a place (a page or sub-page by its path, a panel by its path and what it shows) offered when a tap last
    /// saw it: its controls and the cells of its lists.
    struct Offer {
        std::set<std::string> controls;
        std::set<std::string> cells;
    };
    std::map<std::string, Offer> offers_;
    /// The places that each control or cell brought when last tapped: the pages and sub-pages that it opened, the
    /// panels that it changed.
    std::map<std::string, std::set<std::string>> leadsTo_;
    /// Whether a tap has come since the last restart or return to login: what it did is weighed at the next tap,
    /// whatever waits, drags or typing came between.
    bool afterTap_ = false;
    /// The last tap: its control or cell, whether it counted whole (so that the next tap can count it for less when
    /// it turns out to have shown something new or led to something untried) and whether it opened a page or brought
    /// in a sub-page.
    std::string lastTapKey_;
    std::string lastTapControl_;
    bool lastTapFull_ = false;
    bool lastTapBroughtIn_ = false;
    /// The page or sub-page of the last tap, the pages and sub-pages whose controls it could reach, and what each
    /// panel showed then, by its path.
    std::string lastTapHost_;
    std::set<std::string> hostsBefore_;
    std::map<std::string, std::size_t> panelViewsBefore_;
    SoakPages pages_;
    std::map<std::string, int> errors_;
    std::vector<std::string> exceptions_;
};
