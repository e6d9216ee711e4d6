/*
 * Lists the recharge offers and starts a purchase. A row's tap hands its offer id to Buy, which
 * asks the server for an order; the answer, joined with the offer's table row, becomes the payment
 * data for the platform's SDK. The list is rebuilt on opening and whenever a covering page goes
 * away, and rows are cleared before they are reused.
 */
#include "screens/main/recharge/RechargeRubyPage.h"

#include <vector>

#include "data/DictDataManager.h"
#include "data/RechargeTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "platform/ChannelTool.h"
#include "platform/NativeCaller.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"

namespace PELQ {

void RechargeRubyPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("rechargeItemTemplate", rechargeItemTemplate);
    fields.Link("grid", grid);
    fields.Link("vipPageBtn", vipPageBtn);
    fields.Link("closeBtn", closeBtn);
}

void RechargeRubyPage::DoLoad() {
    UIPage::DoLoad();
    rechargeItemTemplate->Owner().SetActive(false);
    ScreenPages::BindOpen(*vipPageBtn, "VipPage");
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void RechargeRubyPage::DoOpen() {
    UIPage::DoOpen();
    FreshList();
}

// Redraws the offers when a page that lay over this one, such as the VIP page, is removed.
void RechargeRubyPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshList();
}

void RechargeRubyPage::DoClose() {
    UIPage::DoClose();
    for (const auto& row : pool.items) {
        // Slots of the pool are checked for null before use.
        if (row) row->ClearUI();
    }
    pool.Hide();
}

void RechargeRubyPage::FreshList() {
    for (const auto& row : pool.items) {
        if (row) row->ClearUI();
    }
    const auto* rows = DictDataManager::Instance().dictRecharge->getList();
    // A null table list becomes an empty one, so the filling below needs no case of its own.
    const std::vector<const DictRechargeModel*> list = rows ? *rows : std::vector<const DictRechargeModel*>{};
    PooledList::Fill(pool, *grid, *rechargeItemTemplate, list,
                     [this](RechargeItemDetailComponent& row, const DictRechargeModel* model) {
                         PooledList::NameByPlace(pool, row);
                         // The row gets only the offer's id and passes an id back to Buy when the
                         // player chooses it.
                         row.FreshUI(model->id, [this](const std::string& id) { Buy(id); });
                     });
}

void RechargeRubyPage::Buy(const std::string& rechargeId) {
    auto request = std::make_shared<pb::CSGetPayItemData>();
    request->set_rechargeitemid(rechargeId);
    ScreenSync::Ask<pb::SCGetPayItemData>(
        *this, OpDefine::CSGetPayItemData, std::move(request), [](const pb::SCGetPayItemData& answer) {
            // The offer is looked up by the id in the answer, not the one asked for, so product
            // and order belong together.
            const auto row = DictDataManager::Instance().dictRecharge->GetModel(answer.rechargeitemid());
            // An offer unknown to the local table stops here, before the SDK is called.
            if (!row) return;
            PayInfo pay;
            pay.Set("rechargedId", answer.rechargeitemid());
            pay.Set("pingtai_id", row->pingtai_id);
            pay.Set("Product_Count", row->pingtai_num);
            // The order id is numeric in the message and is handed over as text.
            pay.Set("orderId", std::to_string(answer.orderid()));
            NativeCaller::sdkPay(std::move(pay), ChannelTool::GetChannelId());
        });
}

}  // namespace PELQ
