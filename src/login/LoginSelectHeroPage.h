#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "protocol/schema/Sync.pb.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Grid;
}  // namespace engine

namespace PELQ {

class PreViewHeroAttributeSubNode;
class PreViewHeroBaseSubNode;
class PreViewHeroSkillSubNode;
class PreViewHeroStorySubNode;
class SelectHeroItem;
class UIToggleGroupComponent;

/// The choice of the main hero among the heroes the hero table offers a new player: a row of cells, the chosen one
/// previewed in its attributes, skills and story. The confirmation sends the choice with a draw of sect affinities
/// and enters the main stage.
class LoginSelectHeroPage : public UIPage {
public:
    static constexpr int kJiyuanCheckId = 101;

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    void SelectHero(std::string_view heroId);
    void OnFreshToggle(int index);
    void HideSubNodes();
    void InitSubNode(std::string_view heroId);
    void ClearItems();
    void OnClickSure();

    /// One draw of the player model's generator for each sect of the check row, in order; a sect is drawn when its
    /// draw is below its rate in ten-thousandths.
    static std::vector<std::string> DrawSectAffinities(int checkId);
    /// The choice as it is sent: the own record with the hero in the lineup and as main hero, the hero added, and
    /// the affinity list followed by the drawn sects. The live model is not changed.
    static std::shared_ptr<pb::CSSyncInstData> SelectRequest(const std::string& heroId,
                                                             const std::vector<std::string>& drawn);

    engine::Ref<SelectHeroItem> heroItemTemplate;
    engine::Ref<engine::Grid> grid;
    std::vector<engine::Ref<SelectHeroItem>> heroItems;
    engine::Ref<PreViewHeroAttributeSubNode> preViewHeroAttribtueSub;
    engine::Ref<PreViewHeroSkillSubNode> preViewHeroSkillSubNode;
    engine::Ref<PreViewHeroStorySubNode> preViewHeroStorySubNode;
    engine::Ref<PreViewHeroBaseSubNode> baseSubNode;
    engine::Ref<UIToggleGroupComponent> toggleGroupComponent;
    engine::Ref<engine::GameObject> sureBtn;
    engine::Ref<SelectHeroItem> currentSelect;

private:
    void Confirm();
};

}  // namespace PELQ
