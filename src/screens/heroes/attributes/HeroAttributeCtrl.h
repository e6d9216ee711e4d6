#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/attributes/HeroAttributeItem.h"

namespace engine {
class Grid;
}

namespace PELQ {

class GrowHero;

/// What both hero attribute panels share: the hero shown, as a player id and a hero table id, and the lines.
class HeroAttributePanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ClearAttributes() { lines.Clear(); }
    void ClearUI() { lines.Clear(); }
    void ShowDictInfo() {}

    engine::Ref<HeroAttributeItem> attributeItem;
    engine::Ref<engine::Grid> atributeGrid;
    std::int64_t playerUid = 0;
    std::string currentHeroId;
    AttributeLines lines;

protected:
    void OnCreated() override;
    /// The hero of `currentHeroId` that the player `playerUid` owns; null when the player is not loaded or does not
    /// own it.
    const GrowHero* OwnedHero() const;
};

/// The main attribute panel: an owned hero's derived attributes, or, for a hero the player does not own, the hero
/// row's base values and their growth per level.
class HeroAttributeCtrl : public HeroAttributePanel {
public:
    void ShowHero(std::int64_t pid, std::string heroId);
    void ShowInstInfo();
    void FreshAttribute();
    void FreshDictAttribute();
};

/// The resistance panel: lifesteal, dodge, critical rate and damage and the six control resistances of an owned hero,
/// ten lines whatever their values. A hero that is not owned shows no line.
class HeroAttributeKangxingCtrl : public HeroAttributePanel {
public:
    void ShowHero(std::int64_t pid, std::string heroId);
    void ShowInstInfo() { FreshAttribute(); }
    void FreshAttribute();
};

}  // namespace PELQ
