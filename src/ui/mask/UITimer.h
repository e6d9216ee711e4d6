#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace PELQ {

/// Shows something `delayTime` seconds after it is enabled and hides it `duration` seconds later (0 or less: never),
/// deactivating its own object then when `disableObjWhenDurationDone`. Templates set it up; no code does.
class UITimer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void DisShowable();
    void Showable();

    float delayTime = 0;
    float duration = 0;
    bool ignoreTimeScale = false;
    bool disableObjWhenDurationDone = true;
    bool actived = false;
    bool show = false;
    bool durationDone = false;
    float timer = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    virtual void OnEnable0() {}
    virtual void OnDisable0() {}
    virtual void OnDisShowable() {}
    virtual void OnShowable() {}

private:
    void Clear();
};

/// A timer that shows an effect from the object pools ("effect/" + `effectPath`) under its object on that timing.
class UIEffectAutoLoader : public UITimer {
public:
    void Describe(engine::Fields& fields) override;
    void FreshState();
    /// Keeps the effect under the component for the next enabling.
    void Destory() {}

    std::string effectPath;
    std::function<void(engine::GameObject&)> onEffectFinish;
    engine::Ref<engine::GameObject> effectPrefab;

protected:
    void OnEnable0() override;
    void OnDisable0() override;
    void OnShowable() override { FreshState(); }
    void OnDisShowable() override { FreshState(); }
};

/// The page shown while something loads; it has no behaviour of its own.
class LoadingPage : public UIPage {};

/// The tutorial's step page; it does nothing when it opens.
class UIGuideNextStepPage : public UIPage {
public:
    void DoOpen() override {}
};

}  // namespace PELQ
