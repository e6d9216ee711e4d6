/*
 * Fills two registries with the engine's own component types: `ComponentTypes` gets each class
 * under a name, and `Templates` gets each element with the components that its node receives.
 * `RegisterBuiltInKinds` does all of it once per process, through two small helpers that take the
 * types as template arguments.
 */
#include "engine/templates/BuiltInKinds.h"

#include <mutex>

#include "engine/draw/Canvas.h"
#include "engine/draw/Shadow.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/FighterPoses.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/FrameRateCounter.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WebTextView.h"

namespace engine {

namespace {

// The comma fold calls `Add` once per type from left to right, so the order of the template
// arguments is the order in which the components are added. An empty list adds nothing.
template <class... Components>
void Kind(const char* element) {
    Templates::RegisterKind(element, [](GameObject& node) { (node.Add<Components>(), ...); });
}

template <class T>
void Class(const char* name) {
    ComponentTypes::Register<T>(name);
}

}  // namespace

void RegisterBuiltInKinds() {
    static std::once_flag once;
    // Later calls do nothing, and a call from another thread in the meantime waits for the first
    // to finish, so both registries are filled whenever this function returns normally.
    std::call_once(once, [] {
        Class<SpriteImage>("SpriteImage");
        Class<TextureImage>("TextureImage");
        Class<HitArea>("HitArea");
        Class<Text>("Text");
        Class<Button>("Button");
        // Like `CanvasGroup`, `EffectSorting` and `Shadow`, this one is registered by class name
        // only: no element below adds it.
        Class<ClickBinding>("ClickBinding");
        Class<Toggle>("Toggle");
        Class<ToggleGroup>("ToggleGroup");
        Class<Slider>("Slider");
        Class<InputField>("InputField");
        Class<ScrollView>("ScrollView");
        Class<Grid>("Grid");
        Class<Clip>("Clip");
        Class<Canvas>("Canvas");
        Class<CanvasGroup>("CanvasGroup");
        Class<EffectSorting>("EffectSorting");
        Class<Shadow>("Shadow");
        Class<FrameAnimation>("FrameAnimation");
        Class<Dropdown>("Dropdown");
        Class<Particles>("Particles");
        Class<FighterPoses>("FighterPoses");
        Class<WebTextView>("WebTextView");
        Class<FrameRateCounter>("FrameRateCounter");

        Kind<>("Node");
        Kind<SpriteImage>("Image");
        Kind<TextureImage>("Texture");
        Kind<HitArea>("HitArea");
        Kind<Text>("Text");
        Kind<SpriteImage, Button>("Button");
        Kind<SpriteImage, Toggle>("Toggle");
        Kind<ToggleGroup>("ToggleGroup");
        Kind<HitArea, Slider>("Slider");
        Kind<SpriteImage, InputField>("InputField");
        // A node of this element gets `HitArea` first, then `Clip`, then `ScrollView`.
        Kind<HitArea, Clip, ScrollView>("ScrollView");
        Kind<Grid>("Grid");
        Kind<Clip>("Clip");
        Kind<Canvas>("Canvas");
        Kind<SpriteImage, FrameAnimation>("FrameAnimation");
        Kind<SpriteImage, Dropdown>("Dropdown");
        Kind<Particles>("Particles");
        // Element names are separate from class names and need not match them: "Fighter" adds
        // `SpriteImage` and then `FighterPoses`.
        Kind<SpriteImage, FighterPoses>("Fighter");
        Kind<WebTextView>("WebText");
        Kind<Text, FrameRateCounter>("FrameRate");
    });
}

}  // namespace engine
