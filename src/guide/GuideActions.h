#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"
#include "guide/GuideExeBase.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class NotificationCenter;
class UIPage;
struct Notification;

/// Turns a step row's action key, matched letter for letter, into its class; an unknown key gives a plain action,
/// which is done as soon as it starts.
class ActionFactory {
public:
    static std::unique_ptr<EngineExeAction> GetAction(std::string_view type, std::string_view sub_type);
    static bool Knows(std::string_view type);
};

/// What the guide's actions share: reading their arguments, where a missing or malformed one is logged once and
/// ends the action at once.
class GuideAction : public EngineExeAction {
public:
    GuideAction() : life_(std::make_shared<bool>(true)) {}

protected:
    /// Logs one error line about the row's argument; true, so that a start can return it as done.
    bool BadArgument(std::string_view what) const;
    std::optional<std::string> NeedText(std::string_view name) const;
    std::optional<int> NeedInt(std::string_view name) const;
    /// An absent argument gives `absent`; present, it must be a whole number.
    std::optional<int> IntOr(std::string_view name, int absent) const;
    std::optional<float> FloatOr(std::string_view name, float absent) const;
    /// An enumeration argument: a member name, exactly, or a number; an absent one gives `absent`.
    std::optional<int> EnumOr(std::string_view name, int absent,
                              std::initializer_list<std::pair<std::string_view, int>> members) const;
    /// The position "say_posX", "say_posY": both read when the first is given, (0, 0) otherwise.
    std::optional<engine::Vec2> WordPosition() const;
    std::optional<int> AnchorArg() const;
    /// A callback that does nothing once this action is gone.
    template <class F>
    auto Tied(F run) {
        return [life = std::weak_ptr<bool>(life_), run = std::move(run)](auto&&... args) mutable {
            if (life.lock()) run(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> life_;
};

/// Highlights an element of a loaded page and waits for the player's input on it, which it then hands on to the
/// element as a click.
class GuideAnniuButtonPathAction : public GuideAction {
public:
    bool RefreshTipObj();
    void OnButtonClick(engine::PointerEvent& pointerEvent);

    engine::Ref<engine::GameObject> tipObj;
    bool buttonClicked = false;
    bool isNeedTargetCallBack = true;

protected:
    bool OnActionStart(BaseTrigger* trigger) override;
    bool OnOrderUpdate() override { return buttonClicked; }
};

class GuideCloseGuideUIAction : public GuideAction {
protected:
    bool OnActionStart(BaseTrigger* trigger) override;
};

/// Waits a number of real seconds.
class TimeDelayGuideAction : public GuideAction {
public:
    float totalTimer = 0;
    float timer = 0;

protected:
    bool OnActionStart(BaseTrigger* trigger) override;
    bool OnOrderUpdate() override;
};

/// Blocks all input with the bare mask, or takes the whole overlay away.
class GuideObstructAction : public GuideAction {
protected:
    bool OnActionStart(BaseTrigger* trigger) override;
};

/// Waits for the end of a boss fight of a normal chapter.
class BattleChapterOverAction : public GuideAction {
public:
    ~BattleChapterOverAction() override;
    void OnEndCopy(const Notification& notification);

    bool battleNormalBossOver = false;

protected:
    bool OnActionStart(BaseTrigger* trigger) override;
    bool OnOrderUpdate() override { return battleNormalBossOver; }

private:
    std::weak_ptr<NotificationCenter> center_;
};

class GuideSetUIDataAction : public GuideAction {};

/// Shows the mask and the stand-alone word bubble, and waits for a click on the bubble.
class GuideSayWordAction : public GuideAction {
public:
    bool buttonClicked = false;

protected:
    bool OnActionStart(BaseTrigger* trigger) override;
    bool OnOrderUpdate() override { return buttonClicked; }
};

class GuideOpenPageAction : public GuideAction {
protected:
    bool OnActionStart(BaseTrigger* trigger) override;
};

class GuideOpenNoticeAction : public GuideAction {
protected:
    bool OnActionStart(BaseTrigger* trigger) override;
};

class GuideOpenPageFreeAction : public GuideAction {
public:
    bool buttonClicked = false;
    engine::Ref<engine::GameObject> tipObj;
    UIPage* page = nullptr;
};

/// The full-screen fade: type 1 to black, type 0 back.
class GuideBlackAniAction : public GuideAction {
protected:
    bool OnActionStart(BaseTrigger* trigger) override;
};

class GuideNextStepPageAction : public GuideAction {
protected:
    bool OnActionStart(BaseTrigger* trigger) override;
};

/// Shows the parts of a text split at '#' as pop-up lines.
class GuidePopTipAction : public GuideAction {
protected:
    bool OnActionStart(BaseTrigger* trigger) override;
};

class GuideOpenTopMenuAction : public GuideAction {};
class GuideToggleRightUpMenuAction : public GuideAction {};

}  // namespace PELQ
