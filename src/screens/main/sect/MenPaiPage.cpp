/*
 * Shows one sect, either the player's own or the one named by the `menpaiId` option, with the ways
 * into its shops, tasks and challenges. OpenRefresh decides which sect is meant and sets modelData
 * and selfMenpai; the button handlers read these at the tap, and FreshInfo relies on modelData
 * being set. Joining, leaving and claiming welfare are sent as requests, and the page acts on them
 * only after a successful answer.
 */
#include "screens/main/sect/MenPaiPage.h"

#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "battle/StageMainManager.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/SectTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTip.h"
#include "model/SaturatingMath.h"
#include "model/UpdateData.h"
#include "model/conditions/BaseCheckCondition.h"
#include "model/requests/NetMenpaiUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

// The sect data of the player, which is not always the sect on show: with a `menpaiId` option the
// page may present another one.
GrowMenPai& OwnSect() {
    return *GrowFun::Ins().growFullPlayer().growMenPai;
}

void Toast(std::string_view text) {
    UIBoxManager::Instance().CreatePopMessage(text);
}

}  // namespace

void MenPaiPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("menpaigongfaShop", menpaigongfaShop);
    fields.Link("menpaibaokuShop", menpaibaokuShop);
    fields.Link("zhangmenbaokuShop", zhangmenbaokuShop);
    fields.Link("menpaidiwei", menpaidiwei);
    fields.Link("menpairenwu", menpairenwu);
    fields.Link("menpaishiwuwu", menpaishiwuwu);
    fields.Link("menpailianqige", menpailianqige);
    fields.Link("menpaijingdiBtn", menpaijingdiBtn);
    fields.Link("zongmenfuliBtn", zongmenfuliBtn);
    fields.Link("zongmenstoryBtn", zongmenstoryBtn);
    fields.Link("menneiqiecuoBtn", menneiqiecuoBtn);
    fields.Link("menpaizhengbaBtn", menpaizhengbaBtn);
    fields.Link("menpaijiyuanBtn", menpaijiyuanBtn);
    fields.Link("exitBtn", exitBtn);
    fields.Link("enterORexit", enterORexit);
    fields.Link("menpainame", menpainame);
    fields.Link("zhangmen", zhangmen);
    fields.Link("zushi", zushi);
    fields.Link("zhenpaifabao", zhenpaifabao);
    fields.Link("zhenpaibaodian", zhenpaibaodian);
    fields.Link("menpaijingdi", menpaijingdi);
    fields.Link("menpaijianjie", menpaijianjie);
    fields.Link("wodezhiwei", wodezhiwei);
    fields.Link("wodeweiwang", wodeweiwang);
    fields.Link("wodegongxian", wodegongxian);
    fields.Link("closeBtn", closeBtn);
}

// Tells the player why nothing happens as well as returning the answer, so callers simply stop on
// false.
bool MenPaiPage::CheckSelf() const {
    if (!selfMenpai) Toast("暂未加入该门派，无法前往！");
    return selfMenpai;
}

// Membership is tested at the tap and not at binding, since OpenRefresh can change selfMenpai
// afterwards. The strings are moved into the handler, which needs them for as long as the button
// lives.
void MenPaiPage::BindOwnSect(const engine::Ref<RedTipBtn>& button, std::string pageKey, std::string options) {
    ScreenPages::OnTap(button->Owner(),
                       [this, pageKey = std::move(pageKey), options = std::move(options)](engine::GameObject& tapped) {
                           if (CheckSelf()) ScreenPages::OpenFrom(tapped, pageKey, options);
                       });
}

void MenPaiPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    BindOwnSect(menpaigongfaShop, "ShopPage", "shopType=6");
    BindOwnSect(menpaibaokuShop, "ShopPage", "shopType=7");
    BindOwnSect(zhangmenbaokuShop, "ShopPage", "shopType=8");
    BindOwnSect(menpaidiwei, "MenPaiDiweiPage", "");
    BindOwnSect(menpairenwu, "TaskPage", "openIndex=2");
    BindOwnSect(menpaishiwuwu, "MenPaiShiwuPage", "");
    ScreenPages::OnTap(menpailianqige->Owner(), [this](engine::GameObject&) {
        if (!CheckSelf()) return;
        const int needed = GrowFun::menpaiCangBaoGeDiweiLev;
        if (OwnSect().menpai_diwei() >= needed) return;
        const auto rank = DictDataManager::Instance().dictMenpaiMenpaiDiweiData->GetModel(needed);
        Toast("门派地位达到" + (rank ? rank->name : std::to_string(needed)) + "才能进入藏宝阁");
    });
    ScreenPages::OnTap(menpaijingdiBtn->Owner(), [this](engine::GameObject&) {
        if (CheckSelf()) ChallengeForbiddenGround();
    });
    ScreenPages::OnTap(zongmenfuliBtn->Owner(), [this](engine::GameObject&) {
        if (CheckSelf()) ClaimWelfare();
    });
    // The story needs only a sect on show, not membership, so modelData is tested here instead of
    // CheckSelf.
    ScreenPages::OnTap(zongmenstoryBtn->Owner(), [this](engine::GameObject& tapped) {
        if (!modelData) return;
        ScreenPages::OpenFrom(tapped, "MenPaiStoryPage",
                              "filePath=menpai_log/" + modelData->log + "&titleName=" + modelData->name);
    });
    ScreenPages::OnTap(menpaizhengbaBtn->Owner(), [this](engine::GameObject&) {
        if (CheckSelf()) ScreenPages::Open("MenPaiZhangMenBossPage");
    });
    ScreenPages::OnTap(menpaijiyuanBtn->Owner(), [](engine::GameObject&) { ScreenPages::Open("MenPaiJiYuanPage"); });
    // One button serves both ways: it leaves the player's own sect and joins any other, matching
    // the label that OpenRefresh sets.
    ScreenPages::OnTap(exitBtn->Owner(), [this](engine::GameObject&) {
        if (!modelData) return;
        if (selfMenpai) {
            LeaveStep(true);
        } else {
            Join();
        }
    });
}

void MenPaiPage::DoOpen() {
    UIPage::DoOpen();
    OpenRefresh();
}

void MenPaiPage::DoReopen() {
    UIPage::DoReopen();
    OpenRefresh();
}

void MenPaiPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // The page may be open with no sect found, and FreshInfo reads modelData without a test.
    if (modelData) FreshInfo();
}

void MenPaiPage::OpenRefresh() {
    const std::string option = GetOptionValue("menpaiId");
    const DictMenpaiMenpaiData& sects = *DictDataManager::Instance().dictMenpaiMenpaiData;
    // Without the option the player's own sect is looked up, and finding none is an ordinary case.
    // An option that is not a number is looked up as 0.
    modelData = option.empty() ? sects.TryGetModel(OwnSect().menpaiId())
                               : sects.GetModel(base::TryParse<std::int32_t>(option).value_or(0)).Get();
    if (!modelData) {
        // Cleared so that a reopened page does not keep the membership of an earlier sect. A
        // player without a sect is then led to the affinity page, while an option that names no
        // sect is only logged.
        selfMenpai = false;
        if (option.empty()) {
            StartRoutine(ShowAffinityInstead());
        } else {
            base::LogError("MenPaiPage: no sect " + option);
        }
        return;
    }
    selfMenpai = OwnSect().menpaiId() == modelData->id;
    enterORexit->SetText(selfMenpai ? "叛出师门" : "加入门派");
    FreshInfo();
    // Comes last because its answer, if one is asked for, draws the sect's information again.
    SettleChore();
}

// Runs as a routine so that at least one frame passes and the page's animation ends before it is
// closed; the page is thus not closed from inside the DoOpen or DoReopen that started this.
engine::Routine MenPaiPage::ShowAffinityInstead() {
    co_await engine::NextFrame();
    while (IsAniming()) co_await engine::NextFrame();
    UIPageManager::Instance().ClosePage(this);
    UIPageManager::Instance().OpenPage("MenPaiJiYuanPage", "");
}

