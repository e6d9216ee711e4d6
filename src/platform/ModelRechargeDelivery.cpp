/*
 * Runs one delivery at a time: Deliver gives the resender one handler that builds the message of
 * an attempt and one that shows the rewards after confirmation. Both share the same item data.
 */
#include "platform/ModelRechargeDelivery.h"

#include "model/GrowFun.h"
#include "model/GrowMsgMustSuccessCtrl.h"
#include "model/RechargeSuccessItem.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {

// Defined here because the unique_ptr member needs the complete GrowMsgMustSuccessCtrl, which the
// header only declares.
ModelRechargeDelivery::ModelRechargeDelivery() = default;
ModelRechargeDelivery::~ModelRechargeDelivery() = default;

std::int64_t ModelRechargeDelivery::HuiyuanVal() const {
    return GrowFun::Ins().HasSelf() ? GrowFun::Ins().GetLongPropValByPropEnum("huiyuan_val") : 0;
}

void ModelRechargeDelivery::Deliver(const std::string& rechargeItemId, std::function<void()> confirmed) {
    // The earlier delivery must end before its resender is replaced below.
    Stop();
    // Shared ownership keeps the item alive for the handlers after this call returns.
    const auto item = std::make_shared<RechargeSuccessItem>(rechargeItemId);
    // What is shown is what the first attempt grants: later attempts must not see a first purchase as a repeat.
    const auto shown = std::make_shared<std::vector<Drop>>(item->GetUpdateData().ToDropData());
    resender_ = std::make_unique<GrowMsgMustSuccessCtrl>();
    GrowMsgMustSuccessCtrl::SuccessHandler onConfirmed = [shown, confirmed] {
        UIBoxManager::Instance().ShowRewardPage(Vector3{}, *shown);
        if (confirmed) confirmed();
    };
    GrowMsgMustSuccessCtrl::BeforeHandler build = [item] { return item->OnPaySuccess(); };
    resender_->StartSend(UITools::Scene(), std::move(onConfirmed), std::move(build));
}

void ModelRechargeDelivery::Stop() {
    if (resender_) resender_->Stop();
}

}  // namespace PELQ
