#include "tools/drive/Soak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/headless/DriveScript.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/FighterPoses.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/HttpChannel.h"
#include "startup/stages/StageMgr.h"
#include "tools/drive/DriveClient.h"
#include "tools/drive/SoakHoldings.h"
#include "ui/base/UIBase.h"
#include "ui/base/UIPage.h"
#include "ui/base/UISubPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/mask/UIMaskPanel.h"

namespace {

int CountObjects(const engine::GameObject& object) {
    int count = 1;
    for (const engine::GameObject* child : object.Children()) count += CountObjects(*child);
    return count;
}

/// A wait mask or a fade mask that covers the screen longer than this has stopped the player.
constexpr double kMaskLimitSeconds = 60;
constexpr double kLoginLimitSeconds = 300;
/// Long enough for a request that retries itself to get through once the network is back.
constexpr double kSettleSeconds = 20;

constexpr std::string_view kMainPage = "/UIRoot/MainRoot/MainPage";
constexpr std::string_view kAgreeButton = "/UIRoot/MainRoot/LoginPage/loginAgreeItem/btn";
constexpr std::string_view kAgreeToggle = "/UIRoot/MainRoot/LoginPage/loginAgreeItem/toggle";
constexpr std::string_view kNoticeClose = "/UIRoot/Platform/WebPage/bk/closeBtn";
constexpr std::string_view kEnterButton = "/UIRoot/MainRoot/LoginPage/childLogin/mBtnEnter";
/// The login page's hidden buttons that shift the app version for the rest of the process: a developer's switch that
/// makes the server ask for a new client, which no player is offered. The driver's restarts keep the process, so one
/// tap would lock every later login.
constexpr std::array<std::string_view, 2> kDeveloperSwitches = {"upAppVersion", "downAppVersion"};
/// How much a tap that opened a page new to the run or brought in a sub-page adds to its control's count, against one
/// for any other tap.
constexpr double kOpeningTapWeight = 0.25;
/// A page is new to the run, and a tap that opens it counts for less, until it has opened this many times.
constexpr int kPageNewFor = 20;
/// How much more a control weighs when it was not there at the tap before, or not as it is; the pull halves at each
/// tap while it stays, so that a player who opens the bag looks at it for a few taps before going elsewhere, and
/// looks first at what the last tap brought (the buttons of the good just chosen).
constexpr double kRevealedWeight = 8;
/// How much more again a control weighs when the last tap changed what its panel shows beside the control tapped (the
/// bag's "使用" once a good is chosen, the advance tab's "升级" once another hero is): a player looks first at what the
/// thing just chosen offers.
constexpr double kChangedPanelWeight = 4;
/// How much more a control weighs when its last tap brought a page, a sub-page or a panel's view that offers a control
/// never tapped, there or up to `kLeadDepth` taps further down: a player goes back to where something is left to try
/// (the "使用" of the chest whose cell was chosen, the ranking of the sect boss behind its page).
constexpr double kLeadWeight = 4;
constexpr int kLeadDepth = 4;
/// A list weighs as one control more for each thing that its cells show and that has never been tapped, up to this
/// many controls in all: a list of thirty goods is more to try than a tab beside it, until they have been tried.
constexpr std::size_t kUntriedListMost = 8;
/// The fatal box's text begins so.
constexpr std::string_view kFatalText = "严重错误";

/// What the player is given after the first login: a level past the one that opens every feature (the sign-in opens
/// last, at 21), a place in a sect (whose pages a player outside one cannot reach), currencies, heroes, pieces, goods
/// to use and dismantle, and mails with rewards. Only a hero below the player's level can be fed, and heroes that
/// fight for months of game time pass level 30; the heroes are more than the formation holds, too. The goods that
/// open a page of their own when used (the player's pills, the box to choose from, the fragments to forge) are many,
/// so that a run that uses some still has them; the pills lie last in the bag, behind a page turn. Of the pieces
/// only that one sword can be forged into another, and dismantling its quality takes every one not worn.
constexpr std::array<std::string_view, 30> kStartGrants = {"level 70",
                                                           "prop coin 5000000",
                                                           "prop ruby 20000",
                                                           "prop equip_val 5000",
                                                           "prop skill_point 100",
                                                           "prop xiuwei_val 2000",
                                                           "prop yueli_val 500",
                                                           "prop menpai_jiyuan_val 100",
                                                           "prop menpai_id 1",
                                                           "prop menpai_diwei 1",
                                                           "hero hero-3 10",
                                                           "hero hero-9",
                                                           "hero hero-10",
                                                           "hero girl-1",
                                                           "hero hero-4",
                                                           "hero hero-5",
                                                           "hero hero-6",
                                                           "hero hero-7",
                                                           "equip equip-1 6",
                                                           "equip equip-5",
                                                           "equip equip-24 2",
                                                           "good 31 3",
                                                           "good 21 30",
                                                           "good 26 60",
                                                           "good 4 30",
                                                           "good 5 30",
                                                           "good 7 5",
                                                           "good 1003 10",
                                                           "mail 礼 player,coin,,1000",
                                                           "mail 问候 player,ruby,,5"};

/// What a player types: names, numbers, mixed scripts, nothing much and far too much.
constexpr std::array<std::string_view, 12> kTexts = {
    "云阶",
    "张三",
    "12345",
    "abc",
    " ",
    "<color=#ff0000>红</color>",
    "《》，。",
    "😀",
    "\t",
    "%s%n{}",
    "长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长",
    "0"};

/// The control that an object is, by its path with the cell numbers of lists left out.
std::string ControlOf(const engine::GameObject& object) {
    const std::string path = object.Path();
    std::string control;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        control += std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }) && !name.empty() ? "#" : name;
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
        const std::string& name = at->Name();
        if (!name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) cell = at;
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
        if (at->First<PELQ::UIBase>()) return at->Path() + "/";
    }
    return {};
}

