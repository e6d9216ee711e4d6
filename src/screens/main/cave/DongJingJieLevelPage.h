#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class SpriteImage;
class Text;
}  // namespace engine

namespace PELQ {

struct DictPlayerXiuweiLevModel;

/// One breakthrough condition: its text marked done in green or open in red, with a button that goes where it can be
/// met while it is open.
class DongJingJieLevelItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const std::string& id);

    engine::Ref<engine::Text> desc;
    engine::Ref<engine::GameObject> btn;
    std::string taskId;
    bool checkBool = false;
};

/// The player's cultivation realm: its picture, stage, bonuses and the conditions of the next breakthrough, which
/// pays the realm's cultivation and its pills and raises the realm by one.
class DongJingJieLevelPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshUI();
    /// The toast with which a breakthrough from this realm is refused, or empty when it may go.
    std::string Refusal() const;
    void Tupo();

    engine::Ref<engine::SpriteImage> jingjieLev;
    engine::Ref<engine::Text> jingjieLevTitle;
    engine::Ref<engine::Text> xiuweiNum;
    engine::Ref<engine::Text> jingjieLevState;
    engine::Ref<engine::Text> daohangGameYears;
    engine::Ref<engine::Text> xiulianGameYears;
    engine::Ref<engine::Text> jingjieDesc;
    engine::Ref<engine::Text> attributeCtrl;
    engine::Ref<engine::Grid> grid;
    engine::Ref<DongJingJieLevelItem> tupoConditionTemplate;
    engine::Ref<engine::GameObject> tupoBtn;
    engine::Ref<engine::GameObject> closeBtn;

    UIItemPoolCtrl<DongJingJieLevelItem> pool;
    bool checkConditionOk = true;
};

}  // namespace PELQ
