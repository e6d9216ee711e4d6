#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace PELQ {

class CommonModelComponent;
class DropHeroItem;
class HeroPosCtrl;

/// Rearranges the player's lineup by dragging heroes between its six positions. Each drop writes the lineup into
/// the player record on this device only; it is stored on the server with the next change that sends the record.
class ExchangeFormationPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    void OnPointerDown(const std::string& heroId, engine::Vec2 position);
    void OnDrag(const std::string& heroId, engine::Vec2 position);
    void OnPointerUp(const std::string& heroId);
    void OnDrop(DropHeroItem* target);
    void OnPointerClick(const std::string& heroId);
    void OnPressUpDown(bool down);

    engine::Ref<HeroPosCtrl> posCtrl;
    engine::Ref<CommonModelComponent> selectHero;
    std::string selectHeroId;

private:
    void Opening();
};

}  // namespace PELQ