/// A panel as it shows one thing, such as the bag's panel with one good chosen.
std::string PlaceOf(const engine::GameObject& panel, std::size_t view) {
    return fmt::format("{}|{:x}", panel.Path(), view);
}

engine::Vec2 Centre(const engine::GameObject& object) {
    const engine::Rect rect = object.LocalRect();
    return object.LocalToWorld().Apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

bool OnScreen(engine::Vec2 point, engine::Vec2 screen) {
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

}  // namespace

Soak::Soak(DriveClient& client, const Options& options, std::ostream& out)
    : client_(client),
      app_(&client.App()),
      options_(options),
      out_(out),
      random_(options.seed),
      crashFolder_(client.Profile() / "crash") {}

int Soak::Roll(int below) {
    return static_cast<int>(random_() % static_cast<std::uint64_t>(below));
}

Soak::Result Soak::Run() {
    const base::LogListener listener([this](const base::LogEntry& entry) {
        if (entry.kind == base::LogKind::Exception) exceptions_.push_back(entry.message + "\n" + entry.trace);
        if (entry.kind == base::LogKind::Error) ++errors_[entry.message.substr(0, 100)];
    });
    Result result;
    try {
        GrantStart();
        for (step_ = 1; step_ <= options_.steps; ++step_) {
            Act();
            Check();
            if (step_ % 1000 == 0) Progress();
            if (options_.untilEveryPage && pages_.Unopened().empty()) {
                out_ << "step " << step_ << ": every page has opened\n";
                break;
            }
        }
        step_ = std::min(step_, options_.steps);
        CompareWithNewLogin();
    } catch (const Failure& failure) {
        result = {false, step_, failure.message};
    } catch (const std::exception& error) {
        result = {false, step_, error.what()};
    }
    out_ << "seed " << options_.seed << ", " << step_ << " steps:";
    for (const auto& [what, count] : counts_) out_ << " " << what << " " << count << ",";
    out_ << "\n";
    pages_.Report(out_);
    out_ << "error lines, by their beginning:\n";
    for (const auto& [message, count] : errors_) out_ << "  " << count << " x " << message << "\n";
    return result;
}

void Soak::Progress() {
    // The objects of the scene, inactive ones included, with the largest top-level trees: a count that keeps growing
    // over logins and pages is a leak that slows every later frame.
    std::vector<std::pair<int, std::string>> trees;
    int objects = 0;
    for (const engine::GameObject* top : app_->GetScene().TopLevel()) {
        trees.emplace_back(CountObjects(*top), top->Name());
        objects += trees.back().first;
    }
    std::ranges::sort(trees, std::greater{});
    out_ << "step " << step_ << ", pages opened " << pages_.Opened() << ", objects " << objects << " (";
    for (std::size_t i = 0; i < std::min<std::size_t>(trees.size(), 3); ++i) {
        out_ << (i > 0 ? ", " : "") << trees[i].second << " " << trees[i].first;
    }
    out_ << ")" << std::endl;
}

void Soak::Act() {
    if (outageSteps_ > 0 && --outageSteps_ == 0) {
        client_.SetNet(engine::ClientControl::NetFault::Up);
        if (options_.trace) out_ << "step " << step_ << ": the network is back\n";
    }
    if (LoggingIn() && Roll(2) == 0) return LoginStep();
    // Restarts and returns to login come once in about fifty steps: after each login the notice, the sign page and
    // the time-away reward come up, and a player who met them every twenty steps would never get past the home screen.
    const int roll = Roll(100);
    if (roll < 58) return Tap();
    if (roll < 70) return Drag();
    if (roll < 78) return Type();
    if (roll < 88) {
        ++counts_["wait"];
        return Seconds(0.5 * (1 + Roll(6)));
    }
    if (roll < 91) {
        if (!options_.loseReplies) return Tap();
        ++counts_["lost reply"];
        lostReply_ = true;
        return client_.SetNet(engine::ClientControl::NetFault::LoseReply);
    }
    if (roll < 94) return Outage();
    if (roll < 98) return ClockJump();
    if (roll < 99) return Restart();
    return ReturnToLogin();
}

void Soak::Tap() {
    const auto targets = Reachable(false);
    if (targets.empty()) return Frames(5);
    ++counts_["tap"];
    // A control is chosen the less often the more it has been tapped, so that the taps spread over the buttons that
    // show rarely and lead deeper, instead of closing every page on its close control and backdrop, which show on
    // every page. A control is told by its path and its words; the cells of a list count as one control, lest a long
    // list draw most of the taps, and share its weight by what they show, the least tapped first, so that the one
    // good among thirty that opens a page of its own is chosen as often as the others; while a list shows things
    // never tapped, it weighs as some controls more.
    std::vector<std::string> controls;
    std::vector<std::string> cells;
    std::vector<const engine::GameObject*> panels;
    std::vector<std::string> hosts;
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
        const std::string path = panel->Path();
        panelViews.emplace(path, view);
        const auto before = panelViewsBefore_.find(path);
        if (afterTap_ && before != panelViewsBefore_.end() && before->second != view &&
            path.starts_with(lastTapHost_)) {
            changed.insert(panel);
        }
    }
    // What the last tap led to, and what each page, sub-page and panel offers now: a control whose last tap led to a
    // place offering something never tapped weighs more, and so does a list with such cells, those cells most.
    const auto keyOf = [&](std::size_t i) { return cells[i].empty() ? controls[i] : cells[i]; };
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
    std::map<std::pair<std::string, int>, bool> known;
    std::vector<double> shares;
    std::map<std::string, double> cellShares;
    std::set<std::string> leading;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const bool leads = LeadsToUntried(keyOf(i), kLeadDepth, known);
        if (leads) leading.insert(controls[i]);
        shares.push_back((cells[i].empty() ? 1.0 : 1.0 / (1 + cellTaps_[cells[i]])) * (leads ? kLeadWeight : 1.0));
        cellShares[controls[i]] += shares.back();
    }
    std::vector<double> weights;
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
        const double lead = leading.contains(control) ? kLeadWeight : 1.0;
        weights.push_back(revealed * follows * lead * pull * share / (1 + taps_[control]));
    }
    shownBefore_ = std::move(ages);
    panelViewsBefore_ = std::move(panelViews);
    // A tap that made a panel show something never shown before in the run (the bag's panel with a good never chosen,
    // the advance tab with another hero), or that led to a place offering a control never tapped (the chest's panel
    // while its "使用" is untried), found something, as a tap that opens a page does, and counts for less: the list
    // beside such a panel keeps its pull until its things have been looked at and tried.
    bool newView = false;
    for (const auto& [panel, view] : views) {
        newView = seenViews_.insert(panel->Path() + "|" + std::to_string(view)).second || newView;
    }
    const bool found = newView || (afterTap_ && LeadsToUntried(lastTapKey_, 0, known));
    if (found && afterTap_ && lastTapFull_) taps_[lastTapControl_] -= 1.0 - kOpeningTapWeight;
    std::discrete_distribution<std::size_t> choice(weights.begin(), weights.end());
    const std::size_t chosen = choice(random_);
    const int openings = pages_.Openings();
    const std::set<const PELQ::UISubPage*> inBefore = SubPagesIn();
    Press(targets[chosen].second);
    Frames(3 + Roll(12));
    // A tap that opened a page still new to the run or brought in a sub-page counts for less: the buttons on the way
    // down to the deep pages (the sect's boss and its rewards, a good's own page behind the bag, the home screen's tabs
    // and a hero's) stay likely after many taps, while those that only act or close lose their pull as before, and so
    // do those that open a page already opened many times, such as an item's page, which every icon opens.
    const bool opened =
        std::ranges::any_of(pages_.OpenedSince(openings),
                            [&](const std::string& page) { return pages_.TimesOpened(page) <= kPageNewFor; }) ||
        std::ranges::any_of(SubPagesIn(), [&](const auto* page) { return !inBefore.contains(page); });
    taps_[controls[chosen]] += opened ? kOpeningTapWeight : 1.0;
    afterTap_ = true;
    lastTapKey_ = keyOf(chosen);
    lastTapControl_ = controls[chosen];
    lastTapFull_ = !opened;
    // A panel in the page or sub-page of the control tapped that shows something else after the tap shows what the
    // tap chose.
    lastTapHost_ = hosts[chosen];
    lastTapBroughtIn_ = pages_.Openings() > openings ||
                        std::ranges::any_of(SubPagesIn(), [&](const auto* page) { return !inBefore.contains(page); });
    hostsBefore_ = {hosts.begin(), hosts.end()};
    if (options_.trace) {
        double sum = 0;
        for (double w : weights) sum += w;
        const std::size_t top = static_cast<std::size_t>(std::ranges::max_element(weights) - weights.begin());
        out_ << "step " << step_ << ": tap, " << targets.size() << " controls, chance " << weights[chosen] / sum
             << " (likeliest " << weights[top] / sum << " " << controls[top] << "): " << controls[chosen]
             << (cells[chosen].empty() ? "" : " CELL " + cells[chosen].substr(controls[chosen].size()))
             << (opened ? " opened" : "") << (newView ? ", showed something new" : "")
             << (leading.contains(controls[chosen]) ? ", leads to something untried" : "") << "\n";
    }
    if (!cells[chosen].empty()) ++cellTaps_[cells[chosen]];
}

