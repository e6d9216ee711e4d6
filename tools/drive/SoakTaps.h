#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class GameObject;
}  // namespace engine

/// How the soak weighs the controls that a tap could reach, so that its random taps find the pages deep in the
/// menus. A control is chosen the less often the more it has been tapped, so that the taps spread over the buttons that
/// show rarely and lead deeper, instead of closing every page on its close control and backdrop, which show on every
/// page. A control is told by its path, with what its page was opened with, and its words; the cells of a list count as
/// one control, lest a long list draw most of the taps, and share its weight by what they show, the least tapped first,
/// so that the one good among thirty that opens a page of its own is chosen as often as the others; while a list shows
/// things never tapped, it weighs as some controls more. What the last tap revealed or changed, and what leads back to
/// something never tapped, weighs more again, and a control never tapped more than anything that leads to it.
class SoakTaps {
public:
    using Targets = std::vector<std::pair<engine::GameObject*, engine::Vec2>>;

    /// The targets as weighed for one tap, in their order.
    struct Weighed {
        std::vector<double> weights;
        /// Each target's control: its path with the cell numbers left out and its page's option names, its words,
        /// and on a panel that shows the thing chosen beside it, what the panel shows.
        std::vector<std::string> controls;
        /// For a target in a list, its control and what its cell shows; empty outside a list.
        std::vector<std::string> cells;
        /// The page or sub-page of each target, by its path.
        std::vector<std::string> hosts;
        /// Whether a panel shows something that it had never shown in the run.
        bool newView = false;
        /// The controls whose last tap led to something never tapped, with how many taps further it lies (0: on
        /// the page, sub-page or panel that the tap brought).
        std::map<std::string, int> leading;

        /// The key of target `i`: its cell, or its control outside a list.
        const std::string& KeyOf(std::size_t i) const { return cells[i].empty() ? controls[i] : cells[i]; }
    };

    /// Weighs the targets of a tap. It also notes what the last tap led to and what each page, sub-page and panel now
    /// offers, and counts the last tap for less when it turns out to have shown something new or led to something
    /// untried.
    Weighed Weigh(const Targets& targets);
    /// Notes the tap on target `chosen`: `opened` when it opened a page still new to the run or brought in a sub-page,
    /// which counts for less; `broughtIn` when it opened any page or brought in a sub-page.
    void Tapped(const Weighed& weighed, std::size_t chosen, bool opened, bool broughtIn);
    /// After a restart or a return to login: what the last tap did is no longer weighed at the next.
    void Forget() { afterTap_ = false; }

private:
    /// How many taps further down than a tap on `key` (a control, or a cell by what it shows) a control never tapped
    /// lies, by what that tap led to: 0 when the place that it brought offers one, up to `depth`; more than `depth`
    /// when none is that near. `known` holds the places already looked at.
    int UntriedDistance(const std::string& key, int depth, std::map<std::pair<std::string, int>, int>& known) const;

    /// How often each control has been tapped, by its path; the cells of a list are one control.
    std::map<std::string, double> taps_;
    /// How often the cells of a list have been tapped, by the list's control and what the cell shows.
    std::map<std::string, int> cellTaps_;
    /// How many things the cells of each list have shown when tapped, by the list's control.
    std::map<std::string, int> cellKinds_;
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
};
