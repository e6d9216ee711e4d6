#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>

/// The soak's count of the pages that opened: how often each page's template opened, and at the end the pages that
/// never did, apart from those that no tap of the game opens.
class SoakPages {
public:
    /// Counts the pages that have opened since the last call; the first opening of each is written to `out`.
    void Note(int step, std::ostream& out);
    void Report(std::ostream& out) const;
    int Opened() const { return static_cast<int>(openings_.size()); }
    /// How many times a page has opened, first or not; the boxes (questions, notices) are not counted.
    int Openings() const { return total_; }

private:
    std::map<std::string, int> openings_;
    std::set<std::string> open_;
    int total_ = 0;
};
