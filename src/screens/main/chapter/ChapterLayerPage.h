#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "protocol/schema/Records.pb.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class UIToggleGroupComponent;
struct DictChapterChapterModel;
struct DictChapterCopyModel;

/// What the trial tower shows of the tab in front: the boss of the next layer, the progress of the run and the best
/// ever, the rewards of the layer and its first clear.
class ChapterLayerView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<CommonModelComponent> boss;
    engine::Ref<engine::Text> bossName;
    engine::Ref<engine::Text> bossDesc;
    engine::Ref<engine::Text> bossSkillName;
    engine::Ref<engine::Text> bossSkillDesc;
    engine::Ref<engine::Text> battleReward;
    engine::Ref<engine::Text> firstReward;
    engine::Ref<engine::Text> remaindCount;
    engine::Ref<engine::Text> limitLev;
    engine::Ref<engine::Text> currentLev;
    engine::Ref<engine::Text> maxLev;
};

/// One trial chapter, a tab of the trial tower: where its run stands, read from the progress record at every use.
class ChapterLayerCtrl {
public:
    ChapterLayerCtrl(std::string chapterId, engine::Ref<ChapterLayerView> view)
        : chapterId(std::move(chapterId)), view(std::move(view)) {}

    const DictChapterChapterModel* modelData() const;
    /// The chapter's progress record; null after an error line when the model lacks it.
    const pb::PBInstChapter* record() const;
    /// Every layer of the run has been passed.
    bool pataDone() const;
    /// The layer to fight next, or the last one when the run is complete; null for a chapter without layers.
    const DictChapterCopyModel* currentCopyModel() const;
    /// Free order resets left today.
    std::int64_t remaindeCount() const;
    int CopyCount() const;
    void FreshUI() const;

    std::string chapterId;
    engine::Ref<ChapterLayerView> view;
};

/// The trial tower: a tab for each trial chapter, climbed one layer after another. The run restarts from the first
/// layer a few times a day for free and more for 灵石, and a sweep grants the layers up to the best ever at once.
class ChapterLayerPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void OnValueChanged(int index);
    void ShowSub(int index);
    void Fight();
    /// Asks, then restarts the run from the first layer.
    void AskReset();
    void OrderReset();
    /// Asks, then grants the layers up to the best ever.
    void AskSweep();
    void SweepToBest();

    /// The tab that the option "openType" names; 0 for one that is missing, not a whole number or past the tabs.
    static int TabOf(std::string_view option, int tabCount);

    engine::Ref<ChapterLayerView> layerView;
    engine::Ref<engine::GameObject> battleBtn;
    engine::Ref<engine::GameObject> resetBtn;
    engine::Ref<engine::GameObject> saodangBtn;
    engine::Ref<UIToggleGroupComponent> toggleGroupComponent;
    engine::Ref<engine::GameObject> tabItem;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> closeBtn;
    std::vector<ChapterLayerCtrl> ctrls;
    int currentIndex = 0;

private:
    const ChapterLayerCtrl* Current() const;
};

}  // namespace PELQ
