#include "tools/drive/SoakTaps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/widgets/FighterPoses.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "ui/base/UIBase.h"
#include "ui/base/UIPage.h"
#include "ui/base/UISubPage.h"

namespace {

/// How much a tap that opened a page new to the run or brought in a sub-page adds to its control's count, against one
/// for any other tap.
constexpr double kOpeningTapWeight = 0.25;
/// How much more a control weighs when it was not there at the tap before, or not as it is; the pull halves at each
/// tap while it stays, so that a player who opens the bag looks at it for a few taps before going elsewhere, and
/// looks first at what the last tap brought (the buttons of the good just chosen).
constexpr double kRevealedWeight = 8;
/// How much more again a control weighs when the last tap changed what its panel shows beside the control tapped (the
/// bag's "使用" once a good is chosen, the advance tab's "升级" once another hero is): a player looks first at what the
/// thing just chosen offers.
constexpr double kChangedPanelWeight = 4;
/// How much more a control weighs when its last tap brought a page, a sub-page or a panel's view that offers a control
/// never tapped: a player goes back to where something is left to try (the "使用" of the chest whose cell was chosen,
/// the ranking of the sect boss behind its page). The pull halves with each tap further down that the untried control
/// lies, up to `kLeadDepth` taps, so that what is one tap from something new draws more than the menus that lead
/// everywhere.
constexpr double kLeadWeight = 16;
constexpr int kLeadDepth = 4;
/// The distance of a control that leads to nothing untried within `kLeadDepth` taps.
constexpr int kNoLead = kLeadDepth + 1;

/// How much more a control weighs whose nearest untried control lies `distance` taps past the place that it brings.
double LeadPull(int distance) {
    return distance > kLeadDepth ? 1.0 : 1.0 + std::ldexp(kLeadWeight - 1.0, -distance);
}
/// How much more a control never tapped weighs, outside a list: as much as one whose tap would lead to it, one tap
/// nearer than that control. Else a control that leads to something untried outweighs the untried control itself,
/// some twelve to one, when both stand on one panel: the chest's "获取途径", tapped once, opens a page that always
/// shows a way never tried for the good shown, and drew the taps away from the chest's own "使用" beside it.
constexpr double kUntriedWeight = 1.0 + 2 * (kLeadWeight - 1.0);
/// A list weighs as one control more for each thing that its cells show and that has never been tapped, up to this
/// many controls in all: a list of thirty goods is more to try than a tab beside it, until they have been tried.
constexpr std::size_t kUntriedListMost = 8;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The names of the options that a page was opened with, as a mark on its name in a path: the sect page opened on
/// another sect, whose halls only say that the player is not of it, is another page to a player than the player's own,
/// opened with none. Their values are left out: they name what the page shows, and an item's page is one page whichever
/// good or currency it shows, the dismantling's choice one page whatever has been chosen on it.
std::string OpenedWith(const engine::GameObject& object) {
    const PELQ::UIPage* page = object.First<PELQ::UIPage>();
    if (!page) return {};
    std::string with;
    for (const auto& option : page->Options().All()) with += (with.empty() ? "?" : "&") + option.first;
    return with;
}

/// An object's path, each page in it marked with the options that it was opened with, and the numbers of the boxes in
/// it left out: each question box is made under a name of its own ("YesAndNoBox@@12"), yet one box is the same to a
/// player as the last, and its buttons, tapped once, are tried. Told apart by their numbers, the buttons of every new
/// box would stay untried, and what opens a box (leaving the sect, dismantling heroes) would always lead to something
/// untried.
std::string PathOf(const engine::GameObject& object) {
    std::string path;
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        std::string name = at->Name();
        if (const std::size_t box = name.find("@@"); box != std::string::npos) {
            std::size_t end = box + 2;
            while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
            if (end > box + 2) name.replace(box + 2, end - box - 2, "#");
        }
        name += OpenedWith(*at);
        path = path.empty() ? std::move(name) : name + "/" + path;
    }
    return path;
}

/// The control that an object is, by its path with the cell numbers of lists left out.
std::string ControlOf(const engine::GameObject& object) {
    const std::string path = PathOf(object);
    std::string control;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        control += AllDigits(name) ? "#" : name;
        if (slash == std::string_view::npos) break;
        control += '/';
        rest.remove_prefix(slash + 1);
    }
    return control;
}