bool Soak::LeadsToUntried(const std::string& key, int depth, std::map<std::pair<std::string, int>, bool>& known) const {
    const auto led = leadsTo_.find(key);
    if (led == leadsTo_.end()) return false;
    return std::ranges::any_of(led->second, [&](const std::string& place) {
        const auto offer = offers_.find(place);
        if (offer == offers_.end()) return false;
        const auto [at, fresh] = known.try_emplace({place, depth}, false);
        if (!fresh) return at->second;
        const auto untried = [&](const std::string& control) {
            const auto taps = taps_.find(control);
            return taps == taps_.end() || taps->second == 0;
        };
        const auto leads = [&](const std::string& next) { return LeadsToUntried(next, depth - 1, known); };
        at->second = std::ranges::any_of(offer->second.controls, untried) ||
                     (depth > 0 && (std::ranges::any_of(offer->second.controls, leads) ||
                                    std::ranges::any_of(offer->second.cells, leads)));
        return at->second;
    });
}

std::set<const PELQ::UISubPage*> Soak::SubPagesIn() const {
    std::set<const PELQ::UISubPage*> in;
    for (const PELQ::UISubPage* page : app_->GetScene().FindComponents<PELQ::UISubPage>()) {
        if (page->InScreen) in.insert(page);
    }
    return in;
}

