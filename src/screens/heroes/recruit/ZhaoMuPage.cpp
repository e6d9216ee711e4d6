/*
 * Runs recruitment: DoLoad builds a tab, a ZhaoMuTypeCtrl and a ticker for each table row, and the
 * three share one index, which currentIndex also uses. A tap on a draw button goes to Draw, which
 * checks and draws, then to SendData, which sends the result. A draw tapped while another request
 * is in flight is kept in waitingDraw_ and retried from the page's tick.
 */
#include "screens/heroes/recruit/ZhaoMuPage.h"

#include <string>
#include <utility>

#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/RecruitTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/HttpChannel.h"
#include "model/RecruitmentSwitch.h"
#include "model/UpdateData.h"
#include "resources/atlas/TextureManager.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/motion/MotionComponents.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

constexpr std::string_view kDrawCounter = "player_zhaomu_count";

std::string Price(int ruby) {
    return std::to_string(ruby) + "灵石";
}

}  // namespace

void ZhaoMuPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("heroIcon", heroIcon);
    fields.Link("zhaomuDetail", zhaomuDetail);
    fields.Link("toggleGroupComponent", toggleGroupComponent);
    fields.Link("toggleItem", toggleItem);
    fields.Link("grid", grid);
    fields.Link("oneBtn", oneBtn);
    fields.Link("tenBtn", tenBtn);
    fields.Link("oneCost", oneCost);
    fields.Link("tenCost", tenCost);
    fields.Link("leftMove", leftMove);
    fields.Link("rightMove", rightMove);
    fields.Link("closeBtn", closeBtn);
}

void ZhaoMuPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*oneBtn, [this](engine::GameObject&) { Draw(ZhaoMuType::CostOne); });
    ScreenPages::OnTap(*tenBtn, [this](engine::GameObject&) { Draw(ZhaoMuType::CostTen); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    toggleItem->Owner().SetActive(false);
    for (const auto* ticker : {&leftMove, &rightMove}) (*ticker)->prefabItem->SetActive(false);
    if (const auto* kinds = DictDataManager::Instance().dictZhaomuZhaomuDropType->getList()) {
        int index = 0;
        for (const auto* kind : *kinds) {
            engine::GameObject& tab = GetScene().Copy(toggleItem->Owner(), grid.Get());
            tab.SetName(std::to_string(index++));
            if (const auto label = tab.FindDeep("label")) {
                if (const auto text = label->Get<engine::Text>()) text->SetText(kind->name);
            }
            // A kind with a non-zero exist_time gets its tab hidden, but its control and ticker
            // are still made, which keeps the later indexes right.
            tab.SetActive(kind->exist_time == 0);
            zhaomuTypeCtrls.emplace_back(*kind);
            tickers_.emplace_back(zhaomuTypeCtrls.back().drops);
        }
    }
    toggleGroupComponent->DoLoad([this](int index) { OnTab(index); });
}

void ZhaoMuPage::DoOpen() {
    UIPage::DoOpen();
    OpenTab();
}

void ZhaoMuPage::DoReopen() {
    UIPage::DoReopen();
    OpenTab();
}

int ZhaoMuPage::OpenType() const {
    // Table rows and callers hand the index in; anything but a tab's index opens the first tab.
    const auto index = base::TryParse<int>(GetOptionValue("openType"));
    // With three kinds, "2" gives 2, while "3", "-1" or text that is no number gives 0.
    if (!index || *index < 0 || *index >= static_cast<int>(zhaomuTypeCtrls.size())) return 0;
    return *index;
}

void ZhaoMuPage::OpenTab() {
    // Without kinds Current() would index an empty vector, so nothing is opened.
    if (zhaomuTypeCtrls.empty()) return;
    currentIndex = OpenType();
    toggleGroupComponent->OpenWithToggleIndex(currentIndex);
}

void ZhaoMuPage::OnTab(int index) {
    if (index < 0 || index >= static_cast<int>(zhaomuTypeCtrls.size())) return;
    currentIndex = index;
    const DictZhaomuZhaomuDropTypeModel& kind = *Current().model;
    heroIcon->SetTexture(TextureManager::Instance().GetMainTex("HeroPic/" + kind.hero_icon));
    zhaomuDetail->SetText(kind.detail);
    RewardTicker& ticker = tickers_[static_cast<std::size_t>(index)];
    // Both movers are given the same RewardTicker, so they work on one shared list.
    leftMove->Init(ticker);
    rightMove->Init(ticker);
    oneCost->SetText(Price(kind.one_cost));
    tenCost->SetText(Price(kind.ten_cost));
}

void ZhaoMuPage::DoClose() {
    UIPage::DoClose();
    // A draw still waiting is dropped with the page, so reopening cannot spend ruby on an old tap.
    waitingDraw_.reset();
}

void ZhaoMuPage::OnCurrentPageTick(float deltaTime) {
    leftMove->Tick(deltaTime);
    rightMove->Tick(deltaTime);
    if (waitingDraw_ && !HttpChannel::Game().sending()) {
        const ZhaoMuType kind = *waitingDraw_;
        // Cleared before the call, because Draw may set it again; clearing afterwards would lose
        // that.
        waitingDraw_.reset();
        Draw(kind);
    }
}

// A waiting draw comes back through here, so the switch and the balance are checked again before
// anything is sent.
void ZhaoMuPage::Draw(ZhaoMuType kind) {
    if (zhaomuTypeCtrls.empty()) return;
    if (!RecruitmentOpen()) {
        UIBoxManager::Instance().CreatePopMessage(kRecruitmentClosedText);
        return;
    }
    // A balance equal to the price is enough: 100 ruby pay a price of 100, while 99 bring up the
    // offer to get more.
    if (GrowFun::Ins().growFullPlayer().ruby() < Current().Price(kind)) {
        UIBoxManager::Instance().CreatYesAndNoBoxBuyRuby(kNotEnoughRuby);
        return;
    }
    if (HttpChannel::Game().sending()) {
        // An idle fight's result is being settled: draw once it is, so that no number is drawn for nothing.
        waitingDraw_ = kind;
        return;
    }
    // Random numbers are used up only from here on, after the checks have passed.
    const std::vector<Drop> drawn = Current().GetDrops(kind, GrowFun::Ins().choukaDropUtil);
    SendData(drawn, kind);
}

void ZhaoMuPage::SendData(const std::vector<Drop>& drawn, ZhaoMuType kind) {
    ZhaoMuTypeCtrl& ctrl = Current();
    UpdateData update;
    update.AddDrops(drawn);
    // Widened before the sign is turned, so the price goes in as a negative 64-bit amount.
    update.AddPlayerPropVal("ruby", -static_cast<std::int64_t>(ctrl.Price(kind)));
    update.AddPlayerPropVal("coin", ctrl.Coins(kind));
    // A ten-draw counts as ten, so the counter holds single draws rather than taps.
    update.AddPlayerPropCount(kDrawCounter, kind == ZhaoMuType::CostOne ? 1 : 10);
    // The list is captured by value because the answer may come after this call has returned and
    // drawn is gone.
    ScreenSync::Send(*this, update.ToNetData(), CSMessageType::zhaomu, [drawn](bool success) {
        if (success) UIBoxManager::Instance().CreatRewardPage(drawn);
    });
}

}  // namespace PELQ
