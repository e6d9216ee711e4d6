/*
 * Keeps the last total read of one player prop and a list of the differences between readings.
 * Watch takes the first reading, Note compares each later one with the last, and ExpectRises
 * counts the differences that equal an amount.
 */
#include "tools/drive/PropWatch.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowPlayerProp.h"

std::optional<std::int64_t> PropWatch::HeldTotal(const std::string& id) {
    const PELQ::GrowFun& model = PELQ::GrowFun::Ins();
    if (!model.HasSelf()) return std::nullopt;
    const auto prop = model.growFullPlayer().instPlayerProps.Find(id);
    // A held player without an entry for the prop has 0 of it, so a first gain counts as a rise.
    return prop && *prop ? (*prop)->totalCount() : 0;
}

void PropWatch::Watch(std::string_view prop) {
    if (prop.empty()) throw std::runtime_error("watch takes a player prop");
    prop_ = std::string(prop);
    total_ = HeldTotal(prop_);
    changes_.clear();
}

void PropWatch::Note() {
    if (prop_.empty()) return;
    const auto total = HeldTotal(prop_);
    // While no player is held, the last total stays: 5, nothing, 8 records +3.
    if (total && total_ && *total != *total_) changes_.push_back(*total - *total_);
    if (total) total_ = total;
}

void PropWatch::ExpectRises(const std::string& prop, std::int64_t amount, int times) {
    if (prop != prop_) throw std::runtime_error("\"" + prop + "\" is not watched since the last restart");
    Note();
    const auto seen = std::ranges::count(changes_, amount);
    if (seen != times) {
        std::string changes;
        for (const std::int64_t change : changes_) changes += fmt::format(" {:+}", change);
        throw std::runtime_error(
            fmt::format("{} rose by {} {} times, not {}; its changes:{}", prop_, amount, seen, times, changes));
    }
}
