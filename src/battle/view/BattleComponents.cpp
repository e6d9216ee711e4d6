/*
 * Registers the component classes of the fight's view under their names, once per process even
 * when several threads call it.
 */
#include "battle/view/BattleComponents.h"

#include <mutex>

#include "battle/view/MainBattleSkillAnimCtrl.h"
#include "battle/view/Target3Dto2DPos.h"
#include "battle/view/ViewBuffUI.h"
#include "battle/view/ViewHeroUI.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/UIComponents.h"

namespace PELQ {

void RegisterBattleComponents() {
    static std::once_flag once;
    // Should a registration throw, the flag stays unset and the next call runs the whole list
    // again.
    std::call_once(once, [] {
        RegisterUIComponents();
        engine::ComponentTypes::Register<ViewHeroUI>("ViewHeroUI");
        engine::ComponentTypes::Register<ViewBuffUI>("ViewBuffUI");
        engine::ComponentTypes::Register<MainBattleSkillAnimCtrl>("MainBattleSkillAnimCtrl");
        engine::ComponentTypes::Register<Target3Dto2DPos>("Target3Dto2DPos");
    });
}

}  // namespace PELQ
