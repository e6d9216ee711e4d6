#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GrowHero;
class MainHeroCollectCtrl;
class SelectHeroItem;
class ToggleHelper;
struct DictHeroHeroModel;

/// The hero sub-page of the home screen: the strip of the player's heroes, the chosen hero's name and four tabs
/// that show that hero (detail with equipment, advance, skills, attributes), with a red dot on each tab. A tap on a
/// hero not owned offers to summon it from its fragments; the formation button opens the lineup.
class MainHeroSubPage : public UISubPage {
public:
    static constexpr const char* kTabFolder = "ui/subpages/manherosub/";
    static constexpr const char* kNotOpen = "暂未开放";
    static constexpr int kOpenTabs = 4;

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoMoveInScreen() override;
    void DoMoveOutScreen() override;
    void DoResume(UIPage* coverPage) override;

    void FreshCollectionHeros();
    void ShowHero(const std::string& heroId);
    void ExchangeFormationBtn();
    /// The own player's wrapper of the chosen hero; null when it is not owned.
    std::shared_ptr<GrowHero> growHero() const;
    const DictHeroHeroModel* heroModel() const;
    void SummonSuccessEffect();
    /// The hero sub-page of the main page, or null while the main page has not made one.
    static MainHeroSubPage* Registered();

    engine::Ref<MainHeroCollectCtrl> collectCtrl;
    engine::Ref<engine::GameObject> tg;
    std::vector<engine::Ref<ToggleHelper>> toggles;
    engine::Ref<ToggleHelper> currentToggle;
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::GameObject> childTrans;
    std::string currentHeroId;

protected:
    void OnDestroyed() override;

private:
    void OnTab(ToggleHelper& tab, bool on);
    void ShowTab(int position);
    int PositionOf(const ToggleHelper& tab) const;
    void FreshHeroRedTips();
    void OnClickCell(SelectHeroItem& cell);
    void Summon(const std::string& heroId);
    /// Fills the strip anew, so heroes gained or lost meanwhile show at once.
    void RebuildStrip();
    std::string MainHeroId() const;
};

}  // namespace PELQ
