#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class GuideSimpleWord;

/// Which hand points at a highlight, if any.
enum class HandType {
    NONE = 0,
    LEFT_TOP = 1,
    LEFT_BOTTOM = 2,
    RIGHT_TOP = 3,
    RIGHT_BOTTOM = 4,
    MIDDLE_TOP = 5,
    MIDDLE_BOTTOM = 6
};

/// The target's rectangle as its layout declares it: pivot and size.
struct GuideRect {
    float piovtx = 0.5F;
    float piovty = 0.5F;
    float w = 0;
    float h = 0;
};

/// The highlight frame: four shades around one element's rectangle, the sign laid over the element that takes the
/// player's input, a hand that points at it, a particle effect, the frame's word bubble and the skip button.
class CoverSprites : public engine::Component {
public:
    static constexpr int exLength = 6;

    void Describe(engine::Fields& fields) override;

    void ShowForceWithWord(const GuideRect& rect, engine::GameObject& target, const std::string& word,
                           engine::Vec2 wordPos, int particleIndex, int handType, int anchorType, bool squareSpace,
                           bool showSkipBtn);
    /// The lighter form: the frame, bubble, hand and particle on the target, without shades, sign or mask.
    void ShowForceWithWordFree(const GuideRect& rect, engine::GameObject& target, const std::string& word,
                               engine::Vec2 wordPos, int particleIndex, int handType, int anchorType, bool squareSpace,
                               engine::GameObject* page);
    void Hide();
    void HideTarget();
    void HideHandType();
    void ShowParticle(int particleIndex);
    void ShowWord(const std::string& word, engine::Vec2 wordPos, int anchorType);
    void ShowHandTypeFree(int handType, engine::GameObject* page);
    void OnSkipNewGuide();
    void ShowSkipObj(bool /*isShow*/) {}

    /// The hand of a type, or null for NONE and any other value.
    engine::GameObject* HandOf(int handType) const;

    engine::Ref<engine::GameObject> LeftTop;
    engine::Ref<engine::GameObject> RightTop;
    engine::Ref<engine::GameObject> LeftBottom;
    engine::Ref<engine::GameObject> RightBottom;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> TargetSign;
    engine::Ref<engine::GameObject> leftTopHand;
    engine::Ref<engine::GameObject> leftBottomHand;
    engine::Ref<engine::GameObject> rightTopHand;
    engine::Ref<engine::GameObject> rightBottomHand;
    engine::Ref<engine::GameObject> middleTopHand;
    engine::Ref<engine::GameObject> middleBottomHand;
    engine::Ref<engine::GameObject> currentHand;
    /// The particle effects, one a child.
    engine::Ref<engine::GameObject> highLigthParticleSize;
    engine::Ref<engine::GameObject> jumpBtn;
    /// Where the skip button stands on the screen, whatever the frame is laid over.
    engine::Ref<engine::GameObject> jumpPos;
    engine::Ref<GuideSimpleWord> GuideSimpleSayWord;
    float piovtx = 0.5F;
    float piovty = 0.5F;
    float w = 0;
    float h = 0;

private:
    friend class GuideManager;
    engine::Routine ShowHandType(int handType);
    void MoveOnto(const GuideRect& rect, engine::GameObject& target);
    void PinSkipButton();
    void StartHand(int handType);
    void Activate(engine::GameObject* element, bool active);

    engine::RoutineHandle handRoutine_;
};

}  // namespace PELQ