void Soak::Drag() {
    const auto targets = Reachable(true);
    if (targets.empty()) return Tap();
    ++counts_["drag"];
    const engine::Scene& scene = app_->GetScene();
    const engine::Vec2 from = targets[static_cast<std::size_t>(Roll(static_cast<int>(targets.size())))].second;
    const engine::Vec2 to{from.x + static_cast<float>(Roll(601) - 300), from.y + static_cast<float>(Roll(801) - 400)};
    const engine::Vec2 start = scene.UnitsToPixels(from);
    const engine::Vec2 finish = scene.UnitsToPixels(to);
    app_->Inject({engine::InputKind::PointerDown, start});
    Frames(1);
    constexpr int kMoves = 8;
    for (int i = 1; i <= kMoves; ++i) {
        const float t = static_cast<float>(i) / kMoves;
        app_->Inject({engine::InputKind::PointerMove, start + (finish - start) * t});
        Frames(1);
    }
    app_->Inject({engine::InputKind::PointerUp, finish});
    Frames(3 + Roll(12));
}

void Soak::Type() {
    if (!app_->Input().Focused()) return Tap();
    ++counts_["typing"];
    engine::InputEvent event{engine::InputKind::Text};
    switch (Roll(4)) {
        case 0:
            event.kind = engine::InputKind::Key;
            event.key = std::array{
                engine::Key::Backspace, engine::Key::Enter,     engine::Key::Left,
                engine::Key::Delete,    engine::Key::SelectAll, engine::Key::End}[static_cast<std::size_t>(Roll(6))];
            break;
        case 1:
            event.kind = engine::InputKind::Composition;
            event.text = "yun";
            event.cursor = Roll(4);
            break;
        default: event.text = kTexts[static_cast<std::size_t>(Roll(static_cast<int>(kTexts.size())))]; break;
    }
    app_->Inject(event);
    Frames(2);
}

