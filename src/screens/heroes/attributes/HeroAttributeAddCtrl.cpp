/*
 * Lets the player spread a hero's saved points over three attribute rows and sends the result only
 * on confirming. A tap or hold on a row goes through Step to the panel's OnAdd or OnDesc, which
 * checks the panel's total, hadSelectPoint, and then calls the row's Add or Des; the row does not
 * change its own count. ShowHero has to run before the rows are used, since it picks the hero and
 * gives them their calls. Confirm and Reset both send a changed copy of the hero through
 * ScreenSync and end in AfterAnswer.
 */
#include "screens/heroes/attributes/HeroAttributeAddCtrl.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/Numbers.h"
#include "data/HeroTables.h"
#include "engine/frame/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/herosub/MainHeroAttributeSubPage.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

// --- One attribute ---------------------------------------------------------------------------------------------------

void AttributeAddItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("addBtn", addBtn);
    fields.Link("desBtn", desBtn);
    fields.Link("currentAddNum", currentAddNum);
    fields.Link("currentNum", currentNum);
}

// Runs again whenever the panel shows a hero or cancels, so the picks go back to 0 and the button
// handlers are set afresh, not added to.
void AttributeAddItem::Init(double current, RowCall add, RowCall des) {
    onAdd = std::move(add);
    onDes = std::move(des);
    hadSelect = 0;
    currentNum->SetText(base::ToFixed(current, 1));
    currentAddNum->SetText(std::to_string(hadSelect));
    ScreenPages::OnTap(*addBtn, [this](engine::GameObject&) { Click(true); });
    ScreenPages::OnTap(*desBtn, [this](engine::GameObject&) { Click(false); });
    WispEventListener::Get(*addBtn).onPress.Set([this](bool down) { Press(true, down); });
    WispEventListener::Get(*desBtn).onPress.Set([this](bool down) { Press(false, down); });
}

void AttributeAddItem::Add(int n) {
    hadSelect += n;
    currentAddNum->SetText(std::to_string(hadSelect));
}

void AttributeAddItem::Des(int n) {
    hadSelect -= n;
    currentAddNum->SetText(std::to_string(hadSelect));
}

void AttributeAddItem::SetSelect(int n) {
    hadSelect = n;
    currentAddNum->SetText(std::to_string(hadSelect));
}

void AttributeAddItem::Press(bool plus, bool down) {
    if (!down) {
        // pressTimer is left standing on release, because Click reads it to tell a tap from a long
        // hold; the next press sets it back to 0.
        pressing = false;
        return;
    }
    pressTimer = 0;
    pressCounter = 0;
    pressAddOrDes = plus;
    pressing = true;
}

void AttributeAddItem::Step(bool plus) {
    if (plus) {
        // Called through a copy: if the call led back into Init, which replaces onAdd, the running
        // function would otherwise be destroyed.
        if (const RowCall call = onAdd) call(*this);
    } else if (hadSelect > 0) {
        if (const RowCall call = onDes) call(*this);
    }
}

void AttributeAddItem::Click(bool plus) {
    // A hold long enough to repeat has made its steps already; its release adds none.
    if (pressTimer > pressStartDuration) return;
    Step(plus);
}

void AttributeAddItem::HoldFor(float seconds) {
    if (!pressing) return;
    pressTimer += seconds;
    // Counts the full repeat intervals since the start delay: the delay plus 2.5 intervals gives
    // 2. Before the delay is over the quotient is negative and is held at 0.
    const int k = std::max(0, static_cast<int>(std::floor((pressTimer - pressStartDuration) / kRepeatSeconds)));
    if (k <= pressCounter) return;
    // The counter jumps straight to k, so a slow frame that takes it from 1 to 4 makes one step
    // and not three.
    pressCounter = k;
    Step(pressAddOrDes);
}

void AttributeAddItem::OnFrame() {
    HoldFor(static_cast<float>(GetTime().RealDelta()));
}

