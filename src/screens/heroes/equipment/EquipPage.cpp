/*
 * Lists the unworn pieces that fit one slot of one hero and shows them a page at a time. Opening
 * reads the options, BuildList filters the player's pieces into growEquips and works out
 * maxPageIndex, and FreshPage fills pooled rows for currentPageIndex. BuildList has to run before
 * FreshPage, which trusts both the uid list and the page limit. The arrow taps change only the
 * index and draw again from the same list.
 */
#include "screens/heroes/equipment/EquipPage.h"

#include <algorithm>

#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"

namespace PELQ {

void EquipPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("detailItemPrefab", detailItemPrefab);
    fields.Link("grid", grid);
    fields.Link("scrollRect", scrollRect);
    fields.Link("closeBtn", closeBtn);
    fields.Link("leftCon", leftCon);
    fields.Link("leftBtn", leftBtn);
    fields.Link("rightCon", rightCon);
    fields.Link("rightBtn", rightBtn);
}

void EquipPage::DoLoad() {
    UIPage::DoLoad();
    detailItemPrefab->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    ScreenPages::OnTap(*leftBtn, [this](engine::GameObject&) {
        if (currentPageIndex <= 0) return;
        --currentPageIndex;
        FreshPage();
    });
    ScreenPages::OnTap(*rightBtn, [this](engine::GameObject&) {
        if (currentPageIndex >= maxPageIndex) return;
        ++currentPageIndex;
        FreshPage();
    });
}

void EquipPage::DoOpen() {
    UIPage::DoOpen();
    ReadOptions();
    BuildList();
    currentPageIndex = 0;
    FreshPage();
}

void EquipPage::DoReopen() {
    UIPage::DoReopen();
    DoOpen();
}

void EquipPage::DoClose() {
    UIPage::DoClose();
    ClearItems();
}

void EquipPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // A piece may have been spent or changed on the page that lay over this one.
    BuildList();
    // The rebuilt list may be shorter, so the index is pulled back into range: on page 2 with 41
    // pieces, losing one leaves 40, maxPageIndex becomes 1 and page 1 is shown.
    currentPageIndex = std::clamp(currentPageIndex, 0, maxPageIndex);
    FreshPage();
}

void EquipPage::ReadOptions() {
    heroId = GetOptionValue("heroId");
    equipPos = GetIntOptionValue("equipPos");
    magic = GetBoolOptionValue("magic", false);
}

const DictHeroHeroModel* EquipPage::heroModel() const {
    return DictDataManager::Instance().dictHeroHero->GetModel(heroId).Get();
}

// Goes through the table row first, so an id the tables lack gives null without asking the player
// model.
std::shared_ptr<GrowHero> EquipPage::growHero() const {
    const DictHeroHeroModel* row = heroModel();
    if (!row) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowHero(row->id);
}

std::string EquipPage::SlotType() const {
    // Magic slots follow the seven ordinary ones in the name list: equipPos 1 is type 1, or type 8
    // when magic is set.
    const int type = equipPos + (magic ? 7 : 0);
    const auto& names = DictEquipEquipTypeEnumString::vlas;
    // The last name in the list is never returned; an index that reaches it or lies outside the
    // list gives an empty name.
    if (type < 0 || type >= static_cast<int>(names.size()) - 1) return "";
    return std::string(names[static_cast<std::size_t>(type)]);
}

void EquipPage::BuildList() {
    growEquips.clear();
    const DictHeroHeroModel* hero = heroModel();
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    if (const auto pieces = self.classTypeEquips.Find(SlotType())) {
        for (const auto& piece : *pieces) {
            // A herouid above 0 marks a piece that a hero already wears, so it is not offered.
            if (!piece || piece->instEquip.herouid() > 0) continue;
            const DictEquipEquipModel* row = piece->modelData();
            if (!row) continue;
            // Only weapons are also matched by sub-type against the hero's weapon_type list; with
            // no hero row no weapon passes, while other pieces still do.
            if (row->equip_type == "weapon") {
                if (!hero || std::ranges::find(hero->weapon_type, row->equip_sub_type) == hero->weapon_type.end()) {
                    continue;
                }
            }
            growEquips.push_back(piece->instEquip.id());
        }
    }
    maxPageIndex = MaxPageIndex(static_cast<int>(growEquips.size()));
}

void EquipPage::FreshPage() {
    ClearItems();
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    const int count = static_cast<int>(growEquips.size());
    // With 45 pieces, page 2 covers indices 40 to 44. The page limit is computed from
    // kEveryCountByPage, so everyCountByPage must keep that same value or the arrows and the rows
    // disagree.
    for (int i = everyCountByPage * currentPageIndex; i < std::min(count, everyCountByPage * (currentPageIndex + 1));
         ++i) {
        const auto piece = self.GetGrowEquipByUid(growEquips[static_cast<std::size_t>(i)]);
        // A uid that no longer resolves is skipped, and the page is simply one row shorter.
        if (!piece) continue;
        EquipIntelationItem& entry = PooledList::NextRow(pool, grid->Owner(), *detailItemPrefab);
        entry.SetEquipPage(this);
        entry.ShowEquip(*piece);
    }
    PooledList::SizeGrid(*grid, pool.Count());
    grid->Owner().SetAnchoredPosition({0, 0});
    scrollRect->StopMovement();
    leftCon->SetActive(currentPageIndex != 0);
    rightCon->SetActive(currentPageIndex != maxPageIndex);
}

void EquipPage::ClearItems() {
    for (const engine::Ref<EquipIntelationItem>& entry : pool.items) {
        if (entry) entry->ClearData();
    }
    pool.Hide();
}

}  // namespace PELQ
