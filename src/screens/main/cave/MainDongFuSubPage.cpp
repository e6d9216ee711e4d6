/*
 * Runs the cave page: the yield of the current retreat, the player's totals, and the buttons to
 * the cave's other pages. FreshUI clears the produce rows, lets ShowRetreat fill them from the
 * running retreat, and then writes the totals; it needs the rows that DoLoad builds. Between
 * refreshes OnCurrentPageTick picks up the flags raised on the shared data ticker and updates just
 * the widgets concerned. Ending a retreat and buying dream years both ask first and come back to
 * FreshUI when done.
 */
#include "screens/main/cave/MainDongFuSubPage.h"

#include <algorithm>
#include <utility>

#include "app/events/NotificationCenter.h"
#include "base/Numbers.h"
#include "data/LanguageUtil.h"
#include "data/PlayerTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowDongfu.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowTip.h"
#include "model/SaturatingMath.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/main/cave/DongFuProduceItem.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/motion/TweenNumber.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Pushed as a log entry of its own after a message, as a blank line that closes the group.
constexpr const char* kGroupEnd = "    ";

void ShowRedTip(const engine::Ref<RedTipBtn>& button, bool show) {
    button->redTip->SetActive(show);
}

}  // namespace

void MainDongFuSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("jingjieBtn", jingjieBtn);
    fields.Link("yueliBtn", yueliBtn);
    fields.Link("chenghaoBtn", chenghaoBtn);
    fields.Link("julingBtn", julingBtn);
    fields.Link("dazuoBtn", dazuoBtn);
    fields.Link("fuqingBtn", fuqingBtn);
    fields.Link("yinshiBtn", yinshiBtn);
    fields.Link("liandanBtn", liandanBtn);
    fields.Link("canwuBtn", canwuBtn);
    fields.Link("quxiaoBiguanBtn", quxiaoBiguanBtn);
    fields.Link("rumengBtn", rumengBtn);
    fields.Link("jingjieLev", jingjieLev);
    fields.Link("xiuweiVal", xiuweiVal);
    fields.Link("yueliVal", yueliVal);
    fields.Link("yueliLev", yueliLev);
    fields.Link("xiuzhenTime", xiuzhenTime);
    fields.Link("biguanTime", biguanTime);
    fields.Link("xiueweiAnim", xiueweiAnim);
    fields.Link("yueliAnim", yueliAnim);
    fields.Link("autoEffect", autoEffect);
    fields.Link("autoLocalEffect", autoLocalEffect);
    fields.Link("xiuweiSlider", xiuweiSlider);
    fields.Link("dongFuProduceItemTemplate", dongFuProduceItemTemplate);
    fields.Link("grid", grid);
}

void MainDongFuSubPage::DoLoad() {
    UISubPage::DoLoad();
    // Covers just the two badges fed by tipData, which may be null and then counts as no tip; the
    // other badges come from dongfuTip in FreshRedTips. The observer captures this, so OnDestroyed
    // has to remove it.
    NotificationCenter::Default().AddObserver(
        this,
        [this](const Notification&) {
            const auto& tips = GrowFun::Ins().tipData;
            ShowRedTip(jingjieBtn, tips && tips->jingjieTip);
            ShowRedTip(yueliBtn, tips && tips->yueliTip);
        },
        MessageID::UpdatePlayerData);

    ScreenPages::BindOpen(jingjieBtn->Owner(), "DongJingJieLevelPage");
    ScreenPages::BindOpen(yueliBtn->Owner(), "PlayerYueliLevelPage");
    ScreenPages::BindOpen(chenghaoBtn->Owner(), "PlayerChenghaoPage");
    // DongFuCanWuPage reads this option and looks up its rows by it, so the text has to be a kind
    // the table knows. It need not equal the button's name: fuqingBtn opens "fuqin".
    ScreenPages::BindOpen(julingBtn->Owner(), "DongFuCanWuPage", "openType=juling");
    ScreenPages::BindOpen(dazuoBtn->Owner(), "DongFuCanWuPage", "openType=dazuo");
    ScreenPages::BindOpen(fuqingBtn->Owner(), "DongFuCanWuPage", "openType=fuqin");
    ScreenPages::BindOpen(yinshiBtn->Owner(), "DongFuCanWuPage", "openType=yinshi");
    ScreenPages::BindOpen(liandanBtn->Owner(), "DongFuCanWuPage", "openType=liandan");
    ScreenPages::BindOpen(canwuBtn->Owner(), "DongFuCanWuPage", "openType=canwu");
    ScreenPages::OnTap(quxiaoBiguanBtn->Owner(), [this](engine::GameObject&) { LeaveRetreat(); });
    ScreenPages::OnTap(rumengBtn->Owner(), [this](engine::GameObject&) { BuyDreamYears(); });
    BuildProduceRows();
}

