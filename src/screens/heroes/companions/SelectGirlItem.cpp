/*
 * Draws one cell of the companion strip and reports taps on it. The cell keeps just her id and
 * looks up the table row, the player's record and the shard stack when they are needed, so FreshUI
 * can be called again after any change of the model. Init must run first, as it sets the id that
 * all these lookups use.
 */
#include "screens/heroes/companions/SelectGirlItem.h"

#include <string>

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/pool/ListItems.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

void SelectGirlItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("commonComponent", commonComponent);
    fields.Link("suipianNum", suipianNum);
    fields.Link("starComponent", starComponent);
    fields.Link("redTipBtn", redTipBtn);
}

const DictHeroHeroModel* SelectGirlItem::girlModel() const {
    return DictDataManager::Instance().dictHeroHero->GetModel(girlId).Get();
}

std::shared_ptr<GrowHero> SelectGirlItem::gg() const {
    return GrowFun::Ins().growFullPlayer().GetGrowHero(girlId);
}

// Gives 0 both when the table lacks her and when the player has no stack of her shards, so callers
// can compare the result with the cost directly.
int SelectGirlItem::ShardCount() const {
    const DictHeroHeroModel* row = girlModel();
    if (!row) return 0;
    const auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(row->star_up_good_id);
    return stack ? stack->instGood.goodnum() : 0;
}

void SelectGirlItem::Init(CellCall click, const std::string& id) {
    onClick = std::move(click);
    girlId = id;
    // The picture depends on the table row alone and is set once here; FreshUI changes only its
    // tint.
    if (const DictHeroHeroModel* row = girlModel()) commonComponent->SetGirlPic(*row);
    FreshUI();
}

void SelectGirlItem::FreshUI() {
    const DictHeroHeroModel* row = girlModel();
    if (!row) return;
    engine::Graphic* picture = commonComponent->texture.Get();
    // Each branch also clears what the other one draws, since a summon turns the same cell from
    // gathered shards to stars: the shard text is emptied and the red dot goes off.
    if (const auto girl = gg()) {
        starComponent->FreshStars(girl->instHero.starlev());
        suipianNum->SetText("");
        redTipBtn->redTip->SetActive(false);
        if (picture) picture->SetColor(PictureTint(true));
        return;
    }
    // With 12 shards held and a cost of 30 this reads "12/30"; a count above the cost is shown as
    // it is.
    suipianNum->SetText(std::to_string(ShardCount()) + "/" + std::to_string(row->summon_cost_good_num));
    starComponent->ClearStars();
    redTipBtn->redTip->SetActive(GrowHero::CanSummon(girlId));
    if (picture) picture->SetColor(PictureTint(false));
}

void SelectGirlItem::ClearUI() {
    starComponent->ClearStars();
}

void SelectGirlItem::SetMark(bool shown) {
    // A cell without a child of that name simply has no mark.
    if (const auto mark = Owner().Find(kSelectMark)) mark->SetActive(shown);
}

void SelectGirlItem::SelectItem() {
    SetMark(true);
}

void SelectGirlItem::UnSelectItem() {
    SetMark(false);
}

void SelectGirlItem::OnPointerClick(engine::PointerEvent& /*event*/) {
    // Calls a copy, so the function stays whole even if the call leads to onClick being replaced.
    // The cell passes itself, and the page makes it the chosen one.
    if (const CellCall call = onClick) call(*this);
}

}  // namespace PELQ
