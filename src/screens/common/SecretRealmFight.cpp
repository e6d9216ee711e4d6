/*
 * Finds the secret-realm area through the current main stage at each call, so no reference to it
 * is kept between calls.
 */
#include "screens/common/SecretRealmFight.h"

#include "base/Checked.h"
#include "base/Clock.h"
#include "battle/StageMainManager.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"
#include "screens/common/ScreenSync.h"

namespace PELQ {

ViewManager& SecretRealmFight::Area() {
    StageMainManager* stage = StageMainManager::Current();
    if (!stage) throw base::MissingError("no main stage holds the secret-realm area");
    return stage->mijingManager();
}

void SecretRealmFight::WhenFree(const engine::Object& owner, std::function<void()> go) {
    if (Area().IsIdle()) {
        go();
        return;
    }
    ScreenSync::Confirm(owner, "当前正在挑战其他秘境，是否中断？", [go = std::move(go)] {
        // The area is emptied before `go` runs; the other way round, a fight that `go` queues
        // would be thrown out with the old ones.
        Area().ExitAllCopy();
        go();
    });
}

std::int64_t SecretRealmFight::DrawSeed() {
    // Two draws within one clock tick give the same seed.
    return base::Clock::Default().LocalNow().Ticks();
}

void SecretRealmFight::ShowArea() {
    ViewManager& area = Area();
    if (area.HasPage()) area.battlePage().ShowBattlePage();
}

}  // namespace PELQ