// --- The panel ------------------------------------------------------------------------------------------------------

HeroAttributeAddCtrl::Split HeroAttributeAddCtrl::Recommend(int points, double shenfaLev, double neiliLev,
                                                            double jinguLev) {
    const double total = shenfaLev + neiliLev + jinguLev;
    // Without weights there is nothing to divide by, so shenfa takes all the points.
    if (total <= 0) return {points, 0, 0};
    const auto share = [&](double weight) {
        // The cast to float drops tiny errors of the double division, which rounding up would
        // otherwise turn into a whole extra point.
        return static_cast<int>(std::ceil(static_cast<float>(weight / total * points)));
    };
    Split split{share(shenfaLev), share(neiliLev), share(jinguLev)};
    // Rounding three shares up overshoots by two points at most. With 10 points and equal weights
    // each share is 4, 12 in all; shenfa and neili give one back, which leaves 3, 3 and 4.
    const int excess = split.shenfa + split.neili + split.jingu - points;
    if (excess >= 1) --split.shenfa;
    if (excess >= 2) --split.neili;
    return split;
}

void HeroAttributeAddCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("jingu", jingu);
    fields.Link("shenfa", shenfa);
    fields.Link("neili", neili);
    fields.Link("remaindePoint", remaindePoint);
    fields.Link("okBtn", okBtn);
    fields.Link("cancleBtn", cancleBtn);
    fields.Link("tuijianBtn", tuijianBtn);
    fields.Link("resetBtn", resetBtn);
}

void HeroAttributeAddCtrl::OnCreated() {
    ScreenPages::OnTap(*okBtn, [this](engine::GameObject&) { Confirm(); });
    // Cancelling is showing the same hero again. The id is copied so that ShowHero's parameter
    // does not refer to the field it overwrites.
    ScreenPages::OnTap(*cancleBtn, [this](engine::GameObject&) { ShowHero(std::string(currentHeroId)); });
    ScreenPages::OnTap(*tuijianBtn, [this](engine::GameObject&) { RecommendPoints(); });
    ScreenPages::OnTap(*resetBtn, [this](engine::GameObject&) { Reset(); });
}

std::shared_ptr<GrowHero> HeroAttributeAddCtrl::Hero() const {
    return GrowFun::Ins().growFullPlayer().GetGrowHero(currentHeroId);
}

int HeroAttributeAddCtrl::SavePoint() const {
    const auto hero = Hero();
    // A missing hero counts as having no points, so OnAdd and RecommendPoints then refuse by
    // themselves.
    return hero ? hero->instHero.savepoint() : 0;
}

void HeroAttributeAddCtrl::ShowRemainder() {
    remaindePoint->SetText(std::to_string(SavePoint() - hadSelectPoint));
}

void HeroAttributeAddCtrl::ShowHero(const std::string& id) {
    currentHeroId = id;
    // Set to 0 before ShowRemainder, which subtracts it from the saved points.
    hadSelectPoint = 0;
    ShowRemainder();
    const auto hero = Hero();
    const auto add = [this](AttributeAddItem& row) { OnAdd(row); };
    const auto des = [this](AttributeAddItem& row) { OnDesc(row); };
    shenfa->Init(hero ? hero->shenfa() : 0, add, des);
    jingu->Init(hero ? hero->jingu() : 0, add, des);
    neili->Init(hero ? hero->neili() : 0, add, des);
    tuijianBtn->SetActive(true);
    cancleBtn->SetActive(false);
}

void HeroAttributeAddCtrl::OnAdd(AttributeAddItem& row) {
    // Keeps the total within the saved points: with 5 saved and 5 picked, 5 < 6 refuses the sixth.
    if (SavePoint() < hadSelectPoint + 1) return;
    ++hadSelectPoint;
    ShowRemainder();
    row.Add(1);
}

void HeroAttributeAddCtrl::OnDesc(AttributeAddItem& row) {
    if (hadSelectPoint - 1 < 0) return;
    --hadSelectPoint;
    ShowRemainder();
    row.Des(1);
}

