/*
 * Shows one shop at a time from the player's shop record and sends purchases and redraws for it.
 * `shopType` picks the shop: DoOpen sets it from the options, Browse steps it, and both go on to
 * ShowShopType, which first asks for a new draw if one is due. FreshShopList then rebuilds the
 * wares and the header from the record. Buying and refreshing do not edit the widgets themselves;
 * they send a request and call FreshShopList once it succeeds, so the model has to be up to date
 * by then.
 */
#include "screens/main/shop/ShopPage.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "data/ShopTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowShopData.h"
#include "model/UpdateData.h"
#include "model/requests/NetHeroUtil.h"
#include "resources/atlas/SpritePackerManager.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

std::int64_t Owned(std::string_view huobi) {
    return GrowFun::Ins().growFullPlayer().GetGrowNum("player", huobi, "");
}

void ShowPlayerIcon(engine::SpriteImage& image, const std::string& sprite) {
    image.SetSprite(SpritePackerManager::Instance().GetSprite("PlayerIcon", sprite));
}

/// The icon of the player prop's row.
void ShowPropIcon(engine::SpriteImage& image, std::string_view propId) {
    const auto prop = DictDataManager::Instance().dictPlayerProp->GetModel(propId);
    image.SetSprite(prop ? SpritePackerManager::Instance().GetSprite("PlayerIcon", prop->icon) : nullptr);
}

int BrowsableCount() {
    return static_cast<int>(DictDataManager::Instance().dictShopType->getDefaultShowList().size());
}

// Writes the ids in the record's text form, with a separator after each id, the last included: 3
// and 7 become "3&7&", and an empty list gives an empty text.
std::string SoldList(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += std::to_string(id) + "&";
    return text;
}

}  // namespace

// --- ShopItem ------------------------------------------------------------------------------------------------------

void ShopItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("item", item);
    fields.Link("buyBtn", buyBtn);
    fields.Link("shopItemName", shopItemName);
    fields.Link("huobiIcon", huobiIcon);
    fields.Link("costHuobi", costHuobi);
    fields.Link("hasBuy", hasBuy);
}

void ShopItem::OnCreated() {
    ScreenPages::OnTap(*buyBtn, [this](engine::GameObject&) {
        // Called through a copy because a purchase can lead to FreshShopList, which calls Init on
        // the pooled rows and may replace this very callback while it runs.
        const BuyCallBack buy = _onBuyBtn;
        if (buy) buy(*this);
    });
}

// Looked up anew at each call from the stored id; null when the table has no such ware, which
// callers have to check.
const DictShopNormalModel* ShopItem::Model() const {
    return DictDataManager::Instance().dictShopNormal->GetModel(shopItemDictId).Get();
}

void ShopItem::Init(int shopNormalModelId, BuyCallBack onBuyBtn, bool hasSeal) {
    hasBuy->SetActive(hasSeal);
    // The id has to be stored before Model is called, since Model reads it. For an unknown id the
    // row is logged and left unfilled, and OnBuy later turns its tap away because Model is null
    // there too.
    shopItemDictId = shopNormalModelId;
    _onBuyBtn = std::move(onBuyBtn);
    const DictShopNormalModel* row = Model();
    if (!row) {
        base::LogError("nil:" + std::to_string(shopNormalModelId));
        return;
    }
    item->SetIcon(row->class_id, row->prop_id, row->obj_id, row->num);
    shopItemName->SetText(CommonDataUtil::DropToName(row->class_id, row->prop_id, row->obj_id));
    ShowPropIcon(*huobiIcon, row->huobi);
    costHuobi->SetText(std::to_string(row->cost));
}

// --- ShopPage ------------------------------------------------------------------------------------------------------

void ShopPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("grid", grid);
    fields.Link("heroTex", heroTex);
    fields.Link("heroSay", heroSay);
    fields.Link("huobiIcon", huobiIcon);
    fields.Link("huobiNum", huobiNum);
    fields.Link("shopTitle", shopTitle);
    fields.Link("leftBtn", leftBtn);
    fields.Link("rightBtn", rightBtn);
    fields.Link("freshBtn", freshBtn);
    fields.Link("freshCost", freshCost);
    fields.Link("freshCostIcon", freshCostIcon);
    fields.Link("closeBtn", closeBtn);
}

void ShopPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*freshBtn, [this](engine::GameObject&) { OnFresh(); });
    ScreenPages::OnTap(*leftBtn, [this](engine::GameObject&) { Browse(-1); });
    ScreenPages::OnTap(*rightBtn, [this](engine::GameObject&) { Browse(1); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void ShopPage::DoOpen() {
    UIPage::DoOpen();
    const std::string option = GetOptionValue("shopType");
    // A missing option or one that is not a number falls back to shop 1.
    shopType = option.empty() ? 1 : base::TryParse<int>(option).value_or(1);
    const auto type = DictDataManager::Instance().dictShopType->GetModel(shopType);
    // The arrows are shown only for a shop that is itself in the default round; one opened from
    // elsewhere stands alone.
    const bool browsable = type && type->default_show != 0;
    leftBtn->SetActive(browsable);
    rightBtn->SetActive(browsable);
    ShowShopType();
}

void ShopPage::DoReopen() {
    UIPage::DoReopen();
    DoOpen();
}

void ShopPage::DoClose() {
    keeper.Stop();
    UIPage::DoClose();
}

std::shared_ptr<GrowShopData> ShopPage::ShopData() const {
    return GrowFun::Ins().growFullPlayer().shopTypeDatas.ValueOr(shopType);
}

void ShopPage::ShowShopType() {
    // Raised for a newly shown shop and cleared at the end of FreshShopList, so the keeper's line
    // is asked to play with sound once, and not again after a purchase or a refresh.
    playAudio = true;
    // Hides the previous shop's wares at once, as the new ones may have to wait for a reply.
    pool.Hide();
    const auto shop = ShopData();
    if (!shop) {
        base::LogError("no shop record of type " + std::to_string(shopType));
        return;
    }
    if (!shop->NeedAutoUpdate()) {
        FreshShopList();
        return;
    }
    // The last argument is true for this draw that has come due and false for the one the player
    // asks for in OnFresh. The reply handler captures the page, so it is tied to it.
    NetShopUtil::SyncRandomShopList(*shop,
                                    engine::Tied(*this,
                                                 [this](bool success) {
                                                     if (success) FreshShopList();
                                                 }),
                                    true);
}

void ShopPage::FreshShopList() {
    const auto shop = ShopData();
    if (!shop) return;
    // A reference into the record, which the local `shop` keeps alive while the rows are filled.
    // The buy callback outlives this call and therefore captures only the page.
    const std::vector<int>& sold = shop->currentSealItems;
    PooledList::Fill(pool, *grid, *itemTemplate, shop->currentShopItems, [this, &sold](ShopItem& ware, int id) {
        PooledList::NameByPlace(pool, ware);
        const bool hasSeal = std::find(sold.begin(), sold.end(), id) != sold.end();
        ware.Init(
            id, [this](ShopItem& bought) { OnBuy(bought); }, hasSeal);
    });
    FreshHeader();
    // Cleared only after FreshHeader, which passes the flag on to the keeper.
    playAudio = false;
}

void ShopPage::FreshHeader() {
    const auto type = DictDataManager::Instance().dictShopType->GetModel(shopType);
    if (!type) return;
    ShowPlayerIcon(*huobiIcon, type->icon);
    huobiNum->SetText(std::to_string(Owned(type->huobi)));
    shopTitle->SetText(type->name);
    ShopKeeper::ShowPicture(*heroTex, type->heroId);
    keeper.Say(*heroSay, type->heroId, playAudio);
    const auto shop = ShopData();
    // No price means that no paid refresh is on offer: the cost is left blank here, and OnFresh
    // ignores the tap.
    const DictShopTypeFreshCostModel* price = shop ? shop->currentFreshCostModel() : nullptr;
    freshCost->SetText(price ? std::to_string(price->cost) : "");
    if (price) ShowPlayerIcon(*freshCostIcon, price->huobi);
}

// Checks the purchase against the model, then sends the goods, the payment and the new sold list
// in one request, so that they are confirmed or refused together. With 120 of the currency and a
// cost of 50, the request carries the ware and -50, and a sold list of 3 becomes "3&7&" when ware
// 7 is bought.
void ShopPage::OnBuy(ShopItem& ware) {
    const auto shop = ShopData();
    const DictShopNormalModel* row = ware.Model();
    if (!shop || !shop->instPlayerShop || !row) return;
    // A ware is sold once a draw.
    const std::vector<int>& sold = shop->currentSealItems;
    if (std::find(sold.begin(), sold.end(), row->id) != sold.end()) return;
    if (Owned(row->huobi) < row->cost) {
        UIBoxManager::Instance().CreatePopMessage("货币不足！");
        return;
    }
    UpdateData update;
    update.Add(row->class_id, row->prop_id, row->obj_id, row->num);
    update.Add("player", row->huobi, "", -row->cost);
    std::vector<int> newSold = sold;
    newSold.push_back(row->id);
    // Works on a copy of the record, so a refused purchase leaves the sold list in the model as it
    // was.
    pb::PBInstPlayerShop record = *shop->instPlayerShop;
    record.set_currentsealeditem(SoldList(newSold));
    auto request = update.ToNetData();
    *request->add_updateinstplayershops() = std::move(record);
    GrowNet::AddPlayerPropCount(*request, "shop_buy_count", 1);
    // The text is made now and captured by value, so the reply does not depend on the row, which
    // may show another ware by then.
    const std::string gained = CommonDataUtil::GetDropToString(row->class_id, row->prop_id, row->obj_id, row->num);
    ScreenSync::Send(*this, std::move(request), CSMessageType::buy_shop_item, [this, gained](bool success) {
        if (!success) return;
        UIBoxManager::Instance().CreatePopMessage(gained);
        FreshShopList();
    });
}

// The price is read at the tap rather than taken from the header, and the balance is checked
// before the draw is requested. The wares change only after a successful reply.
void ShopPage::OnFresh() {
    const auto shop = ShopData();
    const DictShopTypeFreshCostModel* price = shop ? shop->currentFreshCostModel() : nullptr;
    if (!price) return;
    if (Owned(price->huobi) < price->cost) {
        UIBoxManager::Instance().CreatePopMessage("货币不足,无法刷新");
        return;
    }
    NetShopUtil::SyncRandomShopList(*shop,
                                    engine::Tied(*this,
                                                 [this](bool success) {
                                                     if (success) FreshShopList();
                                                 }),
                                    false);
}

// Steps through the shops as a ring. With 5 shops, going left from 1 gives 0 and wraps to 5, and
// going right from 5 gives 6 and wraps to 1. This relies on the shops shown by default having the
// ids 1 to `count` without gaps, because the number of them is used as the highest id.
void ShopPage::Browse(int step) {
    const int count = BrowsableCount();
    // With an empty list there is no id to wrap to, so the current shop stays.
    if (count <= 0) return;
    shopType += step;
    if (shopType < 1) shopType = count;
    if (shopType > count) shopType = 1;
    ShowShopType();
}

}  // namespace PELQ
