#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class GrowMail;

/// One row of the mailbox: the mail's title and body, and a button whose text says how far the mail has been read.
class MailItem : public UIItemPool {
public:
    using ClickCallBack = std::function<void(MailItem& item)>;

    void Describe(engine::Fields& fields) override;
    void Init(const std::shared_ptr<GrowMail>& value, ClickCallBack click);
    /// "阅读", "再次查看", "百看不厌", or "异常" for a state that no mail should have.
    static const char* ButtonText(int state);

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::Text> btnText;
    ClickCallBack onClick;
    /// The mail shown, by id: a sync answer replaces the wrapper.
    std::int64_t mailId = 0;

protected:
    void OnCreated() override;
};

/// The player's mailbox in arrival order. Opening an unread mail first marks it read on the server; the one-key claim
/// takes every attached reward at once and deletes the mails that carried them.
class MailPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshList();
    void OnClickItem(MailItem& item);
    void OneKeyGet();

    engine::Ref<MailItem> mailItem;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> oneKeyGetBtn;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<MailItem> pool;
};

}  // namespace PELQ
