#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/HeroTables.h"
#include "model/AttributeReadings.h"
#include "model/OwnedByPlayer.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowEquip;
class GrowSkill;

/// One owned hero or companion: its record, the row that describes it, the pieces worn in its seven equipment and
/// three magic slots, its skills, the attributes the client computes for it and its red dots.
class GrowHero : public OwnedByPlayer, public AttributeReadings {
public:
    /// One planned slot of a one-key equip.
    struct OneKeyEquip {
        int equipPos = 0;
        bool magic = false;
        std::shared_ptr<GrowEquip> newGE;
    };

    /// Picks the row: for the main hero a private copy with the player's chosen attributes, image and name.
    GrowHero(GrowFullPlayer& parentPlayer, pb::PBInstHero instHero);

    void Update(const pb::PBInstHero& record);
    void FreshAttribute();

    /// Sends one synchronisation that applies the plan; `EquipFun` runs after a successful answer.
    void EquipEquipments(const std::vector<OneKeyEquip>& plan, std::function<void()> EquipFun) const;
    bool HasEquipEquip(std::string_view equipId) const;
    std::shared_ptr<GrowEquip> GetEquipEquip(std::string_view equipId) const;
    std::shared_ptr<GrowSkill> GetHeroOrEquipSkill(std::string_view skillId) const;
    std::vector<std::shared_ptr<GrowSkill>> GetEquipSkills() const;
    /// Experience still needed for the next level; 0 at or past the end of the level table.
    int GetHeroLevelUpNeedExp() const;

    int hero_type() const { return modelData ? modelData->hero_type : 0; }
    bool IsHero() const { return modelData && modelData->hero_class == 2; }
    bool IsGirl() const { return modelData && modelData->hero_class == 1; }
    const DictHeroHeroStarModel* starModel() const;
    const DictHeroHeroLevModel* levelModel() const;

    bool heroEquipTip() const;
    bool heroStarTip() const;
    bool heroSkillTip() const;
    bool heroPointTip() const { return instHero.savepoint() > 0; }
    bool heroLevTip() const { return false; }
    bool qulityUpTip() const { return false; }
    bool heroTip() const;

    /// Whether the own player holds the shards to summon the hero.
    static bool CanSummon(std::string_view heroId);

    pb::PBInstHero instHero;
    /// The hero row, or null when the table has none; for the main hero, its own copy.
    const DictHeroHeroModel* modelData = nullptr;
    std::array<std::shared_ptr<GrowEquip>, 7> equipGEs;
    std::array<std::shared_ptr<GrowEquip>, 3> magicGEs;
    base::OrderedMap<std::string, std::shared_ptr<GrowSkill>> skillGSs;
    base::OrderedMap<std::string, std::int64_t> suitEquipCount;
    std::array<std::shared_ptr<GrowEquip>, 7> equipsTips;
    std::array<std::shared_ptr<GrowEquip>, 3> magicTips;

private:
    void ReSetModelData();
    void AddHeroLevAttribute();
    void AddHeroEquipAttribute();
    void AddHeroSkillAttribute();
    void AddHeroBeAdvanceAttribute();

    std::unique_ptr<DictHeroHeroModel> mainHeroModel_;
};

}  // namespace PELQ
