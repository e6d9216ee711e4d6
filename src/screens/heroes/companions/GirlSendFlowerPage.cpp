/*
 * Lists the flowers of the good table beside one companion's level and favour, and turns a tap on
 * a flower into a gift. Opening and reopening both go through Show, which reads her id and then
 * fills the list and her part. A tapped FlowerItem passes its good id to OnClickFlowerBtn, which
 * works the gift out on copies of her record and of the stack and sends both together.
 * OnFlowerGiven redraws the two parts from the model after a successful answer.
 */
#include "screens/heroes/companions/GirlSendFlowerPage.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/util/RichTextUtil.h"
#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "protocol/PBConvert.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"

namespace PELQ {

namespace {

// Null when the table has no such good; both callers check for it.
const DictGoodModel* FlowerRow(const std::string& goodId) {
    return DictDataManager::Instance().dictGood->GetModel(goodId).Get();
}

}  // namespace

// --- One flower ----------------------------------------------------------------------------------------------------

void FlowerItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("commonComponent", commonComponent);
    fields.Link("num", num);
    fields.Link("flowerName", flowerName);
    fields.Link("flowerVal", flowerVal);
    fields.Link("btn", btn);
    fields.Link("btnDesc", btnDesc);
}

void FlowerItem::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) {
        // The local copy keeps the function alive during the call: a gift ends in InitUI, which
        // runs Init on the rows again and replaces onClick. An empty function makes the tap do
        // nothing.
        if (const FlowerCall call = onClick) call(goodId);
    });
}

// Can run many times on one item, as InitUI fills the list again after each successful gift. The
// id must be set before FreshUI, which looks up both the row and the stack by it.
void FlowerItem::Init(FlowerCall onClickBtn, const std::string& flowerId) {
    onClick = std::move(onClickBtn);
    goodId = flowerId;
    FreshUI();
}

void FlowerItem::FreshUI() {
    const DictGoodModel* row = FlowerRow(goodId);
    if (!row) return;
    commonComponent->SetOut(*row);
    // Without a stack the button still calls the page, which says the stock is short: nothing is sold here.
    if (const auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(goodId)) {
        num->SetText("X" + std::to_string(stack->instGood.goodnum()));
        btnDesc->SetText("送礼");
    } else {
        num->SetText("X0");
        btnDesc->SetText("购买");
    }
    flowerName->SetText(row->good_name);
    flowerVal->SetText("增加" + std::to_string(row->add_exp) + "点好感度");
}

// --- The page ------------------------------------------------------------------------------------------------------

void GirlSendFlowerPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("flowerItem", flowerItem);
    fields.Link("girlPic", girlPic);
    fields.Link("expSlider", expSlider);
    fields.Link("exp", exp);
    fields.Link("lev", lev);
    fields.Link("qulity", qulity);
    fields.Operation("Close", [this] { Close(); });
}

void GirlSendFlowerPage::DoLoad() {
    UIPage::DoLoad();
    // This item is the pattern that InitUI hands to the pool, not a flower of its own, so it is
    // kept out of sight.
    flowerItem->Owner().SetActive(false);
}

void GirlSendFlowerPage::DoOpen() {
    UIPage::DoOpen();
    Show();
}

void GirlSendFlowerPage::DoReopen() {
    UIPage::DoReopen();
    Show();
}

void GirlSendFlowerPage::DoClose() {
    ClearUI();
    UIPage::DoClose();
}

void GirlSendFlowerPage::Show() {
    // Must come first, since Girl() looks her up by this id. Reading it on every show lets a
    // reopened page turn to another companion.
    girlId = GetOptionValue("girlId");
    InitUI();
    InitGirlInfo();
}

// Looked up afresh on each call and not kept, so that a redraw after a gift reads the record the
// model holds then. Null when the player does not own her.
std::shared_ptr<GrowHero> GirlSendFlowerPage::Girl() const {
    return GrowFun::Ins().growFullPlayer().GetGrowHero(girlId);
}

void GirlSendFlowerPage::InitUI() {
    // The table's list is shared and sorted best first: the page shows a reversed copy, the humblest flower first.
    const auto flowers = DictDataManager::Instance().dictGood->GetGoodsByType("flower");
    std::vector<const DictGoodModel*> rows(flowers.begin(), flowers.end());
    std::reverse(rows.begin(), rows.end());
    PooledList::Fill(pool, *grid, *flowerItem, rows, [this](FlowerItem& row, const DictGoodModel* flower) {
        // The row passes its own goodId at the time of the tap, so a pooled row refilled with
        // another flower reports the new one.
        row.Init([this](const std::string& id) { OnClickFlowerBtn(id); }, flower->id);
    });
}

