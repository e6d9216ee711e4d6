/*
 * Turns repeated looks at the page manager into counts of openings. Note compares the pages open
 * now with those open at the call before, so a page that opens and closes between two calls goes
 * unseen. Unopened sets the counts against the page templates on disk, and Report prints both.
 */
#include "tools/drive/SoakPages.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "ui/pages/UIPageManager.h"

namespace {

/// Pages that no tap of the game opens: the first hero choice, which a new player never meets (the setup page serves
/// instead), and pages that are built but opened from nowhere. A run names them apart from the pages it missed.
constexpr std::array<std::string_view, 5> kPagesWithoutOpener = {
    "ChapterHarryPage", "ExchangeFormationPage", "LoadingPage", "LoginSelectHeroPage", "PlayerLevelUpPage"};

}  // namespace

void SoakPages::Note(int step, std::ostream& out) {
    std::set<std::string> open;
    if (PELQ::UIPageManager::Exists()) {
        for (const auto& [key, page] : PELQ::UIPageManager::Instance().MemoryPages()) {
            if (page && page->IsOpened()) open.insert(PELQ::UIPageManager::GetPrefabName(key));
        }
    }
    for (const std::string& page : open) {
        if (open_.contains(page)) continue;
        // Boxes stay out of the history but are counted in openings_, so Opened() includes them
        // and Openings() does not.
        if (!page.starts_with("UIBox/")) history_.push_back(page);
        if (++openings_[page] == 1) out << "step " << step << ": " << page << " opens for the first time\n";
    }
    // Replacing the set drops closed pages, so that a later reopening counts again.
    open_ = std::move(open);
}

std::vector<std::string> SoakPages::OpenedSince(int mark) const {
    // With 3 openings, a mark of 5 is clamped to 3 and gives an empty list.
    return {history_.begin() + std::clamp(mark, 0, Openings()), history_.end()};
}

int SoakPages::TimesOpened(const std::string& page) const {
    // Looks up without inserting: an entry of zero would pass for an opened page in Opened() and
    // Unopened().
    const auto found = openings_.find(page);
    return found == openings_.end() ? 0 : found->second;
}

std::vector<std::string> SoakPages::Unopened() const {
    if (templates_.empty()) {
        std::error_code error;
        // The error code keeps a missing folder from throwing; the list then stays empty and is
        // read again at the next call.
        for (std::filesystem::directory_iterator entry(base::AssetFolder() / "ui" / "pages", error), end;
             !error && entry != end; entry.increment(error)) {
            if (entry->path().extension() == ".xml") templates_.push_back(entry->path().stem().string());
        }
        // Directory order is unspecified; sorting keeps reports comparable between runs.
        std::ranges::sort(templates_);
    }
    std::vector<std::string> unopened;
    for (const std::string& page : templates_) {
        if (!openings_.contains(page) && std::ranges::find(kPagesWithoutOpener, page) == kPagesWithoutOpener.end()) {
            unopened.push_back(page);
        }
    }
    return unopened;
}

void SoakPages::Report(std::ostream& out) const {
    out << "pages opened (" << openings_.size() << "):";
    for (const auto& [page, count] : openings_) out << " " << page << " " << count << ",";
    const std::vector<std::string> never = Unopened();
    out << "\npages never opened (" << never.size() << "):";
    for (const std::string& page : never) out << " " << page;
    out << "\npages that nothing opens, not opened ("
        << std::ranges::count_if(kPagesWithoutOpener, [&](auto page) { return !openings_.contains(std::string(page)); })
        << "):";
    // One that did open after all is named in the first list instead.
    for (const std::string_view page : kPagesWithoutOpener) {
        if (!openings_.contains(std::string(page))) out << " " << page;
    }
    out << "\n";
}
