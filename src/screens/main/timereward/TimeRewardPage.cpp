/*
 * Shows a fight count and a list of rewards, one grid row per line of text. ShowRewards stores its
 * own copy of the data, and Refresh builds everything on screen from that copy.
 */
#include "screens/main/timereward/TimeRewardPage.h"

#include "app/util/RichTextUtil.h"
#include "base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void TimeRewardItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("info", info);
}

void TimeRewardPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("battleInfoItem", battleInfoItem);
    fields.Link("closeBtn", closeBtn);
    fields.Link("costAllRubish", costAllRubish);
    fields.Link("count", count);
}

void TimeRewardPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    costAllRubish->SetActive(false);
    battleInfoItem->Owner().SetActive(false);
}

void TimeRewardPage::ShowRewards(const UpdateData& update, int battleCount) {
    // The copy lets Refresh run again later without the caller's update.
    copyUpdateData = update;
    battleNum = battleCount;
    Refresh();
}

void TimeRewardPage::Refresh() {
    count->SetText(RichTextUtil::AddColor("经历战斗次数：" + std::to_string(battleNum), "00FFFF"));
    std::string text;
    CommonDataUtil::GetDropsToSB(copyUpdateData.ToDropData(), text);
    // The rewards come as one text, so it is cut at the line breaks. Empty parts are dropped, so a
    // text of two lines that ends with a break gives two rows and no blank third.
    const std::vector<std::string> lines = base::Split(text, "\r\n", base::EmptyParts::Drop);
    PooledList::Fill(pool, *grid, *battleInfoItem, lines,
                     [](TimeRewardItem& item, const std::string& line) { item.info->SetText(line); });
}

}  // namespace PELQ
