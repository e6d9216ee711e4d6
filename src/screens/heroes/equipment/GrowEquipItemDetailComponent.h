#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "screens/heroes/attributes/HeroAttributeItem.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace engine {
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class GrowEquip;
class StarComponent;

/// An owned piece of equipment: its own icon, slot line, coloured name, the attributes it gives after level, stars
/// and gems, its stars and its gem levels. It keeps the piece's owner and record uid, never the piece, and looks it
/// up on every use: a piece that was dismantled or replaced by an answer meanwhile shows nothing.
class GrowEquipItemDetailComponent : public CommonModelComponent {
public:
    void Describe(engine::Fields& fields) override;

    void FreshUI(const GrowEquip& ge);
    void FreshAttribute();
    void ClearAttributes() { lines.Clear(); }
    void CLearUI();
    /// The piece shown last, as the player model holds it now; null once it is gone.
    const GrowEquip* growEquip() const;

    engine::Ref<engine::Text> baoshiCount;
    engine::Ref<engine::Text> gongmingLev;
    engine::Ref<engine::Text> equiptypeName;
    engine::Ref<engine::Text> equipDetailInfo;
    engine::Ref<engine::Grid> atributeGrid;
    engine::Ref<engine::Text> drop;
    engine::Ref<engine::Text> storyDetail;
    engine::Ref<StarComponent> starComponent;
    engine::Ref<HeroAttributeItem> attributeItem;
    AttributeLines lines;
    std::int64_t playerUid = 0;
    std::int64_t equipUid = -1;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
