#pragma once

#include "battle/sim/BattleLogicExport.h"
#include "data/BuffTables.h"
#include "engine/scene/Ref.h"

namespace PELQ {

class ViewBuffUI;
class ViewHero;
class ViewManager;
class ViewOneBuff;

/// One buff shown on a fighter.
class ViewBuff {
public:
    /// Asks the page for the buff's widget and plays its trigger effect once.
    void Init(const BattleLogicExportBuff& exBuff, ViewHero& target, ViewManager& viewManager);
    /// Gives the widget back to the page.
    void Clear();
    void TriggerBuff(const ViewOneBuff& buff) const;
    /// The buff's row; empty for an id that no row has.
    base::Checked<const DictHeroBuff::Model> modelData() const;

    BattleLogicExportBuff exBuff;
    ViewHero* target = nullptr;
    ViewManager* viewManager = nullptr;
    engine::Ref<ViewBuffUI> ui;
};

}  // namespace PELQ
