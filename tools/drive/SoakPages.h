#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

/// The soak's count of the pages that opened: how often each page's template opened, and at the end the pages that
/// never did, apart from those that no tap of the game opens.
class SoakPages {
public:
    /// Counts the pages that have opened since the last call; the first opening of each is written to `out`.
    void Note(int step, std::ostream& out);
    void Report(std::ostream& out) const;
    int Opened() const { return static_cast<int>(openings_.size()); }
    /// How many times a page has opened, first or not; the boxes (questions, notices) are not counted.
    int Openings() const { return static_cast<int>(history_.size()); }
    /// The pages opened since `Openings()` was `mark`, in order.
    std::vector<std::string> OpenedSince(int mark) const;
    /// How many times `page` has opened so far.
    int TimesOpened(const std::string& page) const;
    /// The pages that a tap can open and that have not opened yet, by their template's name.
    std::vector<std::string> Unopened() const;

private:
    std::map<std::string, int> openings_;
    std::set<std::string> open_;
    std::vector<std::string> history_;
    /// Every page template's name, read once.
    mutable std::vector<std::string> templates_;
};