void Soak::Outage() {
    if (outageSteps_ > 0) return Tap();
    ++counts_["outage"];
    client_.SetNet(engine::ClientControl::NetFault::Down);
    outageSteps_ = 3 + Roll(20);
    if (options_.trace) out_ << "step " << step_ << ": an outage of " << outageSteps_ << " steps\n";
}

void Soak::ClockJump() {
    ++counts_["clock jump"];
    if (options_.trace) out_ << "step " << step_ << ": the clock jumps\n";
    if (Roll(3) == 0) {
        // To just before midnight, so that the day changes while the player plays on, or just past it.
        ++counts_["clock at"];
        const std::string at = Roll(2) == 0 ? fmt::format("23:{:02}", 55 + Roll(5)) : fmt::format("00:{:02}", Roll(10));
        return client_.MoveCalendar(engine::DriveScript(*app_, nullptr, out_).SecondsUntil(at));
    }
    static constexpr std::array<int, 3> kSpans = {3600, 86400, 3 * 86400};
    client_.MoveCalendar(60 + Roll(kSpans[static_cast<std::size_t>(Roll(3))]));
}

void Soak::Restart() {
    ++counts_["restart"];
    afterTap_ = false;
    if (options_.trace) out_ << "step " << step_ << ": a restart\n";
    maskFrames_ = 0;
    app_ = &client_.Restart();
    pages_.Note(step_, out_);
}

