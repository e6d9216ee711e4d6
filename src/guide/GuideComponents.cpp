/*
 * Enters the guide's component classes, and the general UI ones before them, in the engine's table
 * of types. The once_flag turns later calls into no-ops, and a call that overlaps the first waits
 * until the table is filled.
 */
#include "guide/GuideComponents.h"

#include <mutex>

#include "engine/scene/ComponentTypes.h"
#include "guide/CoverSprites.h"
#include "guide/GuideManager.h"
#include "guide/GuideWidgets.h"
#include "ui/UIComponents.h"

namespace PELQ {

void RegisterGuideComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        engine::ComponentTypes::Register<GuideManager>("GuideManager");
        engine::ComponentTypes::Register<CoverSprites>("CoverSprites");
        engine::ComponentTypes::Register<GuideSimpleWord>("GuideSimpleWord");
        engine::ComponentTypes::Register<GuideButtonHelper>("GuideButtonHelper");
        engine::ComponentTypes::Register<GuideHandTip>("GuideHandTip");
        engine::ComponentTypes::Register<GuideOnPageClose>("GuideOnPageClose");
    });
}

}  // namespace PELQ
