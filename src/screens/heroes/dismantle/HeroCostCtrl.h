#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "model/CSMessageType.h"
#include "screens/heroes/dismantle/CostSlotsCtrl.h"

namespace engine {
class Text;
}

namespace PELQ {

class GrowHero;

/// The dismantling of heroes or of companions into soul value: the slots take the player's choice, or fill by
/// themselves from the end of the list of candidates; a dismantle deletes the heroes in the slots and adds the sum of
/// their values, counting one dismantle.
class HeroKindCostCtrl : public CostSlotsCtrl {
public:
    void Describe(engine::Fields& fields) override;

    /// Places the selection, dropping from it first the heroes the player no longer has; an empty one fills the
    /// slots by themselves.
    void DoOpen(std::vector<std::string>& selectedItemList);
    void InsertUI(const std::vector<std::string>& selectedItemList);
    void FreshUI();
    std::vector<std::string> GetItemList() const;

    engine::Ref<engine::Text> heroCostDetail;

protected:
    void OnSlotClick(CostItem& slot) override;
    void Dismantle() override;

    virtual const char* DetailKey() const = 0;
    virtual const char* TypeKey() const = 0;
    virtual const std::vector<std::shared_ptr<GrowHero>>& Candidates() const = 0;
    /// Whether the automatic fill takes this candidate.
    virtual bool Fills(const GrowHero& hero) const = 0;
    virtual const char* ValueProp() const = 0;
    virtual const char* CountProp() const = 0;
    virtual CSMessageType Kind() const = 0;
};

/// Heroes: the automatic fill leaves out the lineup.
class HeroCostCtrl : public HeroKindCostCtrl {
protected:
    const char* DetailKey() const override { return "heroCostDetail"; }
    const char* TypeKey() const override { return "hero"; }
    const std::vector<std::shared_ptr<GrowHero>>& Candidates() const override;
    bool Fills(const GrowHero& hero) const override;
    const char* ValueProp() const override { return "hero_val"; }
    const char* CountProp() const override { return "resolve_hero_count"; }
    CSMessageType Kind() const override { return CSMessageType::cost_hero; }
};

/// Companions: the lineup does not matter.
class GirlCostCtrl : public HeroKindCostCtrl {
protected:
    const char* DetailKey() const override { return "girlCostDetail"; }
    const char* TypeKey() const override { return "girl"; }
    const std::vector<std::shared_ptr<GrowHero>>& Candidates() const override;
    bool Fills(const GrowHero& hero) const override;
    const char* ValueProp() const override { return "girl_val"; }
    const char* CountProp() const override { return "resolve_girl_count"; }
    CSMessageType Kind() const override { return CSMessageType::cost_girl; }
};

}  // namespace PELQ
