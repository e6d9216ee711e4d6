#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace PELQ {

class CommonModelComponent;
class DropHeroItem;
class MainHeroCollectCtrl;
class SetHeroEmptyCtrl;
class SetHeroPosCtrl;
struct DictHeroHeroModel;

/// Arranges one lineup on six slots by dragging heroes from the strip of owned heroes onto the slots, between the
/// slots and out to the removal area, and saves it when the close control is pressed: the main battle lineup, the
/// sky tower's lineup, or a lineup handed in by the caller. A save that fails leaves the page open to try again.
class SetFormationPage : public UIPage {
public:
    enum class FormationExchangeType : std::int32_t { Normal = 0, Tianji = 1, Guaji = 2 };
    static constexpr const char* kMainHeroStays = "主角不能下阵";
    /// How far, in interface units, a finger must move up from a strip cell before the dragged picture shows.
    static constexpr float kLiftDistance = 70.0F;

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    /// Saves the lineup and closes the page once the save succeeds.
    void BeforeClose();

    void OnDrop(DropHeroItem* slot);
    void OnCancle(const std::string& heroId);
    void OnSlotPointerDown(const std::string& heroId, engine::Vec2 position);
    void OnSlotDrag(const std::string& heroId, engine::Vec2 position);
    void OnSlotPointerUp(const std::string& heroId);
    void OnStripPointerDown(const DictHeroHeroModel& hero, engine::Vec2 position);
    void OnStripDrag(const DictHeroHeroModel& hero, engine::Vec2 position);
    void OnStripPointerUp(const DictHeroHeroModel& hero);

    engine::Ref<SetHeroEmptyCtrl> setHeroEmptyCtrl;
    engine::Ref<SetHeroPosCtrl> setHeroPosCtrl;
    engine::Ref<MainHeroCollectCtrl> heroCollectCtrl;
    engine::Ref<CommonModelComponent> selectHero;
    std::string selectHeroId;
    FormationExchangeType formationExchangeType = FormationExchangeType::Normal;
    engine::Vec2 initPos;
    std::int32_t formationGuajiClassId = 0;
    std::int32_t formationGuajiPropId = 0;
    std::int32_t formationGuajiObjId = 0;
    std::vector<std::string> hero_array;

private:
    void Opening();
    void ReadLineup();
    void FreshHpParts();
    bool IsMainHero(const std::string& heroId) const;
    /// An option read as a whole number, 0 when it is absent, empty or not a number.
    std::int32_t IntOption(std::string_view key) const;
};

}  // namespace PELQ
