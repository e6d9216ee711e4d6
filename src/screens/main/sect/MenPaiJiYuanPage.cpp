/*
 * Lists the sects whose ids the sect model holds as met by chance, or a line of text when there
 * are none, along with two of the player's values. FreshUI rebuilds the page on opening and on
 * return from a covering page. A tap on an item passes its sect id on to MenPaiPage as an option.
 */
#include "screens/main/sect/MenPaiJiYuanPage.h"

#include <utility>

#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/LanguageUtil.h"
#include "data/SectTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

// --- MenPaiItem -----------------------------------------------------------------------------------------------------

void MenPaiItem::Describe(engine::Fields& fields) {
    UIScroolRectItem::Describe(fields);
    fields.Link("manpaiName", manpaiName);
    fields.Link("menpaiDesc", menpaiDesc);
}

void MenPaiItem::Init(int menpaiId, std::function<void(MenPaiItem&)> callback) {
    onClick = std::move(callback);
    // Points into the table and is null for an unknown id; the item then shows empty texts and
    // ignores taps.
    modelData = DictDataManager::Instance().dictMenpaiMenpaiData->GetModel(menpaiId).Get();
    manpaiName->SetText(modelData ? modelData->name : std::string());
    menpaiDesc->SetText(modelData ? modelData->desc01 : std::string());
}

void MenPaiItem::OnClick() {
    // The test of modelData here is what lets the callback given in FreshUI read
    // `clicked.modelData->id` without one.
    if (!onClick || !modelData) return;
    // Called through a copy, so that onClick can be replaced by another Init during the call.
    const auto call = onClick;
    call(*this);
}

// --- MenPaiJiYuanPage -----------------------------------------------------------------------------------------------

void MenPaiJiYuanPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("menpaiItem", menpaiItem);
    fields.Link("sayJiyuan", sayJiyuan);
    fields.Link("menpaijiyuan", menpaijiyuan);
    fields.Link("currentmingshen", currentmingshen);
    fields.Link("closeBtn", closeBtn);
}

void MenPaiJiYuanPage::DoLoad() {
    UIPage::DoLoad();
    menpaiItem->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void MenPaiJiYuanPage::DoOpen() {
    UIPage::DoOpen();
    FreshUI();
}

void MenPaiJiYuanPage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

void MenPaiJiYuanPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshUI();
}

void MenPaiJiYuanPage::FreshUI() {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const std::vector<std::string> ids = player.growMenPai->menpaijiyuanIdList();
    // The line and the list exclude each other: it is switched off again as soon as one id is
    // there, and its text is fetched only when it shows.
    sayJiyuan->Owner().SetActive(ids.empty());
    if (ids.empty()) sayJiyuan->SetText(LanguageUtil::Get("menpai_jiyuan_desc"));
    PooledList::Fill(pool, *grid, *menpaiItem, ids, [this](MenPaiItem& item, const std::string& id) {
        item.Owner().SetName(std::to_string(pool.Count() - 1));
        // An id that is not a number becomes 0 and is looked up as such, instead of stopping the
        // whole list.
        item.Init(base::TryParse<std::int32_t>(id).value_or(0), [](MenPaiItem& clicked) {
            // For sect 3 the option reads "menpaiId=3"; MenPaiPage::OpenRefresh parses it to
            // choose the sect it shows.
            ScreenPages::OpenFrom(clicked.Owner(), "MenPaiPage", "menpaiId=" + std::to_string(clicked.modelData->id));
        });
    });
    menpaijiyuan->SetText("机缘：" + std::to_string(player.GetLongPropValByPropEnum("menpai_jiyuan_val")));
    currentmingshen->SetText("名声：" + std::to_string(player.GetLongPropValByPropEnum("mingsheng_val")));
}

}  // namespace PELQ