/// What the cell of a list that holds `object` shows (its texts, digits left out as on a control, and pictures), or
/// nothing outside a list: two cells that show the same thing are one to a player, whichever place in the list they
/// hold and however many of it they count.
std::string CellShows(const engine::GameObject& object) {
    const engine::GameObject* cell = nullptr;
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        if (AllDigits(at->Name())) cell = at;
    }
    if (!cell) return {};
    std::string shows;
    for (const engine::SpriteImage* image : cell->GetAllInChildren<engine::SpriteImage>()) {
        if (image->GetSprite()) shows += image->GetSprite()->info.name + ";";
    }
    for (const engine::Text* text : cell->GetAllInChildren<engine::Text>()) {
        for (const char c : text->PlainText()) {
            if (c < '0' || c > '9') shows += c;
        }
        shows += ';';
    }
    return shows;
}

void AddLabel(const engine::GameObject& object, std::string& label) {
    if (!object.ActiveSelf() || object.First<engine::ScrollView>()) return;
    if (const engine::Text* text = object.First<engine::Text>()) {
        for (const char c : text->PlainText()) {
            if (c < '0' || c > '9') label += c;
        }
    }
    for (const engine::GameObject* child : object.Children()) AddLabel(*child, label);
}

/// The words on a control, its digits left out (a count or a timer on it changes nothing of what it does): one button
/// that reads "使用" for one good and "合成" for another is two actions to a player. The words in a scroll area are
/// what it holds, not what it is: a list of rewards is the same control whatever it lists.
std::string LabelOf(const engine::GameObject& object) {
    std::string label;
    AddLabel(object, label);
    return label;
}

/// The panel that holds a control: its nearest ancestor that shows one thing of several, a sub-page (a tab of the
/// home screen, the chosen hero's advance) or a part of one (the item chosen in the bag), whose buttons act on what it
/// shows. A control on a page itself has none: a page's frame, its menus and close control, stays what it is whatever
/// the page shows.
const engine::GameObject* PanelOf(const engine::GameObject& object) {
    for (const engine::GameObject* at = object.Parent(); at; at = at->Parent()) {
        if (at->First<PELQ::UIPage>()) return nullptr;
        if (at->First<PELQ::UIPart>()) return at;
    }
    return nullptr;
}

/// Whether a panel shows the thing chosen beside it: a part of a page or sub-page (the bag's chosen good), or a
/// sub-page inside another (a tab of the chosen hero).
bool ShowsChosen(const engine::GameObject& panel) {
    if (!panel.First<PELQ::UIBase>()) return true;
    for (const engine::GameObject* at = panel.Parent(); at; at = at->Parent()) {
        if (at->First<PELQ::UISubPage>()) return true;
    }
    return false;
}

void AddView(const engine::GameObject& object, const engine::GameObject& panel, std::string& view) {
    if (!object.ActiveSelf() || object.ParkedOrZero()) return;
    if (&object != &panel && object.First<PELQ::UIPart>()) return;
    if (object.First<engine::ScrollView>() || object.First<engine::FrameAnimation>() ||
        object.First<engine::Particles>() || object.First<engine::FighterPoses>()) {
        return;
    }
    if (const engine::Text* text = object.First<engine::Text>()) {
        for (const char c : text->PlainText()) {
            if (c < '0' || c > '9') view += c;
        }
        view += ';';
    }
    if (const engine::SpriteImage* image = object.First<engine::SpriteImage>(); image && image->GetSprite()) {
        view += image->GetSprite()->info.name + ";";
    }
    for (const engine::GameObject* child : object.Children()) AddView(*child, panel, view);
}

/// What a panel shows, as a short key: its texts, digits left out as on a control, and its pictures, leaving out the
/// panels inside it (pages, sub-pages and parts such as the bag's chosen good), which show their own things and whose
/// change leaves the controls beside them as they were, its lists, whose cells are told apart by what they show and
/// change as they scroll, and what moves by itself (animations, particles, fighters).
std::size_t ViewOf(const engine::GameObject& panel) {
    std::string view;
    AddView(panel, panel, view);
    return std::hash<std::string>{}(view);
}

/// The page or sub-page that holds a control, by its path.
std::string HostOf(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        if (at->First<PELQ::UIBase>()) return PathOf(*at) + "/";
    }
    return {};
}

