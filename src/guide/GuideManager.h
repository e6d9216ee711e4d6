#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class CoverSprites;
class GuideSimpleWord;

/// The tutorial's overlay on the guide layer, above the pages: a full-screen mask, the highlight frame, the
/// stand-alone word bubble and four corner anchors for bubbles. One exists at a time, made from its template on first
/// use. Taps on the bare mask count toward the skip rule: from the third on, one that comes more than three seconds
/// after the overlay last changed skips the unit.
class GuideManager : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "ui/component/GuideManager";
    static constexpr int MAX_CLICK_COUNT = 3;
    static constexpr double MAX_MASK_TIMER = 3.0;

    /// The overlay, made when there is none. Null when its template cannot be loaded.
    static GuideManager* Instance();
    /// The overlay if it exists; never makes one.
    static GuideManager* Existing();
    /// Destroys the overlay; the next `Instance` makes a new one. What waited for the mask to go is dropped too.
    static void DestroyInstance();

    /// Whether the mask covers the pages now.
    static bool Covers();
    /// Runs `open` at once while the mask is down. While it is up, `open` waits until the step that holds it has
    /// ended, so that a box the game opens by itself comes up where the player can answer it, and the next
    /// highlight, waiting for its page, comes after the box is closed.
    static void WhenUncovered(std::function<void()> open);
    /// Runs, in order, what waited for the mask, once the mask is down. The driver calls it each frame before it
    /// moves its steps on.
    static void RunUncovered();

    void Describe(engine::Fields& fields) override;

    void ShowNewGuide(engine::GameObject& colliderTarget, const std::string& word, engine::Vec2 wordPos,
                      int particleIndex, int handType, int anchorType, bool squareSpace, bool showSkipBtn);
    void ShowPageState(const std::string& stateWord, engine::Vec2 wordPos, int anchorType);
    void ShowPageStateWord(const std::string& word, engine::Vec2 wordPos, int anchorType);
    void Mask(bool maskShow);
    void HideGuide();
    void OnMaskClick();
    void DestroyPanel();

    /// The parent of a bubble for an anchor type; null for a value that is none of them.
    engine::GameObject* AnchorFor(int anchorType);
    /// Keeps the overlay above whatever else the guide layer holds, such as the black fade.
    void BringToFront();

    engine::Ref<CoverSprites> GuildCoverPanel;
    engine::Ref<engine::GameObject> GuideMask;
    engine::Ref<GuideSimpleWord> GuidePageStateWord;
    engine::Ref<engine::GameObject> leftDownPos;
    engine::Ref<engine::GameObject> rightDownPos;
    engine::Ref<engine::GameObject> leftUpPos;
    engine::Ref<engine::GameObject> rightUpPos;
    int maskClickCount = 0;
    /// Real seconds when the overlay last changed.
    double maskTimer = 0;

private:
    static double Now();
    /// Drops what the target sign and the stand-alone bubble still hold of earlier steps.
    void ClearCatchers();

    static inline engine::Ref<GuideManager> instance_;
    static inline std::vector<std::function<void()>> uncovered_;
};

}  // namespace PELQ
