#include "guide/GuideFade.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/GameObject.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/mask/UIMaskPanel.h"

namespace PELQ {

void ClearGuideFade() {
    if (!UIBoxManager::Exists()) return;
    UIMaskPanel* fade = UIBoxManager::Instance().MaskPanel();
    if (!fade || fade->currentState != static_cast<int>(UIMaskPanel::MaskType::WhiteToBlack)) return;
    UIBoxManager::Instance().CreatMaskPanel(static_cast<int>(UIMaskPanel::MaskType::BlackToWhite), 0);
    // The fade-out's end waits for game time, which a story page may hold still.
    if (fade->m_mask) {
        fade->m_mask->SetAlpha(0);
        fade->m_mask->Owner().SetActive(false);
    }
}

}  // namespace PELQ
