#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GrowGood;

/// A stack of goods in the bag's side panel: its icon, kind, name, where it comes from and its story, and for a
/// hero's shards the button that previews the hero.
class GrowGoodItemDetailComponent : public CommonModelComponent {
public:
    static constexpr std::string_view kPreviewPage = "PreViewHeroPage";

    void Describe(engine::Fields& fields) override;

    void FreshUI(std::string_view id);
    void ClearUI();
    void LookGoodSuiPian();
    std::shared_ptr<GrowGood> gg() const;

    engine::Ref<engine::Text> goodtypeName;
    engine::Ref<engine::Text> goodName;
    engine::Ref<engine::Text> drop;
    engine::Ref<engine::Text> storyDetail;
    engine::Ref<engine::GameObject> suipianDetailBtn;
    std::string goodId;

protected:
    void OnCreated() override;
};

/// The panel of a player prop shown as owned; nothing of a prop is shown that way yet.
class GrowPlayerItemDetailComponent : public engine::Component {};

}  // namespace PELQ
