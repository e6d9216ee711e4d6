/*
 * Carries out the guide's steps: a text key picks an action class from a table, and that action's
 * OnActionStart reads its arguments, does its work and returns true when there is nothing to wait
 * for. Returning false keeps the step open until OnOrderUpdate answers true, which here depends on
 * a timer or on a flag set by a pointer callback or a notification. Arguments are checked before
 * anything is put on screen, so a malformed row ends its step with a log line and no half-made
 * display. Callbacks capture the bare action, so they either go through Tied or are taken back in
 * the destructor.
 */
#include "guide/GuideActions.h"

#include <functional>
#include <map>

#include "app/events/NotificationCenter.h"
#include "app/time/TimeUtil.h"
#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "base/Strings.h"
#include "battle/view/RequestCopy.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "guide/CoverSprites.h"
#include "guide/GuideExeUnit.h"
#include "guide/GuideExeUnitManager.h"
#include "guide/GuideManager.h"
#include "guide/GuideWidgets.h"
#include "resources/download/VersionTool.h"
#include "ui/base/UIPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

// --- Factory -------------------------------------------------------------------------------------------------------

namespace {

using Maker = std::function<std::unique_ptr<EngineExeAction>()>;

template <class T>
Maker Make() {
    // The table keeps makers rather than finished actions, so two steps with the same key get
    // separate objects and do not share timers or click flags.
    return [] { return std::make_unique<T>(); };
}

const std::map<std::string, Maker, std::less<>>& Makers() {
    // The transparent std::less<> lets find and contains take a string_view without building a
    // std::string first. "empty_action" makes the same class that an unknown key falls back to,
    // but because it is listed, Knows answers true for it.
    static const std::map<std::string, Maker, std::less<>> makers = {
        {"dianji_yemian_anniu_path", Make<GuideAnniuButtonPathAction>()},
        {"guanbi_guide_yemian", Make<GuideCloseGuideUIAction>()},
        {"delay_time", Make<TimeDelayGuideAction>()},
        {"obstruct_box", Make<GuideObstructAction>()},
        {"battle_chapter_over", Make<BattleChapterOverAction>()},
        {"set_page_data", Make<GuideSetUIDataAction>()},
        {"say_word", Make<GuideSayWordAction>()},
        {"dakai_page", Make<GuideOpenPageAction>()},
        {"open_notice", Make<GuideOpenNoticeAction>()},
        {"free_guide", Make<GuideOpenPageFreeAction>()},
        {"blackAni", Make<GuideBlackAniAction>()},
        {"guidenextStepAction", Make<GuideNextStepPageAction>()},
        {"pop_tip", Make<GuidePopTipAction>()},
        {"empty_action", Make<EngineExeAction>()},
    };
    return makers;
}

}  // namespace

// The result is never null, and sub_type has no influence on it. Whether the key was found cannot
// be read from the result; that is what Knows is for.
std::unique_ptr<EngineExeAction> ActionFactory::GetAction(std::string_view type, std::string_view /*sub_type*/) {
    const auto found = Makers().find(type);
    return found == Makers().end() ? std::make_unique<EngineExeAction>() : found->second();
}

bool ActionFactory::Knows(std::string_view type) {
    return Makers().contains(type);
}

// --- GuideAction ---------------------------------------------------------------------------------------------------

bool GuideAction::BadArgument(std::string_view what) const {
    // An action without a guideStep still logs its line, under step id 0.
    const int stepId = guideStep ? guideStep->modelData.guide_step_id : 0;
    PELQDebug::Error("guide step " + base::ToString(stepId) + " (" + type + ") ends at once: " + std::string(what));
    return true;
}

std::optional<std::string> GuideAction::NeedText(std::string_view name) const {
    if (const std::string* value = Arg(name)) return *value;
    BadArgument("it lacks \"" + std::string(name) + "\"");
    return std::nullopt;
}

