/*
 * Lists the cave's activities page by page and starts a retreat from a tapped row. The option
 * openType picks the list: SortedModels orders its rows, BuildList keeps them with the last page
 * index, and ShowListPage fills the pooled rows of one page, so BuildList has to run before it. A
 * row decides in Init what its button offers and passes a tap back to OnClickItem, which looks for
 * a refusal, then confirms the end of a running retreat, then starts the new one.
 */
#include "screens/main/cave/DongFuCanWuPage.h"

#include <algorithm>
#include <utility>

#include "data/CaveTables.h"
#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowDongfu.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5F, 0.5F, 0.5F, 1};

bool Learnt(const std::string& id) {
    const auto& ids = GrowFun::Ins().growFullPlayer().canwuIds();
    return std::ranges::find(ids, id) != ids.end();
}

// One piece is enough here. This only feeds the sort; Init decides from canwu_custom_tasks whether
// a row can be studied, so a row may sort among the owned ones and still read as short of
// materials.
bool HasNeededGood(const DictPlayerDongfuCanwuModel& row) {
    return GrowFun::Ins().growFullPlayer().GetGrowNum("good", "", row.canwu_need_goodId) > 0;
}

// Text and colour are set together because pooled rows are filled again on a page turn, and a row
// would otherwise keep the colour of the activity it showed before.
void SetText(const engine::Ref<engine::Text>& text, std::string value, engine::Color color) {
    text->SetText(std::move(value));
    text->SetColor(color);
}

}  // namespace

// --- DongFuCanWuItem ------------------------------------------------------------------------------------------------

void DongFuCanWuItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("itemDetailComponent", itemDetailComponent);
    fields.Link("canwuBtn", canwuBtn);
    fields.Link("canwuBtnText", canwuBtnText);
    fields.Link("canwuState", canwuState);
    fields.Link("goodName", goodName);
    fields.Link("produceDetail", produceDetail);
}

// An unlearnt row of the "canwu" list keeps its button even when materials are missing, and a tap
// then goes through the refusal test of OnClickItem. In a kind's list an unlearnt row has a button
// only when its conditions are met, and that button studies the activity instead of running it.
void DongFuCanWuItem::Init(const DictPlayerDongfuCanwuModel& row, const std::string& openType, bool learnt,
                           OnClick callback) {
    model = &row;
    onClick = std::move(callback);
    forceCanwu = false;
    const auto good = DictDataManager::Instance().dictGood->GetModel(row.canwu_need_goodId);
    if (good) itemDetailComponent->SetOut(*good);
    const engine::Color textColor = learnt ? kWhite : kGrey;
    SetText(goodName, good ? good->good_name : std::string(), textColor);
    SetText(produceDetail, openType == "canwu" ? row.canwu_detail : row.produce_detail, textColor);

    const bool conditions = !learnt && CommonDataUtil::CheckTaskCondition(row.canwu_custom_tasks);
    bool button = true;
    if (openType == "canwu") {
        if (learnt) {
            button = false;
            SetText(canwuState, "已参悟", kWhite);
        } else {
            SetText(canwuBtnText, "参悟", conditions ? kGreen : kWhite);
            SetText(canwuState, conditions ? "可参悟" : "材料不足", conditions ? kGreen : kRed);
        }
    } else if (learnt) {
        SetText(canwuBtnText, LanguageUtil::Get(openType), kGreen);
        SetText(canwuState, "", kWhite);
    } else if (conditions) {
        // Tells OnClickItem to start a comprehension although the list is of another kind: in the
        // "dazuo" list this row asks for "canwu", not "dazuo".
        forceCanwu = true;
        SetText(canwuBtnText, "参悟", kGreen);
        SetText(canwuState, "可前往领悟", kGreen);
    } else {
        button = false;
        SetText(canwuState, "未参悟", kRed);
    }
    canwuBtn->SetActive(button);
    ScreenPages::OnTap(*canwuBtn, [this](engine::GameObject&) {
        if (!model || !onClick) return;
        // The call can lead to this row being filled again, which replaces onClick; running a copy
        // keeps the callable alive until it returns.
        const OnClick call = onClick;
        call(model->id, forceCanwu);
    });
}

// --- DongFuCanWuPage ------------------------------------------------------------------------------------------------

void DongFuCanWuPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("btnClose", btnClose);
    fields.Link("copyItem", copyItem);
    fields.Link("grid", grid);
    fields.Link("leftBtn", leftBtn);
    fields.Link("rightBtn", rightBtn);
    fields.Link("currentPageIndexText", currentPageIndexText);
}

void DongFuCanWuPage::DoLoad() {
    UIPage::DoLoad();
    copyItem->Owner().SetActive(false);
    ScreenPages::OnTap(*btnClose, [this](engine::GameObject&) { Close(); });
    ScreenPages::OnTap(*leftBtn, [this](engine::GameObject&) {
        if (currentPageIndex > 0) ShowListPage(currentPageIndex - 1);
    });
    ScreenPages::OnTap(*rightBtn, [this](engine::GameObject&) {
        if (currentPageIndex < maxPageIndex) ShowListPage(currentPageIndex + 1);
    });
}