void MainDongFuSubPage::OnDestroyed() {
    NotificationCenter::Default().RemoveObserver(this);
    UISubPage::OnDestroyed();
}

// Row i belongs to drops[i], and one more row behind them is kept for the comprehension: nine
// drops make rows 0 to 8, and the comprehension is row 9. ResetRows and ShowRetreat reach it
// through back(), so it has to stay last. A second call would append all rows again.
void MainDongFuSubPage::BuildProduceRows() {
    drops = {
        {"player", "ruby", "", 1},         {"player", "xiuwei_val", "", 1},   {"player", "yueli_val", "", 1},
        {"player", "coin", "", 1},         {"player", "wencai_val", "", 1},   {"good", "", "dongfu_danyao1", 1},
        {"good", "", "dongfu_danyao2", 1}, {"good", "", "dongfu_danyao3", 1}, {"good", "", "dongfu_danyao4", 1},
    };
    dongFuProduceItemTemplate->Owner().SetActive(false);
    const auto addRow = [this](std::string name) {
        engine::GameObject& clone = Owner().GetScene().Copy(dongFuProduceItemTemplate->Owner(), &grid->Owner());
        clone.SetName(std::to_string(dongfuProduceItems.size()));
        clone.SetActive(true);
        DongFuProduceItem& row = *clone.Get<DongFuProduceItem>();
        row.Set(std::move(name), "0");
        row.Show();
        dongfuProduceItems.emplace_back(row);
    };
    for (const Drop& drop : drops) addRow(CommonDataUtil::DropToName(drop.className, drop.propName, drop.objName));
    addRow("");
}

// Thirds of the requirement reached, plus one, held to 1 to 4. For a requirement of 1000, 333
// gives 999 / 1000 = 0 and stage 1, 334 gives stage 2, 667 stage 3, and 1000 or more stage 4.
// Multiplying first keeps the fraction that an integer division would drop, and the saturating
// helpers guard the product against overflow. A requirement of 0 or less gives stage 1 instead of
// a division by zero.
int MainDongFuSubPage::JingjieStage(std::int64_t xiuwei, std::int64_t realmXiuwei) {
    if (realmXiuwei <= 0) return 1;
    const std::int64_t q = SaturatingMultiply(xiuwei, 3) / realmXiuwei;
    return static_cast<int>(std::clamp<std::int64_t>(SaturatingAdd(q, 1), 1, 4));
}

// Game time counts 12 months of 30 days to a year of 360. 800 days are 2 years with 80 days left,
// so 2 months and 20 days; parts that are zero are still written.
std::string MainDongFuSubPage::GameDaysText(std::int64_t days, const char* yearUnit) {
    return std::to_string(days / 360) + yearUnit + std::to_string((days % 360) / 30) + "月" +
           std::to_string((days % 360) % 30) + "天";
}

// Has to run before ShowRetreat, which leaves early in several cases and writes only what it has
// figures for; without this, the figures of a retreat that has ended would stay on screen. The
// loop also reaches the comprehension row, which is then set apart.
void MainDongFuSubPage::ResetRows() {
    for (const auto& row : dongfuProduceItems) row->produceNum->SetText("0");
    DongFuProduceItem& canwuRow = *dongfuProduceItems.back();
    canwuRow.Set("", "");
    canwuRow.produceNum->SetColor(kWhite);
    biguanTime->SetText("");
    canwuOk = false;
    xiuweiSlider->SetValueWithoutNotify(0);
}

