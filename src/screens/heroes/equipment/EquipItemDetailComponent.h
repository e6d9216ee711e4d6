#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/attributes/HeroAttributeItem.h"

namespace engine {
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class StarComponent;
struct DictEquipEquipModel;

/// What both equipment panels write: the slot line (quality words and the slot or weapon type) and the name in
/// the colour of its quality.
struct EquipDetailTexts {
    static std::string TypeLine(const DictEquipEquipModel& row);
    static std::string ColouredName(const DictEquipEquipModel& row);
};

/// A piece of equipment as the table describes it, before level, stars and gems: icon, slot line, coloured name,
/// where it comes from, story and base attributes, with no stars.
class EquipItemDetailComponent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void FreshUI(std::string_view equipId);
    void FreshAttribute(const DictEquipEquipModel& model);
    void ClearAttributes() { lines.Clear(); }
    void CLearUI();

    engine::Ref<CommonModelComponent> commonModelComponent;
    engine::Ref<engine::Text> equiptypeName;
    engine::Ref<engine::Text> equipDetailInfo;
    engine::Ref<engine::Text> storyDetail;
    engine::Ref<engine::Text> drop;
    engine::Ref<engine::Grid> atributeGrid;
    engine::Ref<HeroAttributeItem> attributeItem;
    engine::Ref<StarComponent> starComponent;
    AttributeLines lines;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
