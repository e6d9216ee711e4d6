#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Clip;
class EffectSorting;
class Graphic;

/// The component kinds of drawing: the painter looks these up on every drawn object of every frame.
template <>
struct ComponentKindOf<Graphic> : ComponentKindBit<1U << 0> {};
template <>
struct ComponentKindOf<Canvas> : ComponentKindBit<1U << 1> {};
template <>
struct ComponentKindOf<EffectSorting> : ComponentKindBit<1U << 2> {};
template <>
struct ComponentKindOf<CanvasGroup> : ComponentKindBit<1U << 3> {};
template <>
struct ComponentKindOf<Clip> : ComponentKindBit<1U << 4> {};

}  // namespace engine
