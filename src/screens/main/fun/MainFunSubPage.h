#pragma once

#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class Text;
}

namespace PELQ {

class RedTipBtn;

/// The main page's function menu, in front whenever the main page opens: fourteen buttons to the feature pages, red
/// dots for tasks, sign-in, mail and sect, the era line of the game calendar and the home screen's music. Coming back
/// to it from a page laid over the main page pulls the tick data (new mails, server pushes), at most once in 20
/// seconds, and only once the game channel is free, so that it never takes the channel from a request that the
/// player has just confirmed.
class MainFunSubPage : public UISubPage {
public:
    static constexpr float spaceRequestTimer = 20;

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoClose() override;
    void DoResume(UIPage* coverPage) override;
    void DoMoveOutScreen() override {}
    void DoMoveInScreen() override;
    void OnCurrentPageTick(float deltaTime) override;

    engine::Ref<RedTipBtn> tianyuanCopyBtn;
    engine::Ref<RedTipBtn> pataDiffBtn;
    engine::Ref<RedTipBtn> zhuxianBtn;
    engine::Ref<RedTipBtn> zhaomuBtn;
    engine::Ref<RedTipBtn> costEquipBtn;
    engine::Ref<RedTipBtn> signBtn;
    engine::Ref<RedTipBtn> mailBtn;
    engine::Ref<RedTipBtn> shilianBtn;
    engine::Ref<RedTipBtn> heroCollectionBtn;
    engine::Ref<RedTipBtn> girlCollectionBtn;
    engine::Ref<RedTipBtn> menpaiBtn;
    engine::Ref<RedTipBtn> qiyuBtn;
    engine::Ref<RedTipBtn> pvpBtn;
    engine::Ref<RedTipBtn> shopBtn;
    engine::Ref<engine::Text> xiuZhenTime;

    float lastRequestTimer = 0;
    /// A tick pull is due and waits for the game channel.
    bool pullPending = false;

protected:
    void OnDestroyed() override;

private:
    void FreshRedTips();
};

}  // namespace PELQ
