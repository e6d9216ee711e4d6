/*
 * Supplies the release steps that StageMgr::ReturnLogin runs for the interface, routines, player
 * model, network and time scale. The constructor only binds each step to its manager; PlugInto
 * hands out their addresses, and the order of release is the stage machine's, not that of the
 * members here. The object must therefore outlive the machine's use of them.
 */
#include "startup/wiring/LoginTeardown.h"

#include "app/time/RunCoroutine.h"
#include "app/time/TimeUtil.h"
#include "model/GrowFun.h"
#include "net/NetManager.h"
#include "screens/ScreenSeams.h"
#include "startup/stages/StageMgr.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/boxes/UIBoxSeams.h"
#include "ui/mask/UIMaskPanel.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UIManager.h"

namespace PELQ {
namespace {

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::GameObject* child : parent->Children()) child->Destroy();
}

}  // namespace

LoginTeardown::LoginTeardown()
    : pageManager_([] { UIPageManager::Release(); }),
      boxManager_([] {
          // The overlays go first, because the mask, error box and fade are found through the box
          // manager that the next line releases.
          DestroyOverlays();
          UIBoxManager::Release();
      }),
      uiRoot_([] {
          // Exists is asked before Instance, so a teardown without a UI manager skips this step.
          // Only the children go; the layer itself stays.
          if (UIManager::Exists()) DestroyChildren(UIManager::Instance().m_cacheLayer.Get());
      }),
      routines_([] { RunCoroutine::Release(); }),
      playerModel_([] { GrowFun::Release(); }),
      network_([] { NetManager::Release(); }),
      timeScale_([] { TimeUtil::ResetTimeScale(); }),
      screens_([] { ResetScreensForNewLogin(); }) {}

void LoginTeardown::PlugInto(StageMgr& stages) {
    stages.teardown.pageManager = &pageManager_;
    stages.teardown.boxManager = &boxManager_;
    stages.teardown.uiRoot = &uiRoot_;
    stages.teardown.routines = &routines_;
    stages.teardown.playerModel = &playerModel_;
    stages.teardown.network = &network_;
    stages.teardown.timeScale = &timeScale_;
    // Appended, not assigned: a second PlugInto on the same machine would reset the screens twice
    // per teardown.
    stages.teardown.perLogin.push_back(&screens_);
}

void LoginTeardown::DestroyOverlays() {
    if (UIBoxManager::Exists()) {
        UIBoxManager& boxes = UIBoxManager::Instance();
        if (engine::GameObject* mask = boxes.NetMask()) mask->Destroy();
        if (engine::GameObject* error = boxes.NetError()) error->Destroy();
        // MaskPanel gives a component, so its owning object is what has to be destroyed.
        if (UIMaskPanel* fade = boxes.MaskPanel()) fade->Owner().Destroy();
    }
    // The notice page is the only thing on the platform layer.
    if (UIManager::Exists()) {
        if (engine::GameObject* platform = UIManager::Instance().rootPlatform.Get()) {
            for (NoticePanel* notice : platform->GetAllInChildren<NoticePanel>(engine::Inactive::Include)) {
                notice->Owner().Destroy();
            }
        }
    }
}

}  // namespace PELQ
