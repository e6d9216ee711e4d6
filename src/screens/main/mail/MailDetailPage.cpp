/*
 * Shows one mail and sends its claim or deletion to the server. DoOpen takes the mail id from the
 * page options and keeps the mail's rewards in drops, which FreshButtons, GetReward and the reward
 * box all read. The model's record is not edited here: both actions send a request and act on the
 * answer.
 */
#include "screens/main/mail/MailDetailPage.h"

#include "base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMail.h"
#include "model/UpdateData.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

void MailDetailPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("title", title);
    fields.Link("detail", detail);
    fields.Link("lingquBtn", lingquBtn);
    fields.Link("deleteBtn", deleteBtn);
    fields.Link("closeBtn", closeBtn);
    fields.Link("rewardSubComponent", rewardSubComponent);
}

void MailDetailPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*lingquBtn, [this](engine::GameObject&) { GetReward(); });
    ScreenPages::OnTap(*deleteBtn, [this](engine::GameObject&) { DeleteMail(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

std::shared_ptr<GrowMail> MailDetailPage::Mail() const {
    return GrowFun::Ins().growFullPlayer().mails.ValueOr(mailId);
}

void MailDetailPage::DoOpen() {
    UIPage::DoOpen();
    mailId = base::TryParse<std::int64_t>(GetOptionValue("mailId")).value_or(0);
    // Emptied before the lookup, so that a missing mail does not show the rewards of the last
    // opening.
    drops.clear();
    rewardSubComponent->ClearRewards();
    const auto mail = Mail();
    if (!mail) {
        title->SetText("");
        detail->SetText("");
        FreshButtons();
        return;
    }
    title->SetText(mail->instMail.title());
    detail->SetText(mail->instMail.detail());
    // Has to be set before FreshButtons, which reads it.
    drops = mail->GetDrops();
    FreshButtons();
    rewardSubComponent->ShowRewards(drops);
}

void MailDetailPage::DoClose() {
    UIPage::DoClose();
    rewardSubComponent->ClearRewards();
}

void MailDetailPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshButtons();
}

// Picks the buttons from state and drops: a mail with rewards can only be claimed in state 0 or 1
// and only deleted in state 2, and one without rewards can only be deleted. A missing mail hides
// both buttons.
void MailDetailPage::FreshButtons() {
    const auto mail = Mail();
    const int state = mail ? mail->instMail.state() : -1;
    lingquBtn->SetActive(mail && !drops.empty() && (state == 0 || state == 1));
    deleteBtn->SetActive(mail && (state == 2 || drops.empty()));
}

// Sends the rewards and a copy of the mail set to state 2 in one request, so that the server gets
// both together. On success the reward box opens at the claim button. The buttons are not
// refreshed here but in DoOnCoverPageRemove.
void MailDetailPage::GetReward() {
    const auto mail = Mail();
    if (!mail) return;
    UpdateData update;
    update.AddDrops(drops);
    auto request = update.ToNetData();
    pb::PBInstMail& claimed = *request->add_updateinstmails();
    claimed = mail->instMail;
    claimed.set_state(2);
    const engine::Ref<engine::GameObject> from = lingquBtn;
    ScreenSync::Send(*this, std::move(request), CSMessageType::mail_lingqu, [this, from](bool success) {
        if (!success) return;
        const engine::Vec2 at = from ? from->WorldPosition() : engine::Vec2{};
        UIBoxManager::Instance().CreatRewardPage(drops, Vector3{at.x, at.y, 0});
    });
}

void MailDetailPage::DeleteMail() {
    auto request = std::make_shared<pb::CSSyncInstData>();
    request->add_deletemails(mailId);
    ScreenSync::Send(*this, std::move(request), CSMessageType::mail_delete, [this](bool success) {
        if (success) Close();
    });
}

}  // namespace PELQ