std::optional<int> GuideAction::NeedInt(std::string_view name) const {
    if (!HasArg(name)) {
        BadArgument("it lacks \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    // The argument was found just above, so the 0 merely fills the parameter. A malformed value is
    // logged inside IntOr and comes back empty, which keeps it to one line.
    return IntOr(name, 0);
}

// There are three outcomes, and callers must keep them apart: for IntOr("skipBtn", 1), no argument
// gives 1, "0" gives 0, and "yes" logs a line and gives an empty optional. An engaged optional
// holding 0 is therefore a good value, not a failure.
std::optional<int> GuideAction::IntOr(std::string_view name, int absent) const {
    const std::string* value = Arg(name);
    if (!value) return absent;
    const std::optional<int> number = base::TryParseExact<int>(*value);
    if (!number) BadArgument("\"" + std::string(name) + "\" is not a whole number: \"" + *value + "\"");
    return number;
}

std::optional<float> GuideAction::FloatOr(std::string_view name, float absent) const {
    const std::string* value = Arg(name);
    if (!value) return absent;
    const std::optional<float> number = base::TryParse<float>(*value);
    if (!number) BadArgument("\"" + std::string(name) + "\" is not a number: \"" + *value + "\"");
    return number;
}

std::optional<int> GuideAction::EnumOr(std::string_view name, int absent,
                                       std::initializer_list<std::pair<std::string_view, int>> members) const {
    const std::string* value = Arg(name);
    if (!value) return absent;
    // Names are tried before numbers, so for HandType both "LEFT_TOP" and "1" give 1. "left_top"
    // matches no name, is not a number either, and ends up logged.
    for (const auto& [member, number] : members) {
        if (*value == member) return number;
    }
    if (const std::optional<int> number = base::TryParseExact<int>(*value)) return number;
    BadArgument("\"" + std::string(name) + "\" is neither a member's name nor a number: \"" + *value + "\"");
    return std::nullopt;
}

std::optional<engine::Vec2> GuideAction::WordPosition() const {
    if (!HasArg("say_posX")) return engine::Vec2{0, 0};
    const std::optional<int> x = NeedInt("say_posX");
    // Returning here before "say_posY" is read keeps a row with two bad coordinates to a single
    // log line.
    if (!x) return std::nullopt;
    const std::optional<int> y = NeedInt("say_posY");
    if (!y) return std::nullopt;
    return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

std::optional<int> GuideAction::AnchorArg() const {
    // The numbers are written out by hand and go on to the overlay as plain ints, so a change to
    // AnchorType has to be made in this list as well.
    return EnumOr("AnchorType", static_cast<int>(AnchorType::Absolut),
                  {{"Absolut", 0}, {"LeftDown", 1}, {"RightDown", 2}, {"LeftUp", 3}, {"RightUp", 4}});
}

// --- The highlight -------------------------------------------------------------------------------------------------

bool GuideAnniuButtonPathAction::OnActionStart(BaseTrigger* /*trigger*/) {
    if (!RefreshTipObj()) {
        // The driver is told which step could not find its element, and then the step ends.
        // RefreshTipObj has already logged the reason, so nothing is logged here.
        if (GuideExeUnitManager* driver = GuideExeUnitManager::Current(); driver && guideStep) {
            driver->Error(*guideStep);
        }
        return true;
    }
    const std::optional<int> hand = EnumOr("HandType", static_cast<int>(HandType::NONE),
                                           {{"NONE", 0},
                                            {"LEFT_TOP", 1},
                                            {"LEFT_BOTTOM", 2},
                                            {"RIGHT_TOP", 3},
                                            {"RIGHT_BOTTOM", 4},
                                            {"MIDDLE_TOP", 5},
                                            {"MIDDLE_BOTTOM", 6}});
    const std::optional<int> anchor = AnchorArg();
    const std::optional<engine::Vec2> position = WordPosition();
    const std::optional<int> particle = IntOr("ParticleIndex", -1);
    const std::optional<int> squareSpace = IntOr("squareSpace", 0);
    const std::optional<int> skipBtn = IntOr("skipBtn", 1);
    const std::optional<int> onDrag = IntOr("onDrag", 0);
    // The arguments are all read before this one test, so a row with several malformed values gets
    // a log line for each of them in one run. From here on the optionals can be dereferenced
    // freely.
    if (!hand || !anchor || !position || !particle || !squareSpace || !skipBtn || !onDrag) return true;
    GuideManager* overlay = GuideManager::Instance();
    if (!overlay) return BadArgument("the overlay cannot be made");

    const std::string* say = Arg("say");
    overlay->ShowNewGuide(*tipObj, say ? *say : std::string(), *position, *particle, *hand, *anchor, *squareSpace != 0,
                          *skipBtn != 0);
    // The catcher sits on the overlay's TargetSign and not on the highlighted element, which is
    // why OnButtonClick has to pass the input on.
    GuideButtonHelper& catcher = GuideButtonHelper::AddBehaviour(*overlay->GuildCoverPanel->TargetSign);
    // 1 waits for a drag and 2 for a press; any other number, the default 0 included, waits for a
    // click.
    const auto kind = *onDrag == 1   ? GuideButtonHelper::Kind::Drag
                      : *onDrag == 2 ? GuideButtonHelper::Kind::Press
                                     : GuideButtonHelper::Kind::Click;
    // The catcher belongs to the overlay and may still be there when this action is destroyed;
    // without Tied, a late tap would call into a dead object.
    catcher.Register(kind, Tied([this](engine::PointerEvent& event) { OnButtonClick(event); }));
    // The presence of "noNeedCallBack" is what counts. Its value is not read, so giving it as "0"
    // also stops the click from being handed on.
    isNeedTargetCallBack = !HasArg("noNeedCallBack");
    buttonClicked = false;
    return false;
}

// Looks for the page by "pageName" and then for a child of it by the path in "pos_index". tipObj
// is replaced only when both are found, so a failed call leaves the earlier element in place. It
// runs at the start of the step and again at the click.
bool GuideAnniuButtonPathAction::RefreshTipObj() {
    const std::string* pageName = Arg("pageName");
    UIPage* page = pageName && UIPageManager::Exists() ? UIPageManager::Instance().GetPage(*pageName) : nullptr;
    if (!page) {
        PELQDebug::Error("not find page name:" + (pageName ? *pageName : std::string()));
        return false;
    }
    const std::string* path = Arg("pos_index");
    if (!path) {
        PELQDebug::Error("策划大爷没有填 pos_index:");
        return false;
    }
    const engine::Ref<engine::GameObject> found = page->Owner().Find(*path);
    if (!found) {
        PELQDebug::Error("not find page name:" + page->Name() + " with child path:" + *path);
        return false;
    }
    tipObj = found;
    return true;
}

void GuideAnniuButtonPathAction::OnButtonClick(engine::PointerEvent& pointerEvent) {
    if (GuideManager* overlay = GuideManager::Existing()) overlay->HideGuide();
    // Set before the click is delivered, so the step already counts as finished while the
    // element's own handlers run. Delivery comes last, and no member is touched after it.
    buttonClicked = true;
    // The page may have changed while the step waited, so the path is looked up afresh. The result
    // is ignored: after a failed lookup the test on tipObj below decides.
    RefreshTipObj();
    // The highlight took the input; the element gets it as a click, whatever gesture finished the step.
    if (isNeedTargetCallBack && tipObj) engine::EventSystem::Deliver(engine::PointerKind::Click, *tipObj, pointerEvent);
}

// --- Overlay and pages ---------------------------------------------------------------------------------------------

bool GuideCloseGuideUIAction::OnActionStart(BaseTrigger* /*trigger*/) {
    // Existing and not Instance: there is no point in making an overlay just to hide it.
    if (GuideManager* overlay = GuideManager::Existing()) overlay->HideGuide();
    return true;
}

bool GuideObstructAction::OnActionStart(BaseTrigger* /*trigger*/) {
    const std::optional<int> isopen = NeedInt("isopen");
    if (!isopen) return true;
    // "isopen" reads the other way round from its name: 0 puts the mask up, and any other number
    // takes it down. Putting it up may make the overlay, while taking it down touches one that is
    // already there.
    if (GuideManager* overlay = *isopen == 0 ? GuideManager::Instance() : GuideManager::Existing()) {
        if (*isopen == 0) overlay->BringToFront();
        overlay->Mask(*isopen == 0);
    }
    return true;
}

bool GuideSayWordAction::OnActionStart(BaseTrigger* /*trigger*/) {
    const std::string* state = Arg("state");
    const std::optional<engine::Vec2> position = WordPosition();
    const std::optional<int> anchor = AnchorArg();
    if (!position || !anchor) return true;
    GuideManager* overlay = GuideManager::Instance();
    if (!overlay) return BadArgument("the overlay cannot be made");
    // Unlike "pop_tip", a missing "state" is no error here: the bubble is shown with empty text
    // and still waits for its click.
    overlay->ShowPageState(state ? *state : std::string(), *position, *anchor);
    GuideButtonHelper::AddBehaviour(overlay->GuidePageStateWord->Owner())
        .Register(GuideButtonHelper::Kind::Click, Tied([this](engine::PointerEvent&) { buttonClicked = true; }));
    return false;
}

bool GuideOpenPageAction::OnActionStart(BaseTrigger* /*trigger*/) {
    const std::optional<std::string> pageName = NeedText("pageName");
    if (!pageName) return true;
    const std::string* option = Arg("pageOption");
    UIPageManager::Instance().OpenPage(*pageName, option ? *option : std::string());
    // The step ends as soon as the call returns, without checking that the page has settled. A
    // following step that needs the page can wait for it with the "currentPageName" condition.
    return true;
}

bool GuideOpenNoticeAction::OnActionStart(BaseTrigger* /*trigger*/) {
    UIBoxManager::Instance().OpenGongGao(VersionTool::gonggaoUrl());
    return true;
}

bool GuideBlackAniAction::OnActionStart(BaseTrigger* /*trigger*/) {
    const std::optional<float> time = FloatOr("time", 0);
    const std::optional<int> fadeType = IntOr("type", 0);
    if (!time || !fadeType) return true;
    UIBoxManager::Instance().CreatMaskPanel(*fadeType, *time);
    // The fade is made on the guide layer too: the overlay stays above it, so that a bubble over black can be read
    // and tapped.
    if (GuideManager* overlay = GuideManager::Existing()) overlay->BringToFront();
    // The fade is not waited for. A row that wants the screen fully dark before the next step
    // needs a "delay_time" step of about the same length after this one.
    return true;
}

bool GuideNextStepPageAction::OnActionStart(BaseTrigger* /*trigger*/) {
    UIBoxManager::Instance().CreatGudeNextPage(1);
    return true;
}

bool GuidePopTipAction::OnActionStart(BaseTrigger* /*trigger*/) {
    const std::optional<std::string> state = NeedText("state");
    if (!state) return true;
    // Empty parts are dropped, so "a##b#" gives the two lines "a" and "b".
    UIBoxManager::Instance().CreateMulityPopMessage(base::Split(*state, "#", base::EmptyParts::Drop));
    return true;
}

// --- Time ----------------------------------------------------------------------------------------------------------

bool TimeDelayGuideAction::OnActionStart(BaseTrigger* /*trigger*/) {
    // Both are cleared so that an action started a second time counts from zero.
    totalTimer = 0;
    timer = 0;
    const std::optional<std::string> delay = NeedText("delayTime");
    if (!delay) return true;
    totalTimer = base::TryParse<float>(*delay).value_or(0);
    // A delay of 0 or less, or one that is not a number and so became 0, is done at once. The test
    // is written as a negation so that a NaN ends the step too; OnOrderUpdate's comparison would
    // never be true for it.
    return !(totalTimer > 0);
}

bool TimeDelayGuideAction::OnOrderUpdate() {
    // Real time: a story page that holds the game's time still does not hold the guide.
    timer += static_cast<float>(RealTime::deltaTime());
    // The comparison is strict and made once an update, so the wait runs slightly over: a delay of
    // 1 with updates 0.5 apart sees 0.5, 1.0 and 1.5, and ends at the third.
    return timer > totalTimer;
}

bool BattleChapterOverAction::OnActionStart(BaseTrigger* /*trigger*/) {
    // Cleared before the observer is added, so a fight that ended earlier does not finish this
    // wait.
    battleNormalBossOver = false;
    NotificationCenter& center = NotificationCenter::Default();
    // Held weakly, so that the destructor can tell whether the center is still there to be asked.
    center_ = center.weak_from_this();
    center.AddObserver(
        this, [this](const Notification& notification) { OnEndCopy(notification); }, MessageID::EndCopy);
    return false;
}

void BattleChapterOverAction::OnEndCopy(const Notification& notification) {
    // Runs inside the battle result's post, which must not meet an exception.
    const auto* request = std::any_cast<std::shared_ptr<RequestCopy>>(&notification.info);
    if (!request || !*request) return;
    try {
        // The flag is raised here and never lowered, so a later fight of another kind cannot undo
        // it. When the answer is no, or the question throws, the step goes on waiting for the next
        // EndCopy.
        if ((*request)->IsNormalBoss()) battleNormalBossOver = true;
    } catch (const std::exception& error) {
        PELQDebug::Error(std::string("the guide cannot tell the finished copy's kind: ") + error.what());
    }
}

// The observer captures the bare `this`, so it must be removed before the action goes. An action
// that was never started has an empty center_ and skips the removal.
BattleChapterOverAction::~BattleChapterOverAction() {
    if (const auto center = center_.lock()) center->RemoveObserver(this, MessageID::EndCopy);
}

}  // namespace PELQ