void MenPaiPage::SettleChore() {
    const GrowMenPai& sect = OwnSect();
    const std::string chore = sect.menpai_shiwu_id();
    // Nothing is asked without a chore or with 0 or 1 units run; 2 is the first count that sends
    // the request.
    if (chore.empty() || sect.RunningShiwuUnits() < 2) return;
    NetMenpaiUtil::FreshShiwuId(chore, engine::Tied(*this, [this](const std::string&) {
                                    // The answer's text is not used, as the page redraws from the
                                    // model. modelData is tested again because a reopening may
                                    // have cleared it meanwhile.
                                    if (modelData) FreshInfo();
                                }));
}

// May run only while modelData is set. The upper texts describe the sect on show, but rank,
// prestige and contribution are the player's own even when that sect is a different one.
void MenPaiPage::FreshInfo() {
    const DictDataManager& dict = DictDataManager::Instance();
    menpainame->SetText(modelData->name);
    zhangmen->SetText("掌门-" + modelData->zhangmen);
    zushi->SetText("宗门祖师：" + modelData->zushi);
    zhenpaifabao->SetText("镇派法宝：" + modelData->zhenpaifabao);
    zhenpaibaodian->SetText("镇派宝典：" + modelData->zhenpaibaodian);
    const auto ground = dict.dictChapterCopy->GetModel(modelData->jindiId);
    menpaijingdi->SetText("宗门禁地：" + (ground ? ground->name : std::string()));
    menpaijianjie->SetText(modelData->desc02);
    const GrowMenPai& sect = OwnSect();
    // A player without a sect has rank 0, which has no row.
    const DictMenpaiMenpaiDiweiDataModel* rank =
        dict.dictMenpaiMenpaiDiweiData->TryGetModel(ToInt32(sect.menpai_diwei()));
    wodezhiwei->SetText("门派职位：" + (rank ? rank->name : std::string("无")));
    wodeweiwang->SetText("门派威望：" + std::to_string(sect.menpai_weiwang()));
    wodegongxian->SetText("门派贡献：" + std::to_string(sect.menpai_gongxian()));
    // Without tip data both red marks are switched off.
    const auto& tips = GrowFun::Ins().tipData;
    zongmenfuliBtn->redTip->SetActive(tips && tips->zongmenFuliTip);
    menpairenwu->redTip->SetActive(tips && tips->menPaiTaskTip);
}

void MenPaiPage::Join() {
    // The id is copied and the row looked up again after the confirmation, so the answer does not
    // depend on what modelData points at by then.
    const int id = modelData->id;
    ScreenSync::Confirm(
        *this, "是否加入门派：" + modelData->name + "?会自动判出当前门派，门派威望、贡献将会受损！！！", [this, id] {
            const auto row = DictDataManager::Instance().dictMenpaiMenpaiData->GetModel(id);
            if (!row) return;
            GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
            // The requirements are checked only after the player has agreed, against the values of
            // that moment: level, then affinity, then the sect's conditions. The first one that
            // fails gives its message and nothing is sent.
            if (player.playerLev() < row->addLevel) {
                Toast("等级不够：需要达到" + std::to_string(row->addLevel) + "级");
                return;
            }
            const std::int64_t jiyuan = player.GetLongPropValByPropEnum("menpai_jiyuan_val");
            if (jiyuan < row->addjiyuanTimes) {
                Toast("机缘不足，暂时无法加入门派");
                return;
            }
            for (const std::string& taskId : row->join_conditions) {
                if (!BaseCheckCondition::GetConditonObject(taskId)->CheckCondition()) {
                    Toast("条件不符，无法进入门派！");
                    return;
                }
            }
            auto request = NetMenpaiUtil::ResetMenPaiData(id);
            // Sent as the remaining total, not as a difference: with 30 points and a price of 10
            // the request carries 20. The check above keeps it from going below 0.
            GrowNet::SetPlayerLongPropVal(*request, "menpai_jiyuan_val", jiyuan - row->addjiyuanTimes);
            // The answer closes this very page among the others: nothing of it is read afterwards.
            ScreenSync::Send(*this, std::move(request), CSMessageType::Menpai_jiaru_menpai, [](bool success) {
                if (!success) return;
                UIPageManager::Instance().ClosePagesRetainBottom();
                // With an empty option the new page looks up the player's own sect.
                UIPageManager::Instance().OpenPage("MenPaiPage", "");
            });
        });
}