void HeroAttributeAddCtrl::Confirm() {
    const auto hero = Hero();
    if (!hero || hero->instHero.savepoint() <= 0) return;
    auto request = std::make_shared<pb::CSSyncInstData>();
    pb::PBInstHero& copy = *request->add_updateinstheros();
    // The changes go into a deep copy, so the model's hero is not touched by a request that may be
    // refused or fail.
    copy = PBConvert::DeepCopy(hero->instHero);
    // With 5 saved and picks of 2 for jingu and 1 for neili, the copy keeps 2 saved points and its
    // two added counts rise by 2 and 1.
    copy.set_savepoint(copy.savepoint() - hadSelectPoint);
    copy.set_addjingu(copy.addjingu() + jingu->hadSelect);
    copy.set_addneili(copy.addneili() + neili->hadSelect);
    copy.set_addshenfa(copy.addshenfa() + shenfa->hadSelect);
    ScreenSync::Send(*this, std::move(request), CSMessageType::fenpai_shuxing_dian,
                     [this](bool success) { AfterAnswer(success); });
}

void HeroAttributeAddCtrl::RecommendPoints() {
    const auto hero = Hero();
    const int points = SavePoint();
    if (!hero || !hero->modelData || points <= 0) return;
    const Split split =
        Recommend(points, hero->modelData->shenfa_lev, hero->modelData->neili_lev, hero->modelData->jingu_lev);
    // The recommendation replaces earlier picks, so the total is set to all saved points and not
    // increased by them.
    hadSelectPoint = points;
    remaindePoint->SetText("0");
    shenfa->SetSelect(split.shenfa);
    neili->SetSelect(split.neili);
    jingu->SetSelect(split.jingu);
    // Cancel takes the place of the recommend button until ShowHero swaps them back.
    tuijianBtn->SetActive(false);
    cancleBtn->SetActive(true);
}

void HeroAttributeAddCtrl::Reset() {
    // The price is checked before asking and again at the yes, from the model of that moment.
    if (GrowFun::Ins().growFullPlayer().ruby() < kResetPrice) {
        UIBoxManager::Instance().CreatePopMessage(kNoRuby);
        return;
    }
    // The id is fixed now, so the yes resets the hero that was asked about even if the panel has
    // since moved to another.
    const std::string heroId = currentHeroId;
    ScreenSync::ConfirmThenSend(
        *this, kResetQuestion,
        [heroId]() -> std::shared_ptr<pb::CSSyncInstData> {
            const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
            const auto hero = self.GetGrowHero(heroId);
            if (!hero) return nullptr;
            if (self.ruby() < kResetPrice) {
                UIBoxManager::Instance().CreatePopMessage(kNoRuby);
                return nullptr;
            }
            auto request = std::make_shared<pb::CSSyncInstData>();
            pb::PBInstHero& copy = *request->add_updateinstheros();
            copy = PBConvert::DeepCopy(hero->instHero);
            // Has to come before the three counts are cleared: 2 saved with 3, 1 and 4 added gives
            // 10 back.
            copy.set_savepoint(copy.savepoint() + copy.addjingu() + copy.addneili() + copy.addshenfa());
            copy.set_addjingu(0);
            copy.set_addneili(0);
            copy.set_addshenfa(0);
            // The price travels in the same request as the returned points, as a negative count.
            GrowNet::AddPlayerPropCount(*request, "ruby", -kResetPrice);
            return request;
        },
        CSMessageType::reset_shuxing_dian, [this](bool success) { AfterAnswer(success); });
}

void HeroAttributeAddCtrl::AfterAnswer(bool success) {
    // On failure the picks and the total stay as they are, so the player can confirm again.
    if (!success) return;
    if (subPage) subPage->ShowHero();
    if (MainHeroSubPage* host = MainHeroSubPage::Registered()) host->FreshCollectionHeros();
}

}  // namespace PELQ
