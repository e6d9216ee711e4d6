/*
 * Fills the hero preview from the option "heroId" on open and on reopen, then starts on the first
 * tab. A toggle that turns on becomes the current one, and FreshPage shows the block standing at
 * the same position. DoLoad has to run first, since it gathers the toggles and wires their
 * callbacks.
 */
#include "screens/heroes/preview/PreViewHeroPage.h"

#include "base/PELQDebug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Toggle.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/preview/PreViewHeroAttributeSubNode.h"
#include "screens/heroes/preview/PreViewHeroBaseSubNode.h"
#include "screens/heroes/preview/PreViewHeroSkillSubNode.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

void PreViewHeroPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("preViewHeroAttribtueSub", preViewHeroAttribtueSub);
    fields.Link("preViewHeroSkillSubNode", preViewHeroSkillSubNode);
    fields.Link("preiViewHeroProduceSubNode", preiViewHeroProduceSubNode);
    fields.Link("preViewHeroBaseSubNode", preViewHeroBaseSubNode);
    fields.Link("toggleGroup", toggleGroup);
    fields.Link("closeBtn", closeBtn);
}

void PreViewHeroPage::DoLoad() {
    UIPage::DoLoad();
    togglerHelpers.clear();
    const auto group = toggleGroup->Get<engine::ToggleGroup>();
    // Inactive toggles are gathered too, because a toggle's place in this list decides which block
    // it opens; a skipped one would shift the rest.
    for (ToggleHelper* toggle : toggleGroup->GetAllInChildren<ToggleHelper>(engine::Inactive::Include)) {
        if (group) toggle->GetToggle().SetGroup(group.Get());
        toggle->SetOff();
        toggle->toggleCallBack = [this](ToggleHelper& changed, bool isOn) { OnValueChanged(changed, isOn); };
        togglerHelpers.emplace_back(*toggle);
    }
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void PreViewHeroPage::DoOpen() {
    UIPage::DoOpen();
    ShowHero();
}

void PreViewHeroPage::DoReopen() {
    UIPage::DoReopen();
    ShowHero();
}

void PreViewHeroPage::ShowHero() {
    heroId = GetOptionValue("heroId");
    preViewHeroAttribtueSub->ShowHero(heroId);
    // ShowHeroSkills reads this field, so it has to be set first.
    preViewHeroSkillSubNode->heroId = heroId;
    preViewHeroSkillSubNode->ShowHeroSkills();
    preViewHeroBaseSubNode->ShowHero(heroId);
    if (togglerHelpers.empty()) return;
    ToggleHelper& first = *togglerHelpers.front();
    first.SetOn();
    // Called directly so that the blocks are refreshed even if the first toggle was already on and
    // SetOn changes nothing.
    OnValueChanged(first, true);
}

void PreViewHeroPage::OnValueChanged(ToggleHelper& toggle, bool isOn) {
    if (!isOn) return;
    PELQDebug::LogWarning("index:" + toggle.Owner().Name() + " ison:" + (isOn ? "True" : "False"));
    currentToggle = toggle;
    FreshPage();
}

void PreViewHeroPage::FreshPage() {
    // The order matches the toggles: index 0 opens attributes, 1 skills, 2 the produce block. The
    // three are hidden first, then the one whose toggle is current is shown; a toggle past the
    // third opens nothing.
    engine::GameObject* blocks[] = {&preViewHeroAttribtueSub->Owner(), &preViewHeroSkillSubNode->Owner(),
                                    &preiViewHeroProduceSubNode->Owner()};
    for (engine::GameObject* block : blocks) block->SetActive(false);
    for (std::size_t i = 0; i < togglerHelpers.size() && i < std::size(blocks); ++i) {
        if (togglerHelpers[i] == currentToggle) blocks[i]->SetActive(true);
    }
}

void PreViewHeroPage::DoClose() {
    UIPage::DoClose();
    preViewHeroAttribtueSub->DoClose();
    preViewHeroSkillSubNode->ClearSkillItems();
}

}  // namespace PELQ