/// A panel as it shows one thing, such as the bag's panel with one good chosen.
std::string PlaceOf(const engine::GameObject& panel, std::size_t view) {
    return fmt::format("{}|{:x}", PathOf(panel), view);
}

}  // namespace

SoakTaps::Weighed SoakTaps::Weigh(const Targets& targets) {
    Weighed weighed;
    std::vector<std::string>& controls = weighed.controls;
    std::vector<std::string>& cells = weighed.cells;
    std::vector<const engine::GameObject*> panels;
    std::vector<std::string>& hosts = weighed.hosts;
    std::map<std::string, std::size_t> shown;
    std::map<const engine::GameObject*, std::size_t> views;
    std::map<std::string, std::set<std::string>> untried;
    for (const auto& target : targets) {
        const std::string shows = CellShows(*target.first);
        const std::string label = shows.empty() ? LabelOf(*target.first) : std::string();
        const engine::GameObject* panel = panels.emplace_back(PanelOf(*target.first));
        hosts.push_back(HostOf(*target.first));
        std::size_t view = 0;
        if (panel) {
            const auto known = views.find(panel);
            view = known != views.end() ? known->second : views.emplace(panel, ViewOf(*panel)).first->second;
        }
        std::string control = ControlOf(*target.first) + (label.empty() ? "" : "|" + label);
        // On a panel that shows the item chosen beside it, such as the bag's, a control does what that item does: the
        // "使用" of a chest and that of a pill are two actions, each tapped less often the more it has been tapped, and
        // so are the "升级" of a hero above the player's level and that of one below.
        if (shows.empty() && panel && ShowsChosen(*panel)) control += fmt::format("|{:x}", view);
        controls.push_back(std::move(control));
        cells.push_back(shows.empty() ? std::string() : controls.back() + "|" + shows);
        shown.emplace(controls.back(), view);
        if (!cells.back().empty() && cellTaps_[cells.back()] == 0) untried[controls.back()].insert(cells.back());
    }
    // A control that one of the last taps revealed (a tab's contents, the buttons of the item just chosen), or whose
    // panel it changed (the advance tab's buttons once another hero is chosen), weighs more than those that stood
    // there before as they were, as the frame of the home screen does beside whatever tab it shows.
    std::map<std::string, std::size_t> panelViews;
    std::set<const engine::GameObject*> changed;
    for (const auto& [panel, view] : views) {
        const std::string path = PathOf(*panel);
        panelViews.emplace(path, view);
        const auto before = panelViewsBefore_.find(path);
        if (afterTap_ && before != panelViewsBefore_.end() && before->second != view &&
            path.starts_with(lastTapHost_)) {
            changed.insert(panel);
        }
    }
    // What the last tap led to, and what each page, sub-page and panel offers now: a control whose last tap led to a
    // place offering something never tapped weighs more, and so does a list with such cells, those cells most.
    const auto keyOf = [&](std::size_t i) { return weighed.KeyOf(i); };
    if (afterTap_) {
        std::set<std::string>& led = leadsTo_[lastTapKey_];
        led.clear();
        for (const std::string& host : hosts) {
            if (lastTapBroughtIn_ && !hostsBefore_.contains(host)) led.insert(host);
        }
        for (const engine::GameObject* panel : changed) led.insert(PlaceOf(*panel, views[panel]));
    }
    std::map<std::string, Offer> offers;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (const std::string& place : {hosts[i], panels[i] ? PlaceOf(*panels[i], views[panels[i]]) : std::string()}) {
            if (!place.empty()) (cells[i].empty() ? offers[place].controls : offers[place].cells).insert(keyOf(i));
        }
    }
    for (auto& [place, offer] : offers) offers_[place] = std::move(offer);
    std::map<std::pair<std::string, int>, int> known;
    std::vector<double> shares;
    std::map<std::string, double> cellShares;
    std::map<std::string, int>& leading = weighed.leading;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const int distance = UntriedDistance(keyOf(i), kLeadDepth, known);
        if (distance <= kLeadDepth) {
            const auto [at, fresh] = leading.try_emplace(controls[i], distance);
            if (!fresh) at->second = std::min(at->second, distance);
        }
        shares.push_back((cells[i].empty() ? 1.0 : 1.0 / (1 + cellTaps_[cells[i]])) * LeadPull(distance));
        cellShares[controls[i]] += shares.back();
    }
    std::vector<double>& weights = weighed.weights;
    std::map<std::string, std::pair<std::size_t, int>> ages;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string& control = controls[i];
        const auto before = shownBefore_.find(control);
        const bool same = before != shownBefore_.end() && before->second.first == shown[control];
        const int age = same ? before->second.second + 1 : 0;
        ages[control] = {shown[control], age};
        const double revealed = std::max(1.0, std::ldexp(kRevealedWeight, -age));
        const double share = shares[i] / cellShares[control];
        const auto list = untried.find(control);
        const double pull =
            list == untried.end() ? 1.0 : static_cast<double>(std::min(1 + list->second.size(), kUntriedListMost));
        const double follows = age == 0 && cells[i].empty() && changed.contains(panels[i]) ? kChangedPanelWeight : 1.0;
        const auto leads = leading.find(control);
        const bool untriedControl = cells[i].empty() && taps_[control] == 0;
        const double lead = untriedControl ? kUntriedWeight : leads == leading.end() ? 1.0 : LeadPull(leads->second);
        // A list's taps are spread over the things that its cells have shown: it counts as tapped as often as the
        // average of them, so that a list of twenty goods, each tried twice, weighs as a button tried twice.
        const auto kinds = cellKinds_.find(control);
        const double tapped =
            cells[i].empty() || kinds == cellKinds_.end() ? taps_[control] : taps_[control] / kinds->second;
        weights.push_back(revealed * follows * lead * pull * share / (1 + tapped));
    }
    shownBefore_ = std::move(ages);
    panelViewsBefore_ = std::move(panelViews);
    // A tap that made a panel show something never shown before in the run (the bag's panel with a good never chosen,
    // the advance tab with another hero), or that led to a place offering a control never tapped (the chest's panel
    // while its "使用" is untried), found something, as a tap that opens a page does, and counts for less: the list
    // beside such a panel keeps its pull until its things have been looked at and tried.
    bool& newView = weighed.newView;
    for (const auto& [panel, view] : views) {
        newView = seenViews_.insert(PathOf(*panel) + "|" + std::to_string(view)).second || newView;
    }
    const bool found = newView || (afterTap_ && UntriedDistance(lastTapKey_, 0, known) == 0);
    if (found && afterTap_ && lastTapFull_) {
        taps_[lastTapControl_] -= 1.0 - kOpeningTapWeight;
        // Once only, should the next tap miss and leave this the last.
        lastTapFull_ = false;
    }
    return weighed;
}

