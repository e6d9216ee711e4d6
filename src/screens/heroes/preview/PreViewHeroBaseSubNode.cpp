/*
 * Fills the preview's base block with the hero's picture, quality, name, sect, type and the
 * progress towards summoning it. ShowHero looks the row up once and hands it to the helpers for
 * fragments and sect. The owned fragment count comes from the player's data, while the hero's own
 * details come from the tables.
 */
#include "screens/heroes/preview/PreViewHeroBaseSubNode.h"

#include "app/util/RichTextUtil.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/SectTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"

namespace PELQ {

void PreViewHeroBaseSubNode::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("qulityInfo", qulityInfo);
    fields.Link("levAndNameInfo", levAndNameInfo);
    fields.Link("suipianNum", suipianNum);
    fields.Link("startNeed", startNeed);
    fields.Link("menpai", menpai);
    fields.Link("menpaiText", menpaiText);
    fields.Link("heroTypeText", heroTypeText);
    fields.Link("pic", pic);
}

void PreViewHeroBaseSubNode::ShowHero(std::string_view id) {
    heroId = id;
    const DictDataManager& dict = DictDataManager::Instance();
    const auto row = dict.dictHeroHero->GetModel(heroId);
    // An unknown id returns before any widget is touched, so the block keeps the previous hero's
    // content.
    if (!row) return;
    pic->SetTexture(TextureManager::Instance().GetMainTex("HeroPic/" + row->resoure_name));
    // The quality is both the number shown and the colour key: 12 reads "12资质" in the colour for
    // 12.
    qulityInfo->SetText(RichTextUtil::AddColor(std::to_string(row->qulity) + "资质", row->qulity));
    // The level is a fixed "0级 " for every hero, owned or not, and is coloured apart from the
    // name.
    levAndNameInfo->SetText(RichTextUtil::AddColor("0级 ", ColorUtil::Color_Blue) +
                            RichTextUtil::AddColor(row->name, row->qulity));
    ShowFragments(*row);
    ShowMenPaiInfo(*row);
    const auto heroType = dict.dictHeroHeroType->GetModel(row->hero_type);
    // A missing type row empties the text, so the previous hero's type does not remain.
    heroTypeText->SetText(heroType ? heroType->name : std::string());
}

void PreViewHeroBaseSubNode::ShowFragments(const DictHeroHeroModel& row) {
    const std::int64_t owned = GrowFun::Ins().GetGrowNum("good", "", row.star_up_good_id);
    startNeed->SetText(std::to_string(owned) + "/" + std::to_string(row.summon_cost_good_num));
    // With 30 of 80 fragments the text reads "30/80" and the bar gets 0.375. Both numbers become
    // floats first, as integer division would give 0 until the cost is reached. A cost of 0 gives
    // an empty bar instead of a division by zero.
    const float share =
        row.summon_cost_good_num > 0 ? static_cast<float>(owned) / static_cast<float>(row.summon_cost_good_num) : 0.0F;
    suipianNum->SetValueWithoutNotify(share);
}

void PreViewHeroBaseSubNode::ShowMenPaiInfo(const DictHeroHeroModel& row) {
    const DictMenpaiMenpaiDataModel* sect = GrowMenPai::HeroSect(row.menpai);
    // Both widgets are switched before the early return, so a hero without a sect hides them and
    // the next hero with one brings them back.
    menpai->Owner().SetActive(static_cast<bool>(sect));
    menpaiText->Owner().SetActive(static_cast<bool>(sect));
    if (!sect) return;
    menpaiText->SetText(sect->name);
    menpai->SetSprite(SpritePackerManager::Instance().GetSprite("MenPaiUI", sect->icon));
}

}  // namespace PELQ
