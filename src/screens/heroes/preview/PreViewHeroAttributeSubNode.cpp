/*
 * Shows a hero's story in the preview, either under its attributes or alone. Both blocks take the
 * text from PreviewStory, so it looks the same in each.
 */
#include "screens/heroes/preview/PreViewHeroAttributeSubNode.h"

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "screens/heroes/attributes/HeroAttributeCtrl.h"

namespace PELQ {

std::string PreviewStory(std::string_view heroId) {
    const auto row = DictDataManager::Instance().dictHeroHero->GetModel(heroId);
    // An unknown hero gives a fully empty string, without the two spaces.
    return row ? "\u3000\u3000" + row->hero_story : std::string();
}

void PreViewHeroAttributeSubNode::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("attributeCtrl", attributeCtrl);
    fields.Link("heroStroy", heroStroy);
}

void PreViewHeroAttributeSubNode::ShowHero(std::string_view id) {
    heroId = id;
    heroStroy->SetText(PreviewStory(heroId));
    // The player's own id goes along because the values shown depend on whether that player owns
    // the hero.
    attributeCtrl->ShowHero(GrowFun::Ins().selfPid(), heroId);
}

void PreViewHeroAttributeSubNode::DoClose() {
    // Only the attributes are cleared; the story and heroId stay until the next ShowHero.
    attributeCtrl->ClearUI();
}

void PreViewHeroStorySubNode::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("heroStroy", heroStroy);
}

void PreViewHeroStorySubNode::ShowHero(std::string_view id) {
    heroId = id;
    heroStroy->SetText(PreviewStory(heroId));
}

}  // namespace PELQ
