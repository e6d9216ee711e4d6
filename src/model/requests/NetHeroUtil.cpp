/*
 * Turns hero, quiz and shop actions into state syncs. Each action reads the player's model and the
 * tables, puts the new values into copies of the records or into property entries of one message,
 * and pushes that message. The model's own records are not changed here, so a refused sync leaves
 * nothing to undo. Since the gain and its price travel in the same message, new steps of an action
 * belong in that message too.
 */
#include "model/requests/NetHeroUtil.h"

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/ShopTables.h"
#include "data/SystemTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "model/GrowShopData.h"
#include "model/Seams.h"
#include "model/ServerClock.h"
#include "model/UpdateData.h"
#include "protocol/PBConvert.h"

namespace PELQ {

void NetHeroUtil::HeroSummon(const std::string& heroId, HeroCallBack SummonFun) {
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const auto row = DictDataManager::Instance().dictHeroHero->GetModel(heroId);
    if (!row) return;
    // The goods that pay for the summon are the same ones that later pay for raising the star.
    const auto stack = player.GetGrowGood(row->star_up_good_id);
    // Without a shard stack there is no record to pay from, whatever the cost.
    if (!stack || stack->instGood.goodnum() < row->summon_cost_good_num) return;
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    csmsg->add_addheros(row->id);
    pb::PBInstGood copy = PBConvert::DeepCopy(stack->instGood);
    // With 50 shards and a cost of 30, the message carries the stack with 20; the stored stack
    // still says 50.
    copy.set_goodnum(copy.goodnum() - row->summon_cost_good_num);
    *csmsg->add_updateinstgoods() = std::move(copy);
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::hero_summon_hero,
        [heroId, done = std::move(SummonFun)](bool success) {
            if (success && done) done(heroId);
        },
        true);
}

// A missing row, stack or star row, a hero not owned and a hero at the top star end the call
// without a message, while too few shards or coins show one. Shards are tested first, so a player
// short of both sees only the shard message. In none of these cases does the callback run.
void NetHeroUtil::HeroStarLevUp(const std::string& heroId, HeroCallBack StarLevFun) {
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const auto row = DictDataManager::Instance().dictHeroHero->GetModel(heroId);
    const auto hero = player.GetGrowHero(heroId);
    if (!row || !hero || hero->instHero.starlev() >= GrowFun::maxHeroStar) return;
    const auto stack = player.GetGrowGood(row->star_up_good_id);
    if (!stack) return;
    const DictHeroHeroStarModel* star = hero->starModel();
    // Without a star row there is no price, and the star is not raised.
    if (!star) return;
    if (stack->instGood.goodnum() < star->suipian) {
        PopMessageBoard::Show("碎片不足");
        return;
    }
    if (player.coin() < star->cost_coin) {
        PopMessageBoard::Show("金币不足:" + std::to_string(star->cost_coin));
        return;
    }
    pb::PBInstHero heroCopy = PBConvert::DeepCopy(hero->instHero);
    heroCopy.set_starlev(heroCopy.starlev() + 1);
    pb::PBInstGood goodCopy = PBConvert::DeepCopy(stack->instGood);
    goodCopy.set_goodnum(goodCopy.goodnum() - star->suipian);
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*csmsg, "hero_star_up_count", 1);
    // Unlike the hero and goods records, which carry new totals, the coins go in as a change: a
    // cost of 500 is passed as -500. The cost is widened first, so that the minus is applied in 64
    // bits.
    GrowNet::AddPlayerPropCount(*csmsg, "coin", -static_cast<std::int64_t>(star->cost_coin));
    *csmsg->add_updateinstheros() = std::move(heroCopy);
    *csmsg->add_updateinstgoods() = std::move(goodCopy);
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::hero_star_up,
        [heroId, done = std::move(StarLevFun)](bool success) {
            if (success && done) done(heroId);
        },
        true);
}

