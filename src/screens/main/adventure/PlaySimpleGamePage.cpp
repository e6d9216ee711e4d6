/*
 * Switches between three adventure panels under one tab bar. The tab bar reports a tab to OnTab,
 * which hides the panels, shows the chosen one and remembers it in openIndex. That index serves as
 * the default when the page opens without a tab option, and it picks the panel that hears about a
 * closed cover page.
 */
#include "screens/main/adventure/PlaySimpleGamePage.h"

#include <optional>

#include "base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "screens/common/ScreenPages.h"
#include "screens/main/adventure/QuestionGameSubCtrl.h"
#include "screens/main/adventure/TIanjiBossSubCtrl.h"
#include "screens/main/adventure/WorldBossSubCtrl.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

// Must match the cases in Panel: OnTab calls Hide on each index below this without a null check.
constexpr int kTabs = 3;

}  // namespace

void PlaySimpleGamePage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("toggleComponent", toggleComponent);
    fields.Link("questionGameSubCtrl", questionGameSubCtrl);
    fields.Link("worldBossSubCtrl", worldBossSubCtrl);
    fields.Link("tianjiBossSubCtrl", tianjiBossSubCtrl);
    fields.Link("closeBtn", closeBtn);
}

void PlaySimpleGamePage::DoLoad() {
    UIPage::DoLoad();
    toggleComponent->DoLoad([this](int index) { OnTab(index); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

int PlaySimpleGamePage::TabOf(std::string_view option, int shown) {
    if (option.empty()) return shown;
    const std::optional<int> index = base::TryParse<int>(option);
    // "2" gives 2, while "3", "-1" and "x" give 0.
    return index && *index >= 0 && *index < kTabs ? *index : 0;
}

void PlaySimpleGamePage::DoOpen() {
    UIPage::DoOpen();
    openIndex = TabOf(GetOptionValue("openIndex"), openIndex);
    toggleComponent->OpenWithToggleIndex(openIndex);
}

SimpleGamePanel* PlaySimpleGamePage::Panel(int index) const {
    switch (index) {
        case 0: return questionGameSubCtrl.Get();
        case 1: return worldBossSubCtrl.Get();
        case 2: return tianjiBossSubCtrl.Get();
        default: return nullptr;
    }
}

void PlaySimpleGamePage::OnTab(int index) {
    for (int tab = 0; tab < kTabs; ++tab) Panel(tab)->Hide();
    // An index without a panel leaves everything hidden and openIndex on the last real tab.
    if (!Panel(index)) return;
    openIndex = index;
    Panel(index)->Show();
}

void PlaySimpleGamePage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    if (SimpleGamePanel* panel = Panel(openIndex)) panel->DoOnCoverPageRemove();
}

}  // namespace PELQ
