/*
 * Ties one simulated buff to its widget on the battle page. Init copies the exported buff, so this
 * object stays readable without the record, and the guid in that copy is what Clear later hands
 * back to the page.
 */
#include "battle/view/ViewBuff.h"

#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewBuffUI.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"

namespace PELQ {

void ViewBuff::Init(const BattleLogicExportBuff& buff, ViewHero& hero, ViewManager& area) {
    exBuff = buff;
    target = &hero;
    viewManager = &area;
    ui = engine::Ref<ViewBuffUI>(area.battlePage().LoadBuffUI(*this));
    ui->Trigger();
}

void ViewBuff::Clear() {
    // Dropped first, so that a later TriggerBuff finds no widget and does nothing.
    ui = nullptr;
    viewManager->battlePage().UnLoadBuffUI(exBuff.buffGUID);
}

void ViewBuff::TriggerBuff(const ViewOneBuff& /*buff*/) const {
    if (ui) ui->Trigger();
}

base::Checked<const DictHeroBuff::Model> ViewBuff::modelData() const {
    return DictDataManager::Instance().dictHeroBuff->GetModel(exBuff.buffId);
}

}  // namespace PELQ
