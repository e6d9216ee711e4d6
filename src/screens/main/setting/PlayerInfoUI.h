#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/main/cave/DongFuProduceItem.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Grid;
class Slider;
class Text;
}  // namespace engine

namespace PELQ {

/// The own player panel: the experience bar of the level, then one row a fact (zone, id, levels, VIP level and, in
/// a sect, the sect rank) and one row a currency or resource with the player's amount.
class PlayerInfoUI : public engine::Component {
public:
    /// The props listed, in this order.
    static const std::vector<std::string_view>& ShownProps();

    void Describe(engine::Fields& fields) override;
    void Fill();
    /// The rows as label and value, in display order.
    static std::vector<std::pair<std::string, std::string>> Rows();

    engine::Ref<engine::Grid> grid;
    engine::Ref<DongFuProduceItem> itemTemplate;
    engine::Ref<engine::Slider> playerExp;
    engine::Ref<engine::Text> exp;
    UIItemPoolCtrl<DongFuProduceItem> pool;

protected:
    void OnCreated() override;

private:
    void FillExperience();
};

}  // namespace PELQ
