/*
 * Builds a single-row strip of companion cells, passes their taps to the owner and keeps track of
 * the marked cell. DoOpen creates the cells and DoClose destroys them. Since DoOpen only appends
 * to gridItems, the two have to alternate.
 */
#include "screens/heroes/companions/GirlCollectionCtrl.h"

#include <string>

#include "app/util/VetraTools.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Grid.h"
#include "model/CopyUpdateData.h"
#include "resources/sound/SoundManager.h"

namespace PELQ {

void GirlCollectionCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("girlItemTemplate", girlItemTemplate);
}

void GirlCollectionCtrl::OnCreated() {
    girlItemTemplate->Owner().SetActive(false);
}

// Cells reach this callback through OnClickHeroItem at the time of the tap, so it may be set or
// replaced after the strip is built.
void GirlCollectionCtrl::Init(SelectGirlItem::CellCall onClick) {
    onClickHeroItem = std::move(onClick);
}

void GirlCollectionCtrl::DoOpen() {
    for (const DictHeroHeroModel* row : GetPlayerSortGirls()) {
        engine::GameObject& clone = grid->Owner().GetScene().Copy(girlItemTemplate->Owner(), &grid->Owner());
        VetraTools::SetCenterParent(clone, &grid->Owner());
        // Named by place, so that the tutorial and scripts can address the n-th companion.
        clone.SetName(std::to_string(gridItems.size()));
        // The template was switched off in OnCreated, so its copy has to be switched on.
        clone.SetActive(true);
        SelectGirlItem& cell = *clone.Get<SelectGirlItem>();
        cell.Init([this](SelectGirlItem& tapped) { OnClickHeroItem(tapped); }, row->id);
        gridItems.emplace_back(cell);
    }
    const engine::Vec2 cellSize = grid->CellSize();
    // Every cell counts with its spacing: 5 cells of width 100 with spacing 10 give 550, which
    // includes one spacing after the last.
    grid->Owner().SetWidth(static_cast<float>(gridItems.size()) * (cellSize.x + grid->Spacing().x));
    grid->Owner().SetAnchoredPosition({0, 0});
}

void GirlCollectionCtrl::OnClickHeroItem(SelectGirlItem& cell) {
    if (const auto call = onClickHeroItem) call(cell);
}

void GirlCollectionCtrl::FreshUI() {
    for (const engine::Ref<SelectGirlItem>& cell : gridItems) {
        if (cell) cell->FreshUI();
    }
}

void GirlCollectionCtrl::SelectHero(SelectGirlItem& cell) {
    // The cell chosen before may have been destroyed with its strip: then there is nothing to unmark.
    if (currentSelect) currentSelect->UnSelectItem();
    currentSelect = cell;
    cell.SelectItem();
}

void GirlCollectionCtrl::DoClose() {
    for (const engine::Ref<SelectGirlItem>& cell : gridItems) {
        if (!cell) continue;
        cell->ClearUI();
        cell->Owner().Destroy();
    }
    // Emptied so that the next opening names its cells from 0 again.
    gridItems.clear();
}

// Null if no live cell has this id. The strip keeps ownership, and DoClose destroys the cell
// behind the pointer.
SelectGirlItem* GirlCollectionCtrl::Find(std::string_view girlId) const {
    for (const engine::Ref<SelectGirlItem>& cell : gridItems) {
        if (cell && cell->girlId == girlId) return cell.Get();
    }
    return nullptr;
}

void GirlCollectionCtrl::PlayVoice(std::string_view path) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    // The voice before is cut only by one that plays.
    const auto voice = sound->PlaySourceClip(path);
    // girlSource is left unchanged here, so a later call can still stop the earlier voice.
    if (!voice) return;
    if (girlSource) sound->StopSourceClip(*girlSource);
    girlSource = voice;
}

}  // namespace PELQ
