#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Toggle.h"
#include "ui/pool/UIItemPool.h"

namespace PELQ {

/// Holds the red-dot badge of a button or tab; screens show the badge by activating it.
class RedTipBtn : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    engine::Ref<engine::GameObject> redTip;
};

/// One tab, on an object with a toggle. A player's switch to on plays the tab sound and calls `toggleCallBack`;
/// `SetOn` and `SetOff` switch it silently.
class ToggleHelper : public UIItemPool {
public:
    using ToggleHelperEvent = std::function<void(ToggleHelper&, bool)>;

    void SetOn();
    void SetOff();
    engine::Toggle& GetToggle() const;

    ToggleHelperEvent toggleCallBack;
    bool ignoreValChanged = false;

protected:
    void OnCreated() override;

private:
    void OnValueChanged(bool on);
};

/// The tab bar: the tabs under its toggle group in tree order, one on at a time, and the screen's handler of a change.
class UIToggleGroupComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Collects and wires the tabs, hides their badges and makes the first current; calls nothing.
    void DoLoad(std::function<void(int)> callBack);
    /// Makes tab `i` current and on, the others off, without sound, then calls the handler once with `i`.
    void OpenWithToggleIndex(int i);
    void FreshToggleUI();
    void OnValueChanged(ToggleHelper& tab, bool on);
    void OnFreshCurrenToggleUI(int index);
    /// -1 when the current tab is not in the list.
    int GetCurrentToggleIndex() const;
    RedTipBtn* GetRedTipByIndex(int index) const;

    engine::Ref<engine::ToggleGroup> tg;
    std::vector<engine::Ref<ToggleHelper>> toggles;
    engine::Ref<ToggleHelper> currentToggle;
    std::function<void(int)> freshCurrentToggleUI;

private:
    ToggleHelper& At(int index) const;
};

}  // namespace PELQ