void MainDongFuSubPage::ShowRetreat() {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const GrowDongfu& cave = *player.growDongfu;
    if (!cave.Running()) return;
    const std::int64_t elapsed = cave.ElapsedDays();
    // A plain line break: the label would draw a carriage return as a glyph of its own.
    biguanTime->SetText("闭关" + LanguageUtil::Get(cave.canwuType) + "中...\n已闭关" + GameDaysText(elapsed, "载"));
    DongFuProduceItem& canwuRow = *dongfuProduceItems.back();
    const DictPlayerDongfuCanwuModel* row = cave.model;
    if (cave.canwuType == "canwu") {
        if (!row) return;
        canwuRow.Set("参悟" + row->name, std::to_string(elapsed) + "/" + std::to_string(row->canwu_cost_days));
        canwuRow.produceNum->SetColor(kGreen);
        // Reaching the cost is enough: 30 of 30 days counts as done. OfferEndOfComprehension reads
        // this flag.
        canwuOk = elapsed >= row->canwu_cost_days;
        return;
    }
    canwuRow.itemName->SetText("未在参悟中");
    if (!row) return;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const Drop& drop = drops[i];
        // All three parts have to match, since several drops share a className. A product that is
        // not among the drops leaves their rows at "0".
        if (drop.className != row->classId || drop.propName != row->porpId || drop.objName != row->objId) continue;
        // The casts come before the division to keep fractions: 3 over a ratio of 2 gives 1.5, not
        // 1. A ratio of 0 gives 0.
        const float perYear =
            row->workpiece_ratio != 0 ? static_cast<float>(row->num) / static_cast<float>(row->workpiece_ratio) : 0.0F;
        dongfuProduceItems[i]->produceNum->SetText(base::ToString(perYear));
        break;
    }
}

void MainDongFuSubPage::FreshUI() {
    ResetRows();
    ShowRetreat();
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const DictPlayerYueliLevelModel* level = player.yueliLevModel();
    yueliLev->SetText(level ? level->name : std::string());
    yueliVal->SetText("阅历:" + std::to_string(player.yueli_val()));
    xiuweiVal->SetText("修为:" + std::to_string(player.xiuwei_val()));
    const std::int64_t days = player.xiuzhenDays();
    xiuzhenTime->SetText("修真岁月：修真已经" + GameDaysText(days, "栽") + "了");
    if (const DictPlayerXiuweiLevModel* realm = player.jingjieLevModel()) {
        const int stage = JingjieStage(player.xiuwei_val(), realm->current_lev_xiuwei_val);
        jingjieLev->SetText(realm->name + LanguageUtil::Get("dongfu_current_lev_state_" + std::to_string(stage)));
    }
    if (firstFreshUI) {
        firstFreshUI = false;
        CommonDataUtil::PushDongFuLog("您来到洞府，是打算闭关吗？");
        CommonDataUtil::PushDongFuLog(kGroupEnd);
    }
    FreshRedTips();
}

void MainDongFuSubPage::FreshRedTips() {
    const GrowDongFuTip& tip = GrowFun::Ins().dongfuTip;
    ShowRedTip(canwuBtn, tip.canwuTip);
    ShowRedTip(julingBtn, tip.julingTip);
    ShowRedTip(dazuoBtn, tip.dazuoTip);
    ShowRedTip(fuqingBtn, tip.fuqinTip);
    ShowRedTip(yinshiBtn, tip.yinshiTip);
    ShowRedTip(liandanBtn, tip.liandanTip);
    ShowRedTip(quxiaoBiguanBtn, tip.quxiaobiguanTip);
}

void MainDongFuSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    // FreshUI comes first because it works out canwuOk, which the offer depends on. DoResume
    // refreshes without the offer, so closing a covering page does not raise the question.
    FreshUI();
    OfferEndOfComprehension();
}

void MainDongFuSubPage::DoMoveOutScreen() {
    UISubPage::DoMoveOutScreen();
    autoEffect->SetActive(false);
}

void MainDongFuSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    FreshUI();
}

