/*
 * Fills the engine's component registry with the interface's classes, each under a text name. The
 * engine's built-in kinds go in first, then the list runs through one small helper. Everything
 * happens inside a single call_once, so later calls return without registering again.
 */
#include "ui/UIComponents.h"

#include <mutex>

#include "engine/scene/ComponentTypes.h"
#include "engine/templates/BuiltInKinds.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/NetErrorBox.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/effects/MeshEffects.h"
#include "ui/mask/UIMaskPanel.h"
#include "ui/mask/UITimer.h"
#include "ui/motion/MotionComponents.h"
#include "ui/motion/MoveToTop.h"
#include "ui/motion/TweenNumber.h"
#include "ui/pool/ListItems.h"
#include "ui/root/UICanvasOrderRoot.h"
#include "ui/root/UIManager.h"
#include "ui/root/UISortEffectComponent.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/DragAndDropComponent.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/DataBoundImages.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ToggleGroupComponents.h"
#include "ui/widgets/UIAlphaCtrl.h"

namespace PELQ {

namespace {

// The type and its registered name are separate arguments, and nothing checks that they agree.
// Renaming a class therefore leaves its registered name as it was, as long as the string here is
// kept.
template <class T>
void Class(const char* name) {
    engine::ComponentTypes::Register<T>(name);
}

}  // namespace

void RegisterUIComponents() {
    static std::once_flag once;
    // Callers on other threads wait here until the first one has finished, so each returns with
    // the whole list registered. If the list throws, the flag stays unset and the next call starts
    // it again from the top.
    std::call_once(once, [] {
        engine::RegisterBuiltInKinds();
        Class<UIManager>("UIManager");
        Class<UICanvasOrderRoot>("UICanvasOrderRoot");
        Class<CanvasHelper>("CanvasHelper");
        Class<UISortEffectComponent>("UISortEffectComponent");
        Class<UIAlphaCtrl>("UIAlphaCtrl");
        Class<WispEventListener>("WispEventListener");
        Class<DragAndDropComponent>("DragAndDropComponent");
        Class<YesAndNoBox>("YesAndNoBox");
        Class<OneButtonBox>("OneButtonBox");
        Class<ThreeBox>("ThreeBox");
        Class<CostNumPage>("CostNumPage");
        Class<NetErrorBox>("NetErrorBox");
        Class<MulityPopMessage>("MulityPopMessage");
        Class<PopMessage>("PopMessage");
        Class<UIMaskPanel>("UIMaskPanel");
        Class<UITimer>("UITimer");
        Class<UIEffectAutoLoader>("UIEffectAutoLoader");
        Class<UIPage>("UIPage");
        Class<LoadingPage>("LoadingPage");
        Class<UIGuideNextStepPage>("UIGuideNextStepPage");
        Class<MoveToTop>("MoveToTop");
        Class<MoveRoot>("MoveRoot");
        Class<UIShake>("UIShake");
        Class<UISelectImageComponent>("UISelectImageComponent");
        Class<UISelectScaleComponent>("UISelectScaleComponent");
        Class<UISize>("UISize");
        Class<IphoneXAdust>("IphoneXAdust");
        Class<UIParticle>("UIParticle");
        Class<MoveDetail>("MoveDetail");
        Class<TweenNumber>("TweenNumber");
        Class<TweenScale>("TweenScale");
        Class<TweenAlpha>("TweenAlpha");
        Class<UIItemPool>("UIItemPool");
        Class<RedTipBtn>("RedTipBtn");
        Class<ToggleHelper>("ToggleHelper");
        Class<UIToggleGroupComponent>("UIToggleGroupComponent");
        Class<UIScroolRectItemIns>("UIScroolRectItemIns");
        Class<StarPart>("StarPart");
        Class<StarComponent>("StarComponent");
        Class<TextNumComponent>("TextNumComponent");
        Class<ShownPicture>("ShownPicture");
        // The registered name carries no namespace: this class is known as "Bold", not by its
        // qualified name.
        Class<ZPFramework::Wisp::Bold>("Bold");
        Class<ZPFramework::Wisp::Flip>("Flip");
        Class<UITextOutline>("UITextOutline");
        Class<ZPNoDrawingRayCast>("ZPNoDrawingRayCast");
        Class<UIBoxRayCast>("UIBoxRayCast");
        // Here the two names really differ: the class LanguageLabel is registered as
        // "LanguageUtil", so a search for the class name in the registry's terms must use the
        // latter.
        Class<LanguageLabel>("LanguageUtil");
        Class<UIAutoReloadTex>("UIAutoReloadTex");
        Class<UITexture>("UITexture");
    });
}

}  // namespace PELQ
