/*
 * Lists the places an item can be got from and jumps to the one the player taps. On open and on
 * reopen the page reads its options, collects source ids, looks them up in the source table and
 * fills pooled rows from what it finds. A row keeps a pointer to its table entry and a copy of the
 * page's option string, and a tap passes both on to UILogicTool::DoAction. Closing the page hides
 * the pooled rows.
 */
#include "screens/heroes/sources/GetFromChannelPage.h"

#include <utility>
#include <vector>

#include "data/DictDataManager.h"
#include "data/SystemTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/RecruitmentSwitch.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/logic/UILogicTool.h"

namespace PELQ {

// --- GetFromItem ---------------------------------------------------------------------------------------------------

void GetFromItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("gotoBtn", gotoBtn);
    fields.Link("text", text);
}

void GetFromItem::OnCreated() {
    ScreenPages::OnTap(*gotoBtn, [this](engine::GameObject&) { OnGotoClick(); });
}

void GetFromItem::Init(std::string ops, const DictSystemGetItemFromModel& model) {
    // Only the address is kept, so the table entry must outlive the row's use of it; the option
    // string is the row's own.
    cModel = &model;
    sops = std::move(ops);
    text->SetText(model.desc);
}

void GetFromItem::OnGotoClick() {
    if (!cModel) return;
    // The first parameter alone decides whether the jump leads to recruitment; an empty list
    // counts as some other target.
    const bool recruits = !cModel->action_params.empty() && cModel->action_params.front() == kRecruitmentPage;
    if (recruits && !RecruitmentOpen()) {
        UIBoxManager::Instance().CreatePopMessage(kRecruitmentClosedText);
        return;
    }
    // Copied first: the jump may close this page and hand its row out again.
    const std::string actionType = cModel->action_type;
    const std::vector<std::string> actionParams = cModel->action_params;
    const std::string options = sops;
    UILogicTool::DoAction(std::string_view(actionType), actionParams, options);
}

// --- GetFromChannelPage --------------------------------------------------------------------------------------------

void GetFromChannelPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("copyItem", copyItem);
    fields.Link("btnClose", btnClose);
    fields.Link("grid", grid);
    fields.Operation("Close", [this] { Close(); });
}

void GetFromChannelPage::DoLoad() {
    UIPage::DoLoad();
    // This is the pattern that ShowSources copies rows from, so it must not show as a row itself.
    copyItem->Owner().SetActive(false);
}

void GetFromChannelPage::DoOpen() {
    UIPage::DoOpen();
    ShowSources();
}

void GetFromChannelPage::DoReopen() {
    UIPage::DoReopen();
    ShowSources();
}

void GetFromChannelPage::ShowSources() {
    classId = GetOptionValue("classId");
    propId = GetOptionValue("propId");
    objId = GetOptionValue("objId");
    std::vector<std::string> ids = CommonDataUtil::getItemFormModel(classId, propId, objId);
    // Added after the item's own sources, so it is listed last and is looked up even when the item
    // has none.
    ids.emplace_back(DictSystemGetItemFrom::kEveryItem);
    const auto& table = *DictDataManager::Instance().dictSystemGetItemFrom;
    std::vector<const DictSystemGetItemFromModel*> rows;
    for (const std::string& id : ids) {
        // An id without a table entry gives no row and leaves no gap.
        if (const auto row = table.GetModel(id)) rows.push_back(&*row);
    }
    const std::string options = OptionString();
    PooledList::Fill(pool, *grid, *copyItem, rows,
                     [&options](GetFromItem& item, const auto* row) { item.Init(options, *row); });
}

void GetFromChannelPage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

}  // namespace PELQ
