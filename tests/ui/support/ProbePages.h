/*
 * Provides pages and sub-pages that append a line to one shared journal for each hook they hear,
 * so that a test can compare the order of hooks across several pages in a single list.
 * MakeProbePage puts such a page on the shelf, and a test opens it by name through the page
 * manager.
 */
#pragma once

#include <string>
#include <vector>

#include "tests/ui/support/UIFixture.h"
#include "ui/base/UIPage.h"
#include "ui/base/UISubPage.h"

namespace test {

/// What the probe pages and sub-pages heard, as "name.Hook" lines.
inline std::vector<std::string>& Journal() {
    // One list serves the whole test program and outlives each test. A test that compares it has
    // to clear it first, or it also sees lines left by earlier tests.
    static std::vector<std::string> journal;
    return journal;
}

// A null cover is a valid argument and is written out, as in "Main.DoOnCoverPageRemove(null)".
inline std::string CoverName(PELQ::UIPage* page) {
    return page ? "(" + page->Name() + ")" : "(null)";
}

/// A page that writes each hook it hears to the journal.
class ProbePage : public PELQ::UIPage {
public:
    void DoOpen() override { Note("DoOpen"); }
    void DoReopen() override { Note("DoReopen"); }
    void DoDestroy() override { Note("DoDestroy"); }
    void DoClose() override { Note("DoClose"); }
    void DoShow() override { Note("DoShow"); }
    void DoHide() override { Note("DoHide"); }
    void DoLoad() override { Note("DoLoad"); }
    void DoOnCoverPageOpen(PELQ::UIPage* cover) override { Note("DoOnCoverPageOpen" + CoverName(cover)); }
    void DoOnCoverPageRemove(PELQ::UIPage* cover) override { Note("DoOnCoverPageRemove" + CoverName(cover)); }
    // Adds a line for each tick heard, so stepping frames lengthens the journal.
    void OnCurrentPageTick(float) override { Note("Tick"); }

private:
    void Note(const std::string& hook) { Journal().push_back(Name() + "." + hook); }
};

/// A sub-page that writes each hook it hears to the journal.
class ProbeSubPage : public PELQ::UISubPage {
public:
    void DoLoad() override { Note("DoLoad"); }
    void DoDestroy() override { Note("DoDestroy"); }
    void DoOpen() override { Note("DoOpen"); }
    void DoClose() override { Note("DoClose"); }
    void DoPause() override { Note("DoPause"); }
    void DoResume(PELQ::UIPage* cover) override { Note("DoResume" + CoverName(cover)); }
    void DoMoveOutScreen() override { Note("DoMoveOutScreen"); }
    void DoMoveInScreen() override { Note("DoMoveInScreen"); }
    void OnCurrentPageTick(float) override { Note("Tick"); }

private:
    // A sub-page is a component without a page name, so the line starts with its object's name.
    void Note(const std::string& hook) { Journal().push_back(Owner().Name() + "." + hook); }
};
// These differ only in type, which lets several sub-pages be told apart by class. Journal lines
// still show the object's name, not the class.
class FirstSub : public ProbeSubPage {};
class SecondSub : public ProbeSubPage {};
class InnerSub : public ProbeSubPage {};

/// Adds a probe page template under "UI/Pages/" + `name`.
inline engine::GameObject& MakeProbePage(TemplateShelf& shelf, const std::string& name,
                                         PELQ::UIPage::PageTypeEnum type = PELQ::UIPage::PageTypeEnum::FULL_SCREEN,
                                         bool keep = true) {
    // The path's last part is also the object's name, so "Main" is shelved under "UI/Pages/Main".
    engine::GameObject& root = shelf.Make("UI/Pages/" + name, name);
    auto& page = root.Add<ProbePage>();
    page.SetPageType(type);
    page.SetAlwaysInMemery(keep);
    return root;
}

}  // namespace test
