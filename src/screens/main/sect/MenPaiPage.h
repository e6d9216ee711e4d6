#pragma once

#include <array>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class RedTipBtn;
struct DictMenpaiMenpaiDataModel;

/// One sect, the player's own or another: its masters, treasures and ground, the player's standing, and the hub of
/// the sect's features. Another sect's page offers joining it; the own sect's page offers leaving, after four
/// questions.
class MenPaiPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshInfo();
    /// Whether a button that needs membership may go on; says why not.
    bool CheckSelf() const;
    void Join();
    /// One step of the leave questions: a yes asks the next one, and after the fourth leaves; a no starts over.
    void LeaveStep(bool yes);
    void ClaimWelfare();
    void ChallengeForbiddenGround();

    engine::Ref<RedTipBtn> menpaigongfaShop;
    engine::Ref<RedTipBtn> menpaibaokuShop;
    engine::Ref<RedTipBtn> zhangmenbaokuShop;
    engine::Ref<RedTipBtn> menpaidiwei;
    engine::Ref<RedTipBtn> menpairenwu;
    engine::Ref<RedTipBtn> menpaishiwuwu;
    engine::Ref<RedTipBtn> menpailianqige;
    engine::Ref<RedTipBtn> menpaijingdiBtn;
    engine::Ref<RedTipBtn> zongmenfuliBtn;
    engine::Ref<RedTipBtn> zongmenstoryBtn;
    engine::Ref<RedTipBtn> menneiqiecuoBtn;
    engine::Ref<RedTipBtn> menpaizhengbaBtn;
    engine::Ref<RedTipBtn> menpaijiyuanBtn;
    engine::Ref<RedTipBtn> exitBtn;
    engine::Ref<engine::Text> enterORexit;
    engine::Ref<engine::Text> menpainame;
    engine::Ref<engine::Text> zhangmen;
    engine::Ref<engine::Text> zushi;
    engine::Ref<engine::Text> zhenpaifabao;
    engine::Ref<engine::Text> zhenpaibaodian;
    engine::Ref<engine::Text> menpaijingdi;
    engine::Ref<engine::Text> menpaijianjie;
    engine::Ref<engine::Text> wodezhiwei;
    engine::Ref<engine::Text> wodeweiwang;
    engine::Ref<engine::Text> wodegongxian;
    engine::Ref<engine::GameObject> closeBtn;

    const DictMenpaiMenpaiDataModel* modelData = nullptr;
    bool selfMenpai = false;
    int index = 0;
    const std::array<std::string, 4> exitDetails{
        "你确定要叛出门派？你忘记师傅临终前的交代了吗？",
        "你曾言之凿凿要带领门派发扬光大，现在却要退出？",
        "好，这些都不管，那师傅的女儿呢？你能不管吗？就这样一走了之？",
        "一旦退出门派，门派威望、贡献将会受损，你确定要退出门派？",
    };

private:
    void OpenRefresh();
    void SettleChore();
    void BindOwnSect(const engine::Ref<RedTipBtn>& button, std::string pageKey, std::string options);
    /// A player without a sect has no own page to show: the affinity list comes instead, once the opening is over.
    engine::Routine ShowAffinityInstead();
};

}  // namespace PELQ