void SoakTaps::Tapped(const Weighed& weighed, std::size_t chosen, bool opened, bool broughtIn) {
    const std::string& control = weighed.controls[chosen];
    taps_[control] += opened ? kOpeningTapWeight : 1.0;
    afterTap_ = true;
    lastTapKey_ = weighed.KeyOf(chosen);
    lastTapControl_ = control;
    lastTapFull_ = !opened;
    // A panel in the page or sub-page of the control tapped that shows something else after the tap shows what the
    // tap chose.
    lastTapHost_ = weighed.hosts[chosen];
    lastTapBroughtIn_ = broughtIn;
    hostsBefore_ = {weighed.hosts.begin(), weighed.hosts.end()};
    if (!weighed.cells[chosen].empty() && ++cellTaps_[weighed.cells[chosen]] == 1) ++cellKinds_[control];
}

int SoakTaps::UntriedDistance(const std::string& key, int depth,
                              std::map<std::pair<std::string, int>, int>& known) const {
    const auto led = leadsTo_.find(key);
    if (led == leadsTo_.end()) return kNoLead;
    int nearest = kNoLead;
    for (const std::string& place : led->second) {
        const auto offer = offers_.find(place);
        if (offer == offers_.end()) continue;
        const auto [at, fresh] = known.try_emplace({place, depth}, kNoLead);
        if (fresh) {
            const auto untried = [&](const std::string& control) {
                const auto taps = taps_.find(control);
                return taps == taps_.end() || taps->second == 0;
            };
            int distance = std::ranges::any_of(offer->second.controls, untried) ? 0 : kNoLead;
            if (distance > 0 && depth > 0) {
                for (const auto* next : {&offer->second.controls, &offer->second.cells}) {
                    for (const std::string& key : *next) {
                        distance = std::min(distance, 1 + UntriedDistance(key, depth - 1, known));
                    }
                }
            }
            known[{place, depth}] = std::min(distance, kNoLead);
        }
        nearest = std::min(nearest, known[{place, depth}]);
    }
    return nearest;
}