void Soak::ReturnToLogin() {
    if (PELQ::StageMgr::Inst().GetCurStageType() != PELQ::EStageType::eStageMain) return Tap();
    ++counts_["return to login"];
    afterTap_ = false;
    if (options_.trace) out_ << "step " << step_ << ": a return to login\n";
    PELQ::StageMgr::Inst().ReturnLogin();
    Frames(10);
}

bool Soak::LoggingIn() const {
    return PELQ::StageMgr::Inst().GetCurStageType() != PELQ::EStageType::eStageMain;
}

void Soak::LoginStep() {
    const engine::DriveScript finder(*app_, nullptr, out_);
    const auto tap = [&](std::string_view target) {
        engine::GameObject* object = finder.FindVisible(target);
        if (object) Press(Centre(*object));
        return object != nullptr;
    };
    ++counts_["login step"];
    if (finder.FindVisible(kAgreeButton)) {
        tap(kAgreeToggle);
        tap(kAgreeButton);
    } else if (finder.FindVisible("踏入仙途")) {
        // The setup asks once more before the choice is kept.
        if (!tap("确定")) {
            tap("随机");
            tap("踏入仙途");
        }
    } else {
        for (const std::string_view target : {kNoticeClose, kEnterButton, std::string_view("确定")}) {
            if (tap(target)) break;
        }
    }
    Frames(15);
}

void Soak::Login() {
    const int limit = static_cast<int>(kLoginLimitSeconds * app_->TargetFrameRate());
    for (int frame = 0; frame < limit; frame += 15) {
        if (!LoggingIn() && PELQ::GrowFun::Ins().HasSelf() &&
            engine::DriveScript(*app_, nullptr, out_).FindVisible(kMainPage)) {
            return;
        }
        LoginStep();
        Check();
    }
    throw Failure{"the login did not reach the home screen within 300 s"};
}

void Soak::GrantStart() {
    Login();
    // The first requests of the main stage go out one after another; the grants come after them.
    Seconds(10);
    for (const std::string_view grant : kStartGrants) client_.Run("server", "grant " + std::string(grant));
    Restart();
}

void Soak::Press(engine::Vec2 units) {
    const engine::Vec2 point = app_->GetScene().UnitsToPixels(units);
    app_->Inject({engine::InputKind::PointerDown, point});
    Frames(1);
    app_->Inject({engine::InputKind::PointerUp, point});
    Frames(1);
}

void Soak::Seconds(double seconds) {
    Frames(static_cast<int>(seconds * app_->TargetFrameRate()));
}

void Soak::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // An interrupt or a terminate signal reaches the client as a request to quit, after which it takes no steps.
        if (app_->QuitRequested()) throw Failure{"the driver was asked to quit"};
        app_->Step();
        pages_.Note(step_, out_);
        if (capture_ && !captured_) captured_ = SoakHoldings::Take();
        if (!exceptions_.empty()) throw Failure{"an exception reached the log: " + exceptions_.front()};
        std::string_view mask;
        if (PELQ::UIBoxManager::Exists()) {
            const PELQ::UIBoxManager& boxes = PELQ::UIBoxManager::Instance();
            const engine::GameObject* netMask = boxes.NetMask();
            const PELQ::UIMaskPanel* fade = boxes.MaskPanel();
            if (netMask && netMask->Drawn()) mask = "the wait mask";
            // The fade's panel stays once made; its black sheet is what covers the screen.
            if (fade && fade->m_mask && fade->m_mask->Owner().Drawn()) mask = "the fade mask";
        }
        maskFrames_ = mask.empty() ? 0 : maskFrames_ + 1;
        if (maskFrames_ > kMaskLimitSeconds * app_->TargetFrameRate()) {
            throw Failure{fmt::format("{} has covered the screen for {} s{}", mask, kMaskLimitSeconds,
                                      outageSteps_ > 0 ? ", in an outage" : "")};
        }
    }
}