void GirlSendFlowerPage::ClearUI() {
    pool.Hide();
}

void GirlSendFlowerPage::InitGirlInfo() {
    const auto girl = Girl();
    // Without her record or its table row this part keeps what it showed before.
    if (!girl || !girl->modelData) return;
    const DictHeroHeroModel& row = *girl->modelData;
    // One level past the last level row she has nothing more to gather: the bar stays full.
    if (const DictHeroHeroLevModel* level = girl->levelModel()) {
        exp->SetText(std::to_string(girl->instHero.exp()) + "/" + std::to_string(level->exp));
        // With 25 of 100 gathered the text reads "25/100" and the bar stands at 0.25. A level that
        // asks for 0 shows a full bar, which also avoids dividing by zero.
        expSlider->SetValueWithoutNotify(
            level->exp > 0 ? static_cast<float>(girl->instHero.exp()) / static_cast<float>(level->exp) : 1.0F);
    } else {
        exp->SetText("max");
        expSlider->SetValueWithoutNotify(1.0F);
    }
    qulity->SetText(RichTextUtil::AddColor(std::to_string(row.qulity) + "资质", row.qulity));
    lev->SetText(RichTextUtil::AddColor(std::to_string(girl->instHero.level()) + "级 ", ColorUtil::Color_Blue) +
                 RichTextUtil::AddColor(row.name, row.qulity));
    girlPic->SetGirlPic(row);
}

void GirlSendFlowerPage::OnClickFlowerBtn(const std::string& goodId) {
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    const auto stack = self.GetGrowGood(goodId);
    const DictGoodModel* flower = FlowerRow(goodId);
    // The stock must be at least 1 here, because the loop below takes a flower before it tests
    // anything. A good without a table row gets the same message.
    if (!stack || !flower || stack->instGood.goodnum() < 1) {
        UIBoxManager::Instance().CreatePopMessage(kNoFlowers);
        return;
    }
    const auto girl = Girl();
    if (!girl) {
        UIBoxManager::Instance().CreatePopMessage(kNoGirl);
        return;
    }
    // Past the last level row no level change would ever stop the gift, and the whole stack would go.
    if (!girl->levelModel()) {
        UIBoxManager::Instance().CreatePopMessage(kTopLevel);
        return;
    }
    // Both changes are made on deep copies, so the model keeps its values while the request is
    // under way and also if it fails.
    pb::PBInstHero girlCopy = PBConvert::DeepCopy(girl->instHero);
    pb::PBInstGood stackCopy = PBConvert::DeepCopy(stack->instGood);
    const int before = girlCopy.level();
    int after = before;
    // Gives one flower per round and stops at the first change of level. With 5 in stock and the
    // third one raising her, 2 are left; if none raises her, all 5 go and the stack is sent with a
    // count of 0.
    do {
        stackCopy.set_goodnum(stackCopy.goodnum() - 1);
        GrowNet::AddHeroExp(flower->add_exp, girlCopy);
        after = girlCopy.level();
    } while (after == before && stackCopy.goodnum() >= 1);
    auto request = std::make_shared<pb::CSSyncInstData>();
    *request->add_updateinstgoods() = stackCopy;
    *request->add_updateinstheros() = girlCopy;
    // Both levels are captured by value, because by the time of the answer the model may already
    // hold the new one.
    ScreenSync::Send(*this, std::move(request), CSMessageType::send_girl_flower,
                     [this, before, after](bool success) { OnFlowerGiven(success, before, after); });
}

void GirlSendFlowerPage::OnFlowerGiven(bool success, int sourceLev, int targetLev) {
    if (!success) return;
    InitUI();
    InitGirlInfo();
    // Equal levels mean that the stock ran out first: the favour and stock are redrawn, but there
    // is no sound or effect.
    if (sourceLev < targetLev) {
        UISound::PlayClip(kLevelUpSound);
        UIBoxManager::Instance().CreatePopUIParticle(kLevelUpEffect);
    }
}

}  // namespace PELQ
