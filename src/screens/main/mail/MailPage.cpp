/*
 * Lists the player's mails in pooled rows and handles opening one and claiming all. FreshList
 * fills the rows from the model on opening, after a covering page goes and after a claim. A tap
 * travels from MailItem's onClick to OnClickItem, which finds the mail again by id and opens the
 * detail page, after a read request if the mail is in state 0. Changes go to the server as
 * requests; the model's records are not edited here.
 */
#include "screens/main/mail/MailPage.h"

#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMail.h"
#include "model/UpdateData.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

constexpr std::string_view kMailDetailPage = "MailDetailPage";

// A snapshot of shared pointers: the records stay alive and the list stays stable even if the
// player's mails change while it is used.
std::vector<std::shared_ptr<GrowMail>> OwnMails() {
    std::vector<std::shared_ptr<GrowMail>> list;
    for (const auto& [id, mail] : GrowFun::Ins().growFullPlayer().mails) list.push_back(mail);
    return list;
}

}  // namespace

// --- MailItem ------------------------------------------------------------------------------------------------------

void MailItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("title", title);
    fields.Link("detail", detail);
    fields.Link("btn", btn);
    fields.Link("btnText", btnText);
}

void MailItem::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) {
        // Called through a copy, because the callback may lead to Init on this same row, which
        // would replace onClick while it runs.
        const ClickCallBack click = onClick;
        if (click) click(*this);
    });
}

const char* MailItem::ButtonText(int state) {
    switch (state) {
        case 0: return "阅读";
        case 1: return "再次查看";
        case 2: return "百看不厌";
        default: return "异常";
    }
}

void MailItem::Init(const std::shared_ptr<GrowMail>& value, ClickCallBack click) {
    onClick = std::move(click);
    mailId = value->instMail.id();
    detail->SetText(value->instMail.detail());
    title->SetText(value->instMail.title());
    btnText->SetText(ButtonText(value->instMail.state()));
}

// --- MailPage ------------------------------------------------------------------------------------------------------

void MailPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("mailItem", mailItem);
    fields.Link("grid", grid);
    fields.Link("oneKeyGetBtn", oneKeyGetBtn);
    fields.Link("closeBtn", closeBtn);
}

void MailPage::DoLoad() {
    UIPage::DoLoad();
    // The linked item is only the pattern that FreshList hands to the pool, so it stays hidden
    // itself.
    mailItem->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    ScreenPages::OnTap(*oneKeyGetBtn, [this](engine::GameObject&) { OneKeyGet(); });
}

void MailPage::DoOpen() {
    UIPage::DoOpen();
    FreshList();
}

void MailPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshList();
}

void MailPage::FreshList() {
    PooledList::Fill(pool, *grid, *mailItem, OwnMails(), [this](MailItem& item, const std::shared_ptr<GrowMail>& mail) {
        PooledList::NameByPlace(pool, item);
        item.Init(mail, [this](MailItem& clicked) { OnClickItem(clicked); });
    });
}

void MailPage::OnClickItem(MailItem& item) {
    const auto mail = GrowFun::Ins().growFullPlayer().mails.ValueOr(item.mailId);
    if (!mail) return;
    const std::string options = "mailId=" + std::to_string(item.mailId);
    const engine::Ref<engine::GameObject> from = item.btn;
    if (mail->instMail.state() != 0) {
        ScreenPages::OpenFrom(*from, kMailDetailPage, options);
        return;
    }
    auto request = std::make_shared<pb::CSSyncInstData>();
    pb::PBInstMail& read = *request->add_updateinstmails();
    // A copy is changed, not the model's record, so a failed request does not leave the mail
    // marked as read here.
    read = mail->instMail;
    read.set_state(1);
    // Captures the button and the options by value and not the row, which may show another mail by
    // the time the answer comes.
    ScreenSync::Send(*this, std::move(request), CSMessageType::mail_read, [from, options](bool success) {
        if (success && from) ScreenPages::OpenFrom(*from, kMailDetailPage, options);
    });
}

// Claims the rewards and deletes the mails that carried them in a single request. With three mails
// of 2, 0 and 1 drops, all holds 3 drops, the first and third ids are listed for deletion, and the
// second mail stays.
void MailPage::OneKeyGet() {
    const std::vector<std::shared_ptr<GrowMail>> mails = OwnMails();
    std::vector<Drop> all;
    for (const auto& mail : mails) {
        const std::vector<Drop>& drops = mail->GetDrops();
        all.insert(all.end(), drops.begin(), drops.end());
    }
    if (all.empty()) {
        UIBoxManager::Instance().CreatePopMessage("暂无奖励");
        return;
    }
    UpdateData update;
    update.AddDrops(all);
    auto request = update.ToNetData();
    for (const auto& mail : mails) {
        if (!mail->GetDrops().empty()) request->add_deletemails(mail->instMail.id());
    }
    ScreenSync::Send(*this, std::move(request), CSMessageType::mail_delete, [this, all](bool success) {
        if (!success) return;
        UIBoxManager::Instance().CreatRewardPage(all);
        FreshList();
    });
}

}  // namespace PELQ
