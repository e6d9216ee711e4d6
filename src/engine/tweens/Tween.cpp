/*
 * Builds the tweens of objects, canvas groups, graphics and plain values, and hands each to the
 * application's tween set, reached through the object's scene. Most go through Drive, which joins
 * a getter and a setter into a state: begin stores the start value, apply blends from it to the
 * target. Shake instead computes a path beforehand and writes an offset that it shares with the
 * tween set.
 */
#include "engine/tweens/Tween.h"

#include <cmath>

#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

float Lerp(float from, float to, float t) {
    // Returns the target itself at the end, so that no rounding error remains, and a t above 1
    // goes no further.
    return t >= 1 ? to : from + (to - from) * t;
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

Tweens& TweensOf(const GameObject& object) {
    return object.GetScene().App().GetTweens();
}

/// A tween of one value of `object`, read when the tween starts.
template <class Value, class Get, class Set>
TweenHandle Drive(GameObject& object, std::shared_ptr<Life> owner, Value target, double seconds, Get get, Set set) {
    auto state = std::make_shared<TweenState>();
    // Shared, because begin writes it and apply reads it after this function has returned; begin
    // has to run first, or the blend starts from a default value.
    auto from = std::make_shared<Value>();
    state->owner = std::move(owner);
    state->duration = seconds;
    state->begin = [from, get] { *from = get(); };
    state->apply = [from, target, set](float t) { set(Lerp(*from, target, t)); };
    return TweensOf(object).Add(std::move(state));
}

template <class Value, class Get, class Set>
TweenHandle Drive(GameObject& object, Value target, double seconds, Get get, Set set) {
    return Drive(object, object.LifeOf(), target, seconds, get, set);
}

}  // namespace

TweenHandle MoveTo(GameObject& object, Vec2 localPosition, double seconds) {
    // The lambdas use ref without testing it, so they may run only while the object lives; the
    // state's owner carries that life.
    Ref<GameObject> ref(object);
    return Drive(
        object, localPosition, seconds, [ref] { return ref->LocalPosition(); },
        [ref](Vec2 p) { ref->SetLocalPosition(p); });
}

TweenHandle MoveXTo(GameObject& object, float localX, double seconds) {
    Ref<GameObject> ref(object);
    return Drive(
        object, localX, seconds, [ref] { return ref->LocalPosition().x; },
        [ref](float x) {
            // y is read afresh at each step, so a tween of y can run alongside without being
            // undone.
            ref->SetLocalPosition({x, ref->LocalPosition().y});
        });
}

TweenHandle MoveYTo(GameObject& object, float localY, double seconds) {
    Ref<GameObject> ref(object);
    return Drive(
        object, localY, seconds, [ref] { return ref->LocalPosition().y; },
        [ref](float y) {
            ref->SetLocalPosition({ref->LocalPosition().x, y});
        });
}

TweenHandle MoveWorldTo(GameObject& object, Vec2 worldPosition, double seconds) {
    Ref<GameObject> ref(object);
    return Drive(
        object, worldPosition, seconds, [ref] { return ref->WorldPosition(); },
        [ref](Vec2 p) { ref->SetWorldPosition(p); });
}

TweenHandle MoveAnchoredTo(GameObject& object, Vec2 anchoredPosition, double seconds) {
    Ref<GameObject> ref(object);
    return Drive(
        object, anchoredPosition, seconds, [ref] { return ref->AnchoredPosition(); },
        [ref](Vec2 p) { ref->SetAnchoredPosition(p); });
}

TweenHandle MoveAnchoredXTo(GameObject& object, float anchoredX, double seconds) {
    Ref<GameObject> ref(object);
    return Drive(
        object, anchoredX, seconds, [ref] { return ref->AnchoredPosition().x; },
        [ref](float x) {
            ref->SetAnchoredPosition({x, ref->AnchoredPosition().y});
        });
}

TweenHandle ScaleTo(GameObject& object, Vec2 scale, double seconds) {
    Ref<GameObject> ref(object);
    return Drive(
        object, scale, seconds, [ref] { return ref->LocalScale(); }, [ref](Vec2 s) { ref->SetLocalScale(s); });
}

TweenHandle FadeTo(CanvasGroup& group, float alpha, double seconds) {
    Ref<CanvasGroup> ref(group);
    // Bound to the life of the group, not of the object that it sits on.
    return Drive(
        group.Owner(), group.LifeOf(), alpha, seconds, [ref] { return ref->Alpha(); },
        [ref](float a) { ref->SetAlpha(a); });
}

TweenHandle FadeTo(Graphic& graphic, float alpha, double seconds) {
    Ref<Graphic> ref(graphic);
    return Drive(
        graphic.Owner(), graphic.LifeOf(), alpha, seconds, [ref] { return ref->GetColor().a; },
        [ref](float a) { ref->SetAlpha(a); });
}

TweenHandle TweenValue(Component& owner, float from, float to, double seconds, std::function<void(float)> set) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner.LifeOf();
    state->duration = seconds;
    // The start is given, so begin stays unset. `set` is called without a test and must hold a
    // function.
    state->apply = [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); };
    return TweensOf(owner.Owner()).Add(std::move(state));
}

TweenHandle Shake(GameObject& object, double seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    Application& app = object.GetScene().App();
    // The path is drawn up front: a point every 1/vibrato s, each turned from the last by up to `randomness`.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * std::max(1, vibrato))));
    auto points = std::make_shared<std::vector<Vec2>>();
    float angle = app.RandomRange(0, 360);
    for (int i = 0; i < steps; ++i) {
        // Fading with strength 10 over 5 steps gives amplitudes of 10, 8, 6, 4 and 2.
        const float amplitude =
            fadeOut ? strength * (1.0F - static_cast<float>(i) / static_cast<float>(steps)) : strength;
        const double radians = angle * 3.14159265358979323846 / 180.0;
        points->push_back(
            {amplitude * static_cast<float>(std::cos(radians)), amplitude * static_cast<float>(std::sin(radians))});
        // Half a turn plus a small random part throws the next point to about the opposite side:
        // after 30 degrees with randomness 20 it lies between 190 and 230.
        angle += 180.0F + app.RandomRange(-randomness, randomness);
    }
    points->push_back({0, 0});
    // apply only writes here and leaves the object alone; AddShake receives the same pointer.
    auto offset = std::make_shared<Vec2>();
    auto state = std::make_shared<TweenState>();
    state->owner = object.LifeOf();
    state->duration = seconds;
    state->ease = Ease::Linear;
    state->apply = [points, offset](float t) {
        // Also keeps the index below inside the points, which t = 1 would overrun.
        if (t >= 1) {
            *offset = {0, 0};
            return;
        }
        // The path starts at rest, so there are as many stretches as points. With 6 points, t =
        // 0.25 gives 1.5: halfway from points[0] to points[1].
        const float at = t * static_cast<float>(points->size());
        const auto index = static_cast<std::size_t>(at);
        const float within = at - static_cast<float>(index);
        const Vec2 from = index == 0 ? Vec2{0, 0} : (*points)[index - 1];
        const Vec2 to = (*points)[index];
        *offset = Lerp(from, to, within);
    };
    TweenHandle handle(state);
    app.GetTweens().AddShake(object, state, offset);
    return handle;
}

}  // namespace engine
