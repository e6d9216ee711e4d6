#pragma once

#include <memory>
#include <string>

#include "app/time/TimeEventManager.h"
#include "battle/sim/BattleLogicExport.h"
#include "data/BuffTables.h"
#include "data/SkillTables.h"

namespace PELQ {

class ViewHero;
class ViewOne;

/// One recorded skill action on the area's timeline: it starts, shows its values after the skill's lead time, and
/// ends after the skill's time. Each step is scheduled when the one before it runs.
class ViewOneSkill : public std::enable_shared_from_this<ViewOneSkill> {
public:
    ViewOneSkill(ViewOne& viewOne, ViewHero& source, std::string skillID);

    void StartSkill(const BattleLogicOneSkillExport& export_, float delayTime);
    /// Deletes the action's pending events; nothing of it runs afterwards.
    void Clear();

    /// The skill's row; throws base::MissingError for a skill without one.
    const DictHeroSkill::Model& modelData() const;
    float skillCostTime() const;

    std::string skillID;
    TimeEvent startHandler;
    TimeEvent beforeHandler;
    TimeEvent endHandler;
    ViewHero* source = nullptr;
    const BattleLogicOneSkillExport* skillExport = nullptr;
    float delayTime = 0;
    ViewOne* viewOne = nullptr;

private:
    void Start();
    void Values();
    void End();

    bool cleared_ = false;
};

/// One recorded buff action on the area's timeline: a buff already on a fighter takes effect.
class ViewOneBuff : public std::enable_shared_from_this<ViewOneBuff> {
public:
    ViewOneBuff(ViewOne& viewOne, ViewHero& source, ViewHero& target, std::string buffId, std::int64_t guid);

    void StartBuff(const BattleLogicOneSkillExport& export_, float delayTime);
    void Clear();
    /// The buff's row; empty for an id that no row has.
    base::Checked<const DictHeroBuff::Model> modelData() const;

    ViewHero* source = nullptr;
    ViewHero* target = nullptr;
    std::string buffId;
    std::int64_t guid = 0;
    const BattleLogicOneSkillExport* buffExport = nullptr;
    TimeEvent startHandler;
    ViewOne* viewOne = nullptr;

private:
    void Fire();

    bool cleared_ = false;
};

}  // namespace PELQ
