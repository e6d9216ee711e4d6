/*
 * Writes a cost count into a given text and reports whether the cost is met.
 */
#include "screens/heroes/items/CostCount.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "ui/effects/MeshEffects.h"

namespace PELQ {

namespace {

constexpr engine::Color kShort{0xD2 / 255.0F, 0x41 / 255.0F, 0x41 / 255.0F, 1};
constexpr engine::Color kEnough{0x64 / 255.0F, 0xE1 / 255.0F, 0x81 / 255.0F, 1};

}  // namespace

bool CostCount::Show(engine::Text& text, std::int64_t owned, std::int64_t needed) {
    // An exact match is enough: 5/5 is green and returns true, 4/5 is red and returns false.
    const bool enough = owned >= needed;
    text.SetText(std::to_string(owned) + "/" + std::to_string(needed));
    text.SetColor(enough ? kEnough : kShort);
    // Reuses an outline already present, so repeated calls do not stack them.
    UITextOutline& outline = text.Owner().GetOrAdd<UITextOutline>();
    outline.effectColor = engine::Color{0, 0, 0, 1};
    return enough;
}

}  // namespace PELQ
