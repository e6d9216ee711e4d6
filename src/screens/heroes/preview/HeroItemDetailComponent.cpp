/*
 * Fills the hero panel from the hero's table row and offers a preview button for one class of
 * hero. FreshUI can only turn the button on and ClearUI turns it off, so a clear must come between
 * two heroes.
 */
#include "screens/heroes/preview/HeroItemDetailComponent.h"

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

namespace {

constexpr int kFightingHero = 2;

}  // namespace

void HeroItemDetailComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("heroName", heroName);
    // A layout may lack the story text or the preview button, hence the checks before each use of
    // them.
    fields.Link("storyDetail", storyDetail, engine::Need::Optional);
    fields.Link("heroPreview", heroPreview, engine::Need::Optional);
}

void HeroItemDetailComponent::FreshUI(std::string_view id) {
    // Kept as a member because OnPreview needs it at tap time; id "7" opens the page with
    // "heroId=7".
    heroId = id;
    const auto row = DictDataManager::Instance().dictHeroHero->GetModel(heroId);
    if (!row) return;
    commonModelComponent->SetOut(*row);
    heroName->SetText(row->name);
    if (storyDetail) storyDetail->SetText(row->hero_story);
    // For a hero of class 1 the button is left as ClearUI set it, hidden and unbound.
    if (heroPreview && row->hero_class == kFightingHero) {
        heroPreview->SetActive(true);
        ScreenPages::OnTap(*heroPreview, [this](engine::GameObject& button) { OnPreview(button); });
    }
}

void HeroItemDetailComponent::OnPreview(engine::GameObject& button) {
    ScreenPages::OpenFrom(button, kPreviewPage, "heroId=" + heroId);
}

void HeroItemDetailComponent::ClearUI() {
    heroName->SetText("");
    if (storyDetail) storyDetail->SetText("");
    if (heroPreview) {
        heroPreview->SetActive(false);
        ScreenPages::Unbind(*heroPreview);
    }
}

}  // namespace PELQ
