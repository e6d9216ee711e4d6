#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Grid.h"
#include "ui/base/UIPart.h"

namespace PELQ {

class TimeEventManager;

/// The toast panel on the ATTENTION layer: short texts that stack in a grid and leave after 3 seconds each, and a
/// marquee line that scrolls once across its strip. Toast items come from the shared object pools.
class MulityPopMessage : public UIPart {
public:
    static constexpr std::string_view kItemPool = "MulityPopMessageItem";
    static constexpr double kToastSeconds = 3;

    /// The timeline that ends marquees: the main stage's, plugged in while the main stage runs. Without it a marquee
    /// strip stays up once started.
    static void PlugTimeline(TimeEventManager* timeline) { timeline_ = timeline; }

    void Describe(engine::Fields& fields) override;

    void ShowMessage(std::string_view text);
    /// One toast a line of `text`; empty lines are skipped.
    void ShowLines(std::string_view text);
    /// One toast an entry, empty ones too.
    void ShowMessage(const std::vector<std::string>& texts);
    void InnerShowMessage(std::string_view text);
    /// Starts the marquee. One already running goes on, and its end comes first.
    void ShowTip(std::string_view text);
    void _HideTip();
    bool IsShowTip() const;

    /// How long a marquee of that preferred width scrolls, and where its line ends.
    static double TipDuration(float preferredWidth);
    static float TipEnd(float preferredWidth);

    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::GameObject> tip;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    static inline TimeEventManager* timeline_ = nullptr;
};

/// An old form of toast that nothing uses any more.
class UITipsMessage {};

/// A single toast text that waits a second, then rises for a second and is gone.
class PopMessage : public UIPart {
public:
    void Describe(engine::Fields& fields) override;
    engine::Ref<engine::GameObject> label;

protected:
    void OnStart() override;

private:
    engine::Routine Rise();
};

}  // namespace PELQ
