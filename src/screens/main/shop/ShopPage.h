#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "screens/common/ShopKeeper.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class SpriteImage;
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

class GrowShopData;
class RewardItemComponent;
struct DictShopNormalModel;

/// One ware of a shop's draw: its icon and name, its price, the buy button, and the sold marker once bought in this
/// draw.
class ShopItem : public UIItemPool {
public:
    using BuyCallBack = std::function<void(ShopItem& item)>;

    void Describe(engine::Fields& fields) override;
    void Init(int shopNormalModelId, BuyCallBack onBuyBtn, bool hasSeal);
    const DictShopNormalModel* Model() const;

    engine::Ref<RewardItemComponent> item;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::Text> shopItemName;
    engine::Ref<engine::SpriteImage> huobiIcon;
    engine::Ref<engine::Text> costHuobi;
    engine::Ref<engine::GameObject> hasBuy;
    int shopItemDictId = 0;
    BuyCallBack _onBuyBtn;

protected:
    void OnCreated() override;
};

/// Every shop of the game on one page: the keeper and a line, the shop's currency, six wares of the draw kept in the
/// player's shop record, the paid refresh on its price ladder, a free draw when the refresh time has come, and the
/// arrows through the shops shown by default.
class ShopPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    /// Opened again while on top, perhaps with other options: the same as a first opening.
    void DoReopen() override;
    void DoClose() override;

    void ShowShopType();
    void FreshShopList();
    void FreshHeader();
    void OnBuy(ShopItem& ware);
    void OnFresh();
    void Browse(int step);
    /// The player's record of the shown shop; null when the player has none.
    std::shared_ptr<GrowShopData> ShopData() const;

    engine::Ref<ShopItem> itemTemplate;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::TextureImage> heroTex;
    engine::Ref<engine::Text> heroSay;
    engine::Ref<engine::SpriteImage> huobiIcon;
    engine::Ref<engine::Text> huobiNum;
    engine::Ref<engine::Text> shopTitle;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<engine::GameObject> freshBtn;
    engine::Ref<engine::Text> freshCost;
    engine::Ref<engine::SpriteImage> freshCostIcon;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<ShopItem> pool;
    ShopKeeper keeper;
    bool playAudio = false;
    int shopType = 1;
};

}  // namespace PELQ