void DongFuCanWuPage::DoOpen() {
    UIPage::DoOpen();
    openType = GetOptionValue("openType");
    BuildList();
    ShowListPage(0);
}

void DongFuCanWuPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // What is learnt or owned may have changed under the covering page, so the order is worked out
    // again. The page index stays the same unless the new list is too short for it.
    BuildList();
    ShowListPage(std::min(currentPageIndex, maxPageIndex));
}

std::vector<const DictPlayerDongfuCanwuModel*> DongFuCanWuPage::SortedModels(const std::string& openType) {
    const DictPlayerDongfuCanwu& table = *DictDataManager::Instance().dictPlayerDongfuCanwu;
    std::vector<const DictPlayerDongfuCanwuModel*> rows;
    if (openType == "canwu") {
        if (const auto* all = table.getList()) rows.assign(all->begin(), all->end());
    } else {
        const auto kind = table.getListByCanwuType(openType);
        rows.assign(kind.begin(), kind.end());
    }
    // Learnt flags and owned books are read once, as they stand when the list is built.
    struct Entry {
        const DictPlayerDongfuCanwuModel* row;
        bool learnt;
        bool hasGood;
    };
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (const auto* row : rows) entries.push_back({row, Learnt(row->id), HasNeededGood(*row)});
    if (openType == "canwu") {
        // Unlearnt rows come first, those with their book owned ahead, then by rising order;
        // learnt rows follow by falling order. Unlearnt 1 without its book, unlearnt 3 with it,
        // and learnt 2 and 5 come out as 3, 1, 5, 2.
        std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
            if (a.learnt != b.learnt) return !a.learnt;
            if (a.learnt) return a.row->order > b.row->order;
            if (a.hasGood != b.hasGood) return a.hasGood;
            return a.row->order < b.row->order;
        });
    } else {
        // Learnt rows lead here, with the highest id on top. Ids are strings and compare character
        // by character, so "9" counts as higher than "10".
        std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
            if (a.learnt != b.learnt) return a.learnt;
            if (a.learnt) return a.row->id > b.row->id;
            if (a.hasGood != b.hasGood) return a.hasGood;
            return a.row->id < b.row->id;
        });
    }
    rows.clear();
    for (const Entry& entry : entries) rows.push_back(entry.row);
    return rows;
}

void DongFuCanWuPage::BuildList() {
    models = SortedModels(openType);
    // Index of the last page, counted from 0: 5 rows give 4 / 5 = 0, 6 rows give 1. An empty list
    // gives -1 / 5, which truncates to 0, so page 0 exists even with nothing on it.
    maxPageIndex = (static_cast<int>(models.size()) - 1) / everyCountByPage;
}

void DongFuCanWuPage::ShowListPage(int index) {
    currentPageIndex = index;
    // With 7 rows, page 1 starts at 5 and ends at min(7, 10) = 7, so it shows two.
    const int first = currentPageIndex * everyCountByPage;
    const int last = std::min(static_cast<int>(models.size()), first + everyCountByPage);
    std::vector<const DictPlayerDongfuCanwuModel*> shown;
    for (int i = first; i < last; ++i) shown.push_back(models[static_cast<std::size_t>(i)]);
    PooledList::Fill(pool, *grid, *copyItem, shown, [this](DongFuCanWuItem& item, const auto* row) {
        item.Owner().SetName(std::to_string(pool.Count() - 1));
        item.Init(*row, openType, Learnt(row->id),
                  [this](const std::string& id, bool forceCanwu) { OnClickItem(id, forceCanwu); });
    });
    currentPageIndexText->SetText("第" + std::to_string(currentPageIndex + 1) + "页");
}

void DongFuCanWuPage::OnClickItem(const std::string& id, bool forceCanwu) {
    const std::string kind = forceCanwu ? std::string("canwu") : openType;
    // A start that would be refused says why in the cave log, and the running retreat is left alone.
    if (const auto refusal = GrowDongFuTip::StartRefusal(kind, id)) {
        CommonDataUtil::PushDongFuLog(*refusal);
        return;
    }
    const GrowDongfu& cave = *GrowFun::Ins().growFullPlayer().growDongfu;
    if (!cave.Running()) {
        Start(kind, id);
        return;
    }
    const std::string question = "当前正在闭关" + LanguageUtil::Get(cave.canwuType) + "《" +
                                 (cave.model ? cave.model->name : cave.canwuId) + "》,是否中断?";
    // Kind and id are captured by value because the answer can arrive after this call has
    // returned. The new start is issued from the callback of EndBiguanOld, not beside it, so the
    // old retreat is dealt with first.
    ScreenSync::Confirm(*this, question, [this, kind, id] {
        GrowFun::Ins().dongfuTip.EndBiguanOld(engine::Tied(*this, [this, kind, id] {
            // Ending a finished comprehension of this very row has just taught it: there is nothing to start.
            if (kind == "canwu" && Learnt(id)) {
                Close();
                return;
            }
            Start(kind, id);
        }));
    });
}

void DongFuCanWuPage::Start(const std::string& kind, const std::string& id) {
    // The page closes from the callback, so it stays open until the start has reported back.
    GrowFun::Ins().dongfuTip.StartBiguanNew(kind, id, engine::Tied(*this, [this] { Close(); }));
}

}  // namespace PELQ
