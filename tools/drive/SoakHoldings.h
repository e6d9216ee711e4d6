#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// What the player owns, one line a record, by record kind and id: heroes, pieces, goods, currencies, mails and tasks.
/// The soak takes them from the client at its end and from a new login's begin-game answer, and compares the two.
class SoakHoldings {
public:
    using Records = std::map<std::string, std::string>;

    /// The records of the player that the client holds; nothing while it holds none.
    static std::optional<Records> Take();
    /// One line for each record that is not the same in both, or held by only one.
    static std::vector<std::string> Differences(const Records& here, const Records& server);
};
