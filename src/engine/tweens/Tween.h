#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/tweens/Tweens.h"

namespace engine {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;

/// Tweens of an object's placement and look, on scaled time. The default ease is `Ease::OutQuad`.
TweenHandle MoveTo(GameObject& object, Vec2 localPosition, double seconds);
TweenHandle MoveXTo(GameObject& object, float localX, double seconds);
TweenHandle MoveYTo(GameObject& object, float localY, double seconds);
TweenHandle MoveWorldTo(GameObject& object, Vec2 worldPosition, double seconds);
TweenHandle MoveAnchoredTo(GameObject& object, Vec2 anchoredPosition, double seconds);
TweenHandle MoveAnchoredXTo(GameObject& object, float anchoredX, double seconds);
TweenHandle ScaleTo(GameObject& object, Vec2 scale, double seconds);
TweenHandle FadeTo(CanvasGroup& group, float alpha, double seconds);
TweenHandle FadeTo(Graphic& graphic, float alpha, double seconds);
/// Shakes the local position about where it stands: `vibrato` moves a second, each turned at random by up to
/// `randomness` degrees, of `strength` units, fading out when asked.
TweenHandle Shake(GameObject& object, double seconds, float strength, int vibrato = 10, float randomness = 90,
                  bool fadeOut = true);
/// Drives any value of `owner`'s from `from` to `to`.
TweenHandle TweenValue(Component& owner, float from, float to, double seconds, std::function<void(float)> set);

}  // namespace engine