// Asks the questions of exitDetails one by one and sends the request after the last yes. With
// three texts, the tap asks the first and sets index to 1, two yeses ask the others, and the third
// yes finds index at 3 and leaves. A no returns index to 0, so the next tap starts from the first
// question.
void MenPaiPage::LeaveStep(bool yes) {
    if (!yes) {
        index = 0;
        return;
    }
    if (index < static_cast<int>(exitDetails.size())) {
        const std::string& text = exitDetails[static_cast<std::size_t>(index)];
        // Raised before the box is opened, because its answer calls LeaveStep again and must find
        // the next question.
        ++index;
        UIBoxManager::Instance().CreatYesAndNoBox(text,
                                                  engine::Tied(*this, [this](bool answer) { LeaveStep(answer); }));
        return;
    }
    // Reset before sending, so that after a failed request the next tap asks all the questions
    // again.
    index = 0;
    // Uses the same request builder as Join, with 0 in place of a sect id.
    ScreenSync::Send(*this, NetMenpaiUtil::ResetMenPaiData(0), CSMessageType::Menpai_tuichu_menpai,
                     [this](bool success) {
                         if (!success) return;
                         Toast("你叛出了师门！");
                         Close();
                     });
}

void MenPaiPage::ClaimWelfare() {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const GrowPlayerProp* count = player.GetGrowPropByPropEnum("zongmenfuli_count");
    // A missing counter is taken as not claimed today.
    if (count && count->dayliCount() > 0) {
        Toast("今日已领取过宗门福利！");
        return;
    }
    const DictMenpaiMenpaiDiweiDataModel* rank = OwnSect().menpai_diwei_model();
    if (!rank) {
        base::LogError("MenPaiPage: no rank row " + std::to_string(OwnSect().menpai_diwei()));
        return;
    }
    UpdateData welfare = CommonDataUtil::ConvertRewardsToUpdateData(rank->fuli_rewards);
    // The counter travels in the same request as the rewards, so the claim and its mark arrive
    // together, and the test above can refuse a second claim that day.
    welfare.AddPlayerPropCount("zongmenfuli_count", 1);
    auto request = welfare.ToNetData();
    // Taken now and captured by value, since `welfare` no longer exists when the answer comes.
    const auto drops = welfare.ToDropData();
    ScreenSync::Send(*this, std::move(request), CSMessageType::Menpai_dongmenfuli_lingqu, [this, drops](bool success) {
        if (!success) return;
        FreshInfo();
        const engine::Vec2 at = zongmenfuliBtn->Owner().WorldPosition();
        UIBoxManager::Instance().ShowRewardPage(Vector3{at.x, at.y, 0}, drops);
    });
}

void MenPaiPage::ChallengeForbiddenGround() {
    const DictDataManager& dict = DictDataManager::Instance();
    const std::string copyId = OwnSect().menpaiCopyId();
    const auto copy = dict.dictChapterCopy->GetModel(copyId);
    // Stays null when either the copy or its chapter is missing, so the one test below covers
    // both.
    const DictChapterChapterModel* chapter = copy ? dict.dictChapterChapter->GetModel(copy->chapter_id).Get() : nullptr;
    if (!chapter) {
        base::LogError("MenPaiPage: no forbidden ground " + copyId);
        return;
    }
    if (GrowFun::Ins().growFullPlayer().playerLev() < chapter->level_limit) {
        Toast(std::to_string(chapter->level_limit) + "级才能挑战宗门禁地");
        return;
    }
    StageMainManager* stage = StageMainManager::Current();
    // With no current stage, or when the copy cannot be forced now, the tap ends without a message
    // or a question.
    if (!stage || !stage->mijingManager().CouldForceBattleCopyID(copyId)) return;
    ScreenSync::Confirm(*this, "确定挑战宗门禁地？", [copyId] {
        // Looked up again instead of captured, because the stage may have changed or gone while
        // the question was open.
        StageMainManager* current = StageMainManager::Current();
        if (!current) return;
        ViewManager& area = current->mijingManager();
        area.ForceBattleCopyID(copyId);
        // The battle page is fetched only once the area reports that it has one.
        if (area.HasPage()) area.battlePage().ShowBattlePage();
    });
}

}  // namespace PELQ