void NetQuestionUtil::RandomQuestionId(std::function<void()> freshUI) {
    const auto* rows = DictDataManager::Instance().dictSystemQuestion->getList();
    if (!rows || rows->empty()) {
        base::LogError("no quiz question to draw");
        return;
    }
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound: for 10 rows it may give 0 to 9.
    const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(rows->size()));
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    GrowNet::SetPlayerLongPropVal(*csmsg, "question_id", (*rows)[static_cast<std::size_t>(index)]->id);
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::keji_kaoshi_shuaxin_wenti,
        [done = std::move(freshUI)](bool /*success*/) {
            if (done) done();
        },
        true);
}

// Draws rows at random and rejects those whose id is negative or already taken. For rows with the
// ids 3, 3, -1 and 5, two wares are wanted, and drawing goes on until 3 and 5 are both in; the id
// 3 has two rows by which it can be hit.
std::vector<int> NetShopUtil::RandomShopList(const GrowShopData& growShopData) {
    const auto& rows = DictDataManager::Instance().dictShopNormal->GetModels(growShopData.shopType);
    // Only distinct ids that are not below 0 can be drawn; the draw stops once they are all taken.
    std::vector<int> drawable;
    for (const DictShopNormalModel* row : rows) {
        if (row->id >= 0 && std::ranges::find(drawable, row->id) == drawable.end()) drawable.push_back(row->id);
    }
    // The cap is what lets the loop below end, since it never waits for more ids than exist. With
    // no rows it is 0, and Range is not called on an empty list.
    const std::size_t wanted = std::min<std::size_t>(6, drawable.size());
    std::vector<int> ids;
    while (ids.size() < wanted) {
        const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(rows.size()));
        const int id = rows[static_cast<std::size_t>(index)]->id;
        if (id < 0 || std::ranges::find(ids, id) != ids.end()) continue;
        ids.push_back(id);
    }
    return ids;
}

// The automatic refresh costs nothing and leaves the refresh count alone; the paid one adds the
// price and raises the count. A missing shop record or price is logged and ends the call with
// nothing sent and no callback.
void NetShopUtil::SyncRandomShopList(const GrowShopData& growShopData, std::function<void(bool)> successCallBack,
                                     bool autoRefresh) {
    if (!growShopData.instPlayerShop) {
        base::LogError("no shop record of type " + std::to_string(growShopData.shopType));
        return;
    }
    const std::vector<int> ids = RandomShopList(growShopData);
    pb::PBInstPlayerShop copy = PBConvert::DeepCopy(*growShopData.instPlayerShop);
    const DictShopTypeModel* type = growShopData.typeModel();
    const ServerClock& clock = ServerClock::Current();
    // Without a type row the interval is 0 hours, so the next refresh time is the current time.
    const base::DateTime next = clock.CurrentTime() + std::chrono::hours(type ? type->autoFreshTime : 0);
    copy.set_nextfreshtime(clock.ToServerMillis(next));
    std::string items;
    // Every id is followed by the separator, the last one too: 4, 7 and 12 become "4&7&12&".
    for (const int id : ids) items += std::to_string(id) + "&";
    copy.set_currentitems(items);
    copy.set_currentsealeditem("");
    std::shared_ptr<pb::CSSyncInstData> csmsg;
    if (autoRefresh) {
        csmsg = std::make_shared<pb::CSSyncInstData>();
    } else {
        const DictShopTypeFreshCostModel* price = growShopData.currentFreshCostModel();
        if (!price) {
            base::LogError("no refresh price of shop type " + std::to_string(growShopData.shopType));
            return;
        }
        UpdateData cost;
        // A price of 20 is entered as -20; the message made from this cost then also takes the
        // shop record and the counter.
        cost.Add("player", price->huobi, "", -price->cost);
        csmsg = cost.ToNetData();
        copy.set_freshcount(copy.freshcount() + 1);
        GrowNet::AddPlayerPropCount(*csmsg, "shop_fresh_count", 1);
    }
    *csmsg->add_updateinstplayershops() = std::move(copy);
    GrowNet::PushSyncInstData(
        csmsg, CSMessageType::shop_shuaxin_items,
        [done = std::move(successCallBack)](bool success) {
            // The callback is never called with false; a failed sync is simply not reported to the
            // caller.
            if (success && done) done(true);
        },
        true);
}

}  // namespace PELQ