void Soak::Check() {
    for (engine::Text* text : app_->GetScene().FindComponents<engine::Text>()) {
        if (text->Owner().Drawn() && text->PlainText().starts_with(kFatalText)) {
            throw Failure{"the fatal box shows: " + text->PlainText()};
        }
    }
    std::error_code error;
    if (std::filesystem::exists(crashFolder_, error) && !std::filesystem::is_empty(crashFolder_, error)) {
        throw Failure{"a crash report was written in " + crashFolder_.string()};
    }
}

std::vector<std::pair<engine::GameObject*, engine::Vec2>> Soak::Reachable(bool drags) const {
    engine::Scene& scene = app_->GetScene();
    engine::Painter& painter = app_->GetPainter();
    const engine::Vec2 screen = scene.ScreenSize();
    std::vector<std::pair<engine::GameObject*, engine::Vec2>> targets;
    std::set<engine::GameObject*> seen;
    for (engine::Graphic* graphic : scene.FindComponents<engine::Graphic>()) {
        if (!graphic->Enabled() || !graphic->RaycastTarget() || !graphic->Owner().Drawn()) continue;
        const engine::Vec2 centre = Centre(graphic->Owner());
        if (!OnScreen(centre, screen)) continue;
        const auto hits = painter.HitStack(centre);
        if (hits.empty()) continue;
        engine::GameObject* handler = nullptr;
        if (drags) {
            handler = engine::EventSystem::Climb(engine::PointerKind::BeginDrag, hits.front());
        } else {
            // A scroll area takes a press only to stop its glide: a tap on it does nothing, and lists are dragged.
            handler = engine::EventSystem::Climb(engine::PointerKind::Click, hits.front());
            if (!handler) handler = engine::EventSystem::Climb(engine::PointerKind::Down, hits.front());
            if (handler && handler->First<engine::ScrollView>()) continue;
        }
        if (!handler || std::ranges::find(kDeveloperSwitches, handler->Name()) != kDeveloperSwitches.end()) continue;
        if (seen.insert(handler).second) targets.emplace_back(handler, centre);
    }
    return targets;
}

void Soak::Settle() {
    if (outageSteps_ > 0) client_.SetNet(engine::ClientControl::NetFault::Up);
    outageSteps_ = 0;
    Seconds(kSettleSeconds);
}

void Soak::PullNews() {
    // The client hears of new mail only when it pulls the news, as the home screen does when a page over it closes;
    // a mail that the server made after the last pull, such as a ladder reward at the day change, is not yet its own.
    const auto free = [] { return !PELQ::HttpChannel::Game().sending(); };
    const int limit = static_cast<int>(kSettleSeconds * app_->TargetFrameRate());
    for (int frame = 0; frame < limit && !free(); ++frame) Frames(1);
    PELQ::GrowNet::PullNetTick();
    for (int frame = 0; frame < limit && !free(); ++frame) Frames(1);
    Frames(2);
}

void Soak::CompareWithNewLogin() {
    Settle();
    if (LoggingIn()) Login();
    Settle();
    PullNews();
    const auto before = SoakHoldings::Take();
    if (!before) throw Failure{"the client holds no player after the login"};
    // The new login's holdings are those of its begin-game answer, before the time away is paid out.
    Restart();
    capture_ = true;
    Login();
    capture_ = false;
    const auto after = std::move(captured_);
    if (!after) throw Failure{"the new login holds no player"};
    const std::vector<std::string> differences = SoakHoldings::Differences(*before, *after);
    out_ << "holdings compared with a new login: " << before->size() << " records, " << differences.size() << " differ"
         << (lostReply_ ? " (replies were lost)" : "") << "\n";
    for (const std::string& difference : differences) out_ << "  " << difference << "\n";
    if (!lostReply_ && !differences.empty()) throw Failure{"the client's holdings differ from a new login's"};
}