void MainDongFuSubPage::OnCurrentPageTick(float deltaTime) {
    UISubPage::OnCurrentPageTick(deltaTime);
    GrowDataTickUtil& ticker = GrowFun::Ins().growDataTickUtil;
    if (ticker.tickCheck && ticker.dongfu) xiuweiSlider->SetValueWithoutNotify(ticker.dongfu->percent());
    if (ticker.updateDongfuDataDirty) {
        // The flag stays up on the shared ticker until it is taken down here; left standing, it
        // would repeat the message on the next tick.
        ticker.updateDongfuDataDirty = false;
        UIBoxManager::Instance().CreatePopMessage(ticker.autoGetDesc);
        // Off and on again, so that an effect still active from an earlier gain starts anew.
        autoLocalEffect->SetActive(false);
        autoLocalEffect->SetActive(true);
    }
    if (ticker.updateServerDongfuDataDirty) {
        ticker.updateServerDongfuDataDirty = false;
        const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
        // Only the total named by autoGetProp is written and animated, while the effect below
        // plays whichever it was.
        if (ticker.autoGetProp == "yueli_val") {
            yueliVal->SetText("阅历:" + std::to_string(player.yueli_val()));
            yueliAnim->Restart();
        }
        if (ticker.autoGetProp == "xiuwei_val") {
            xiuweiVal->SetText("修为:" + std::to_string(player.xiuwei_val()));
            xiueweiAnim->Restart();
        }
        autoEffect->SetActive(false);
        autoEffect->SetActive(true);
    }
}

void MainDongFuSubPage::OfferEndOfComprehension() {
    const GrowDongfu& cave = *GrowFun::Ins().growFullPlayer().growDongfu;
    // canwuOk dates from the last FreshUI, so the retreat itself is looked at again before its
    // model's name is used.
    if (!canwuOk || !cave.Running() || !cave.model) return;
    const std::string question = "已成功参悟《" + cave.model->name + "》,是否结束闭关？";
    ScreenSync::Confirm(*this, question,
                        [this] { GrowFun::Ins().dongfuTip.EndBiguanOld(engine::Tied(*this, [this] { FreshUI(); })); });
}

void MainDongFuSubPage::LeaveRetreat() {
    ScreenSync::Confirm(*this, "是否出关?",
                        [this] { GrowFun::Ins().dongfuTip.EndBiguanOld(engine::Tied(*this, [this] { FreshUI(); })); });
}

void MainDongFuSubPage::BuyDreamYears() {
    // The answer brings the years and their cost along; OnDreamYears works with that cost and does
    // not derive it again.
    auto answer = engine::Tied(
        *this, [this](bool yes, std::int32_t years, std::int64_t cost) { OnDreamYears(yes, years, cost); });
    CostNumPage* box = UIBoxManager::Instance().CreatCostNumPage("确定", "取消", "是否准备，入梦会消耗灵石以寻求突破",
                                                                 std::move(answer), false);
    if (box) box->SetCostNum("消耗灵石:", GrowFun::rumengCostRuby);
}

void MainDongFuSubPage::OnDreamYears(bool yes, std::int32_t years, std::int64_t cost) {
    // A confirmed 0 years counts as a refusal and sends nothing.
    if (!yes || years < 1) return;
    if (GrowFun::Ins().growFullPlayer().ruby() < cost) {
        UIBoxManager::Instance().CreatePopMessage("灵石不足!");
        return;
    }
    auto request = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*request, "ruby", -cost);
    // Payment and years travel in one request, so neither is sent without the other.
    GrowNet::AddPlayerPropCount(*request, "dongfu_player_rumeng_year", years);
    ScreenSync::Send(*this, std::move(request), CSMessageType::Dongfu_Rumeng, [this](bool success) {
        if (success) {
            CommonDataUtil::PushDongFuLog("时光匆匆，从睡梦中溜走2年");
            CommonDataUtil::PushDongFuLog(kGroupEnd);
        }
        // Runs after a failure too, so the page shows the player's figures as they stand whatever
        // the reply.
        FreshUI();
    });
}

}  // namespace PELQ
