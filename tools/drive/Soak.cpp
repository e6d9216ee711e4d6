#include "tools/drive/Soak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/headless/DriveScript.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/HttpChannel.h"
#include "startup/stages/StageMgr.h"
#include "tools/drive/DriveClient.h"
#include "tools/drive/SoakHoldings.h"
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
/// How far a control may move between the press and the release of a tap and still stand where it was.
constexpr float kStillUnits = 4;
/// A page is new to the run, and a tap that opens it counts for less, until it has opened this many times.
constexpr int kPageNewFor = 20;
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
    const SoakTaps::Weighed weighed = taps_.Weigh(targets);
    const std::vector<double>& weights = weighed.weights;
    std::discrete_distribution<std::size_t> choice(weights.begin(), weights.end());
    const std::size_t chosen = choice(random_);
    const int openings = pages_.Openings();
    const std::set<const PELQ::UISubPage*> inBefore = SubPagesIn();
    const bool landed = Press(targets[chosen].second, targets[chosen].first);
    Frames(3 + Roll(12));
    // A tap that opened a page still new to the run or brought in a sub-page counts for less: the buttons on the way
    // down to the deep pages (the sect's boss and its rewards, a good's own page behind the bag, the home screen's tabs
    // and a hero's) stay likely after many taps, while those that only act or close lose their pull as before, and so
    // do those that open a page already opened many times, such as an item's page, which every icon opens.
    const bool broughtIn =
        std::ranges::any_of(SubPagesIn(), [&](const auto* page) { return !inBefore.contains(page); });
    const bool opened =
        std::ranges::any_of(pages_.OpenedSince(openings),
                            [&](const std::string& page) { return pages_.TimesOpened(page) <= kPageNewFor; }) ||
        broughtIn;
    // A tap whose control slid away between its press and its release, as on a page that slides in, clicked
    // nothing: it is not counted as a tap of the control chosen, whose tap would otherwise seem tried, and what the
    // screen shows after it is still what the tap before brought.
    if (landed) taps_.Tapped(weighed, chosen, opened, pages_.Openings() > openings || broughtIn);
    if (options_.trace) {
        const std::vector<std::string>& controls = weighed.controls;
        const std::vector<std::string>& cells = weighed.cells;
        double sum = 0;
        for (double w : weights) sum += w;
        const std::size_t top = static_cast<std::size_t>(std::ranges::max_element(weights) - weights.begin());
        const auto leads = weighed.leading.find(controls[chosen]);
        out_ << "step " << step_ << ": tap, " << targets.size() << " controls, chance " << weights[chosen] / sum
             << " (likeliest " << weights[top] / sum << " " << controls[top] << "): " << controls[chosen]
             << (cells[chosen].empty() ? "" : " CELL " + cells[chosen].substr(controls[chosen].size()))
             << (landed ? "" : ", missed") << (opened ? " opened" : "")
             << (weighed.newView ? ", showed something new" : "")
             << (leads == weighed.leading.end() ? std::string()
                                                : fmt::format(", leads to something untried {} taps on", leads->second))
             << "\n";
    }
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
    taps_.Forget();
    if (options_.trace) out_ << "step " << step_ << ": a restart\n";
    maskFrames_ = 0;
    app_ = &client_.Restart();
    pages_.Note(step_, out_);
}

void Soak::ReturnToLogin() {
    if (PELQ::StageMgr::Inst().GetCurStageType() != PELQ::EStageType::eStageMain) return Tap();
    ++counts_["return to login"];
    taps_.Forget();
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

bool Soak::Press(engine::Vec2 units, engine::GameObject* target) {
    const auto clickedAt = [&] {
        const auto hits = app_->GetPainter().HitStack(units);
        return hits.empty() ? nullptr : engine::EventSystem::Climb(engine::PointerKind::Click, hits.front());
    };
    const engine::Ref<engine::GameObject> held(target);
    const engine::Vec2 from = target ? Centre(*target) : units;
    const engine::Vec2 point = app_->GetScene().UnitsToPixels(units);
    const engine::GameObject* pressed = clickedAt();
    app_->Inject({engine::InputKind::PointerDown, point});
    Frames(1);
    // A control that acts on the press may open a page over itself or go; one that slid away with its page, so that
    // the release falls on another control or none, clicked nothing.
    const auto moved = [&] {
        const engine::Vec2 to = Centre(*held);
        return std::hypot(to.x - from.x, to.y - from.y) > kStillUnits;
    };
    const bool slid = held && moved() && clickedAt() != pressed;
    app_->Inject({engine::InputKind::PointerUp, point});
    Frames(1);
    return !slid;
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
