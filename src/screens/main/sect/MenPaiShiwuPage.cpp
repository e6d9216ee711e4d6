/*
 * Lets the player pick a sect chore from a pooled list and keeps a running log of what the chores
 * bring. A confirmed choice goes to the server, and its reply shows the gains, refills the list
 * and writes to the log. Meanwhile the page tick reads the shared GrowDataTickUtil for the
 * progress bar and for yield lines. The log text is static, so it outlives the page, and opening
 * replays it into the cleared window.
 */
#include "screens/main/sect/MenPaiShiwuPage.h"

#include <memory>
#include <utility>

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/SectTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowDataTickUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/UpdateData.h"
#include "model/requests/NetMenpaiUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

// --- MenPaiShiwuItem ------------------------------------------------------------------------------------------------

void MenPaiShiwuItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("shiwuDesc", shiwuDesc);
    fields.Link("shiwuSpeed", shiwuSpeed);
    fields.Link("boxArea", boxArea);
}

// Runs again for a reused row, so it sets all the row's state anew. An id without a table row
// shows the id itself as its name and an empty speed.
void MenPaiShiwuItem::Init(const std::string& id, std::function<void(const std::string&)> callback) {
    shiwuId = id;
    onClick = std::move(callback);
    const auto row = DictDataManager::Instance().dictMenpaiMenpaiShiwu->GetModel(id);
    shiwuDesc->SetText(row ? row->name : id);
    shiwuSpeed->SetText(row ? row->descSpeed : std::string());
    boxArea->SetActive(GrowFun::Ins().growFullPlayer().growMenPai->menpai_shiwu_id() != id);
    ScreenPages::OnTap(*boxArea, [this](engine::GameObject&) {
        if (!onClick) return;
        // The call may lead to a refill of the list, where Init assigns onClick again; the copy
        // keeps the running function alive.
        const auto call = onClick;
        call(shiwuId);
    });
}

// --- MenPaiShiwuPage ------------------------------------------------------------------------------------------------

void MenPaiShiwuPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("shiwuItem", shiwuItem);
    fields.Link("xiuweiSlider", xiuweiSlider);
    fields.Link("shiwuLog", shiwuLog);
    fields.Link("closeBtn", closeBtn);
}

void MenPaiShiwuPage::DoLoad() {
    UIPage::DoLoad();
    // This is the sample row that FreshList hands to PooledList::Fill, so it must not show as a
    // chore itself.
    shiwuItem->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void MenPaiShiwuPage::AppendLog(const std::string& text) {
    if (!cacheLog) cacheLog.emplace();
    *cacheLog += text;
    CommonDataUtil::PushMenPaiShiwuLog(text);
}

void MenPaiShiwuPage::DoOpen() {
    UIPage::DoOpen();
    if (!cacheLog) cacheLog = "你来到宗门事物堂，是否要为宗门做出贡献？\n";
    // The window kept the lines of the last opening, and heard the chores while the page was closed.
    shiwuLog->Clear();
    // Posts straight to the window: AppendLog would add the whole log to itself.
    CommonDataUtil::PushMenPaiShiwuLog(*cacheLog);
    FreshList();
}

void MenPaiShiwuPage::FreshList() {
    const auto* rows = DictDataManager::Instance().dictMenpaiMenpaiShiwu->getList();
    // Without a table the rows already shown stay as they are.
    if (!rows) return;
    PooledList::Fill(pool, *grid, *shiwuItem, *rows, [this](MenPaiShiwuItem& item, const auto* row) {
        item.Owner().SetName(std::to_string(pool.Count() - 1));
        item.Init(row->id, [this](const std::string& id) { Choose(id); });
    });
}

void MenPaiShiwuPage::Choose(const std::string& id) {
    const auto row = DictDataManager::Instance().dictMenpaiMenpaiShiwu->GetModel(id);
    if (!row) return;
    // The reply handler needs the object that FreshShiwuId returns, yet has to be built before
    // that call. The shared holder solves this: both sides own it, the assignment fills it, and
    // the handler reads it when the reply comes.
    ScreenSync::Confirm(*this, "是否前往" + row->name, [this, id] {
        // The settlement shows only once the server has paid it.
        auto settlement = std::make_shared<UpdateData>();
        *settlement = NetMenpaiUtil::FreshShiwuId(
            id, engine::Tied(*this, [this, settlement](const std::string& newId) {
                if (const std::string gains = settlement->ToDropSB(); !gains.empty()) {
                    UIBoxManager::Instance().CreateMulityPopMessage(gains);
                    AppendLog(gains);
                }
                // Init compares the rows with the running chore again, so the button returns to
                // the old chore and goes from the new one.
                FreshList();
                // The log line follows the id the server answered with, not the one tapped; an id
                // without a row adds just a line break.
                const auto chore = DictDataManager::Instance().dictMenpaiMenpaiShiwu->GetModel(newId);
                const std::string word = chore ? chore->word : std::string();
                AppendLog(word + "\n");
                base::LogError("开始干事情:" + word);
            }));
    });
}

void MenPaiShiwuPage::OnCurrentPageTick(float deltaTime) {
    UIPage::OnCurrentPageTick(deltaTime);
    GrowDataTickUtil& ticker = GrowFun::Ins().growDataTickUtil;
    if (ticker.menpaishiwu_tickCheck && ticker.menpai) xiuweiSlider->SetValueWithoutNotify(ticker.menpai->percent());
    if (ticker.updateServerMenpaishiwuDataDirty) {
        // Clearing the flag here gives one log line per update instead of one per tick.
        ticker.updateServerMenpaishiwuDataDirty = false;
        AppendLog("流年似水，经过一段时间的努力," + ticker.menpaishiwu_autoGetDesc +
                  std::to_string(ticker.updateServerMenpaishiwuDateVal) + "\n");
    }
}

}  // namespace PELQ
