#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class GrowSkill;
class HeroSkillItem;

/// The third hero tab: the chosen hero's skills with those of the treasure in its third magic slot, in the order the
/// hero fights with them; a one-key button that levels them as far as points and coin go, and the points held.
class MainHeroSkillSubPage : public UISubPage {
public:
    static constexpr const char* kPointLine = "当前总技能点数：";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoMoveInScreen() override;
    void DoResume(UIPage* coverPage) override;
    void DoClose() override;

    void ShowHeroSkills();
    void OneKeyBtn();
    void OnMoveUp(HeroSkillItem& row);
    void OnSyncData();
    void ClearSkillItems();
    /// The skills listed, in list order.
    static std::vector<std::shared_ptr<GrowSkill>> ListedSkills();

    engine::Ref<engine::Text> skillPoint;
    engine::Ref<HeroSkillItem> heroSkillItem;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> oneKeyBtn;
    std::vector<engine::Ref<HeroSkillItem>> skillItems;
    /// Rows showing a skill of the chosen hero, the first in `skillItems`.
    int shownCount = 0;

protected:
    void OnDestroyed() override;
};

}  // namespace PELQ
