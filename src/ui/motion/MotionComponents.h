#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/input/PointerEvent.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/SpriteImage.h"

namespace PELQ {

/// Slides a panel in from the right edge of the screen.
class MoveRoot : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Parks the panel at the right edge and, after `delay` seconds, slides its anchored x to 0 in `duration`.
    void Move(float delay, float duration);

    engine::Ref<engine::GameObject> moveRoot;

private:
    engine::Routine Slide(float delay, float duration);
};

/// A sideways shake that decays by a tenth a frame and ends where it began.
class UIShake : public engine::Component {
public:
    static constexpr float kStart = 10;
    static constexpr float kEnd = 0.05F;

    void Describe(engine::Fields& fields) override;
    void Shake();

    float shake = kStart;
    bool shakeSwitch = false;
    engine::Vec2 originalPos;

protected:
    void OnFrame() override;
};

/// Press feedback by sprite: the pressed sprite while held, the normal one otherwise.
class UISelectImageComponent : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::PointerClickHandler {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    engine::Ref<engine::SpriteImage> target;
    std::shared_ptr<const engine::Sprite> normal;
    std::shared_ptr<const engine::Sprite> pressed;

protected:
    void OnStart() override;
};

/// Press feedback by scale: `press` while held, `normal` otherwise.
class UISelectScaleComponent : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::PointerClickHandler {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    engine::Ref<engine::GameObject> target;
    engine::Vec2 normal{1, 1};
    engine::Vec2 press{0.9F, 0.9F};

protected:
    void OnCreated() override;
};

/// Fits the interface to the screen's shape: the reference height is kept on screens wider than 9:16, the reference
/// width otherwise.
class UISize : public engine::Component {
public:
    static constexpr float standWidth = 640;
    static constexpr float standHeight = 1136;
    float width = 0;
    float height = 0;

protected:
    void OnCreated() override;
};

/// What an endless ticker of reward icons shows: the rewards, drawn at random, each set on an item. The reward
/// widgets that know the items implement it.
class TickerDrops {
public:
    virtual ~TickerDrops() = default;
    virtual int Count() const = 0;
    /// A uniform index in [0, count) from the player's shared random source.
    virtual int RandomIndex(int count) = 0;
    virtual void SetIcon(engine::GameObject& item, int index) = 0;
};

/// An endless row of reward icons moving sideways: the head item leaves once out of view and a random one joins at the
/// tail while the tail is inside it. Its page ticks it.
class MoveDetail : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Restarts the ticker with these rewards; they must outlive it.
    void Init(TickerDrops& drops);
    void Tick(float seconds);
    bool MoveLeft() const { return detalSpeed < 0; }

    int maxHad = 6;
    float itemSpace = 120;
    float detalSpeed = -120;
    engine::Ref<engine::GameObject> prefabItem;
    engine::Ref<engine::GameObject> grid;
    float halfSize = 0;
    std::vector<engine::Ref<engine::GameObject>> currentMoveObject;
    engine::Vec2 initPos;

private:
    void AddRandomItem();

    TickerDrops* drops_ = nullptr;
};

/// Kept for templates that name them; they have no behaviour.
class IphoneXAdust : public engine::Component {
public:
    static constexpr float standWidth = 640;
    static constexpr float standHeight = 1136;
    float width = 0;
    float height = 0;
};
class UIParticle : public engine::Component {};

}  // namespace PELQ
