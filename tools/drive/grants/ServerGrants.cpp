/*
 * Turns one line of text, such as "prop coin 500", into a change of a player's records in the
 * local server. Grant splits the line into words and picks a builder by the first; the builder
 * checks ids and numbers against the loaded tables and gives back a Work, a closure that has not
 * run yet. Only then does Grant hand the Work to the entry point, so a refused line throws before
 * the store is touched. Mail goes to the mailbox, while the other Works fill a state sync request
 * and send it. The lookups by name and by prop read the store through the same entry point.
 */
#include "tools/drive/grants/ServerGrants.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "server/Mailbox.h"
#include "server/PropRules.h"

namespace {

using Requests = PELQ::EntryPoint::PlayerRequests;
using Work = std::function<void(Requests&)>;

const PELQ::DictDataManager& Tables() {
    return PELQ::DictDataManager::Instance();
}

/// The row of that key, silently: a grant names ids that a script may have mistyped.
template <class Table, class Key>
const typename Table::Model* RowOf(const std::unique_ptr<Table>& table, const Key& key) {
    // Gives null alike for a table that is not loaded, a table without a dictionary and a missing
    // key, so callers have one case to test and treat all three as an unknown id.
    const auto* dict = table ? table->Dict() : nullptr;
    if (!dict) return nullptr;
    const auto row = dict->Find(key);
    return row ? *row : nullptr;
}

/// A loaded table's rows in file order.
template <class Table>
const typename Table::RowList& RowsOf(const std::unique_ptr<Table>& table) {
    // The list is returned by reference, so the fallback has to outlive the call. Being static and
    // empty, it lets callers loop over a table that is not loaded and simply find no rows.
    static const typename Table::RowList none;
    const auto* rows = table ? table->getList() : nullptr;
    return rows ? *rows : none;
}

/// The prop table is keyed by its class; the props by their id.
bool IsProp(std::string_view id) {
    return std::ranges::any_of(RowsOf(Tables().dictPlayerProp), [id](const auto* row) { return row->id == id; });
}

// Builds the exception without throwing it, so that the throw stands in the caller, where it is
// plain that the path ends.
std::runtime_error Unknown(std::string_view what, std::string_view id) {
    return std::runtime_error(fmt::format("the tables have no {} \"{}\"", what, id));
}

// Parses a number no lower than `least`, or throws with the text that failed. Level "0" with a
// least of 1 parses but fails the second test, and the message reads: level "0" is not a whole
// number of at least 1.
template <class Number>
Number NumberOf(std::string_view text, std::string_view what, Number least) {
    const auto value = base::TryParse<Number>(text);
    if (!value || *value < least) {
        throw std::runtime_error(fmt::format("{} \"{}\" is not a whole number of at least {}", what, text, least));
    }
    return *value;
}

/// The words of a grant after its kind, checked for their number.
std::vector<std::string> Arguments(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                                   std::string_view usage) {
    // `words` still holds the kind and must not be empty, or the subtraction would wrap round;
    // Grant comes here only after matching the first word. "equip ID 3" has three words and so two
    // arguments.
    const std::size_t given = words.size() - 1;
    if (given < least || given > most) throw std::runtime_error(fmt::format("server grant takes {}", usage));
    return {words.begin() + 1, words.end()};
}

// Sends one state sync within the running request and gives the server's answer. AddHero needs it
// for the record of the new hero; the other callers drop it.
pb::SCSyncInstData Sync(Requests& requests, std::shared_ptr<pb::CSSyncInstData> request) {
    const PELQ::Answer answer = requests.Send(PELQ::OpDefine::CSSyncInstData, std::move(request));
    // The cast is to a reference, so an answer of another type throws std::bad_cast instead of
    // passing for success. The message is copied out, as `answer` ends with this function.
    return dynamic_cast<const pb::SCSyncInstData&>(*answer.message);
}

/// The player's prop as it would stand at `total`, moved by the counter rule that the client applies.
pb::PBInstPlayerProp PropAt(PELQ::GameStore& store, std::int64_t player, const std::string& id, std::int64_t total) {
    auto prop = store.FindByKey<pb::PBInstPlayerProp>(player, id);
    if (!prop) {
        prop.emplace();
        prop->set_propid(id);
    }
    // The rule takes a difference, not a total: going from 100 held to a total of 30 it is given
    // -70. Only the local copy changes here; the store changes once the caller sends it.
    PELQ::AddPropCount(*prop, total - prop->totalcount());
    return *prop;
}

// The id is checked now, but the record is looked up when the Work runs, so the difference is
// taken from what the store holds at that moment. The captures are by value because the words that
// Grant parsed are gone by then.
Work SetProp(std::int64_t player, const std::string& id, std::int64_t total) {
    if (!IsProp(id)) throw Unknown("player prop", id);
    return [player, id, total](Requests& requests) {
        auto request = std::make_shared<pb::CSSyncInstData>();
        *request->add_updateinstplayerprops() = PropAt(requests.Store(), player, id, total);
        Sync(requests, request);
    };
}

// NumberOf checks only the lower bound; the upper one comes from the table, as a level without a
// row is refused.
Work SetLevel(std::int64_t player, const std::string& text) {
    const int level = NumberOf<int>(text, "level", 1);
    if (!RowOf(Tables().dictPlayerLevel, level)) throw std::runtime_error(fmt::format("no player level {}", level));
    return [player, level](Requests& requests) {
        auto request = std::make_shared<pb::CSSyncInstData>();
        pb::PBInstPlayer& record = *request->mutable_updateinstplayer();
        // The whole stored record is copied first, so that the fields this grant does not touch go
        // back with the values they had.
        record = requests.Store().FindPlayer(player)->record;
        // The record keeps the level twice, as the client writes it when the player levels up.
        record.set_level(level);
        record.set_saveexp(level);
        *request->add_updateinstplayerprops() = PropAt(requests.Store(), player, "exp", 0);
        Sync(requests, request);
    };
}

// A count of 0 is refused, so unlike a prop's total, a stack cannot be set to nothing this way.
Work SetGood(const std::string& id, const std::string& text) {
    if (!RowOf(Tables().dictGood, id)) throw Unknown("good", id);
    const int count = NumberOf<int>(text, "count", 1);
    return [id, count](Requests& requests) {
        auto request = std::make_shared<pb::CSSyncInstData>();
        auto& add = *request->add_addgoods();
        add.set_goodid(id);
        add.set_num(count);
        Sync(requests, request);
    };
}

Work AddEquips(const std::string& id, const std::string& text) {
    if (!RowOf(Tables().dictEquipEquip, id)) throw Unknown("equipment", id);
    const int count = NumberOf<int>(text, "count", 1);
    return [id, count](Requests& requests) {
        auto request = std::make_shared<pb::CSSyncInstData>();
        // Each piece is asked for by its id, so a count of 3 puts the same id into the list three
        // times.
        for (int i = 0; i < count; ++i) request->add_addequips(id);
        Sync(requests, request);
    };
}

// The arguments go by position, so a star cannot come without a level. Both are checked against
// the rows for this hero's quality, and a level that one quality has may be refused for another.
Work AddHero(const std::vector<std::string>& arguments) {
    const std::string& id = arguments[0];
    const auto* hero = RowOf(Tables().dictHeroHero, id);
    if (!hero) throw Unknown("hero", id);
    std::optional<int> level;
    std::optional<int> star;
    if (arguments.size() > 1) {
        level = NumberOf<int>(arguments[1], "level", 1);
        if (!Tables().dictHeroHeroLev->GetModelByHeroQulityAndLevel(hero->qulity, *level)) {
            throw std::runtime_error(fmt::format("no level {} for heroes of quality {}", *level, hero->qulity));
        }
    }
    if (arguments.size() > 2) {
        star = NumberOf<int>(arguments[2], "star", 1);
        const auto& stars = RowsOf(Tables().dictHeroHeroStar);
        const bool known = std::ranges::any_of(
            stars, [&](const auto* row) { return row->quality == hero->qulity && row->star == *star; });
        if (!known) throw std::runtime_error(fmt::format("no star {} for heroes of quality {}", *star, hero->qulity));
    }
    return [id, level, star](Requests& requests) {
        auto add = std::make_shared<pb::CSSyncInstData>();
        add->add_addheros(id);
        // The answer holds the hero's record as the server made it. The raise below starts from
        // that record, so it needs a second sync after this one.
        const pb::SCSyncInstData added = Sync(requests, add);
        // Without a level the hero stays as added; no star can be waiting either, since it follows
        // the level.
        if (!level) return;
        auto raise = std::make_shared<pb::CSSyncInstData>();
        pb::PBInstHero& hero = *raise->add_updateinstheros();
        hero = added.addinstheros(0);
        hero.set_level(*level);
        hero.set_exp(0);
        if (star) hero.set_starlev(*star);
        Sync(requests, raise);
    };
}

Work SetVip(std::int64_t player, const std::string& text) {
    const int vip = NumberOf<int>(text, "VIP level", 0);
    if (!RowOf(Tables().dictRechargeVip, vip)) throw std::runtime_error(fmt::format("no VIP level {}", vip));
    // Each row holds what leaves its level; the client counts the levels off the total in table order.
    std::int64_t total = 0;
    for (const auto* row : RowsOf(Tables().dictRechargeVip)) {
        // The target level's own row is left out, as it holds the cost of leaving that level. If
        // levels 0, 1 and 2 held 10, 50 and 200, VIP 2 would add 10 and 50 and set 60, and VIP 0
        // would set 0.
        if (row->id < vip) total += row->upexp;
    }
    return SetProp(player, "huiyuan_val", total);
}

/// Whether the tables hold what a reward entry of class `kind` names: the prop for "player", the object otherwise.
bool Names(std::string_view kind, std::string_view prop, const std::string& object) {
    // For "player" the object is ignored, and for the other classes the prop is. A class outside
    // these four gives false, so its reward is refused.
    if (kind == "player") return IsProp(prop);
    if (kind == "good") return RowOf(Tables().dictGood, object) != nullptr;
    if (kind == "equip") return RowOf(Tables().dictEquipEquip, object) != nullptr;
    return kind == "hero" && RowOf(Tables().dictHeroHero, object) != nullptr;
}

/// Checks a mail reward text as the mail page reads it: entries of class, prop, object and count joined by "#".
void CheckReward(std::string_view reward) {
    // The first bad entry throws, before there is a Work that could send the mail.
    // "player,coin,0,500" gives four parts: coin must be a prop, the 0 is not looked at, and 500
    // must be at least 1.
    for (const std::string& entry : base::Split(reward, "#")) {
        const std::vector<std::string> parts = base::Split(entry, ",");
        if (parts.size() != 4) {
            throw std::runtime_error(fmt::format("the reward \"{}\" is not class,prop,object,count", entry));
        }
        if (!Names(parts[0], parts[1], parts[2])) {
            throw std::runtime_error(fmt::format("the tables have nothing for the reward \"{}\"", entry));
        }
        // Parsed only to be checked; the mail carries the reward text itself.
        NumberOf<int>(parts[3], "count", 1);
    }
}

Work SendMail(std::int64_t player, const std::vector<std::string>& arguments) {
    std::string title;
    // All words but the last make the title, so the reward text cannot hold a space: "mail Spring
    // gift R" gives the title "Spring gift" and the reward "R". Runs of spaces in a title shrink
    // to one, since Grant drops empty words.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) title += (title.empty() ? "" : " ") + arguments[i];
    const std::string reward = arguments.back();
    CheckReward(reward);
    return [player, title, reward](Requests& requests) {
        PELQ::GameStore& store = requests.Store();
        // Read once, so that the change and the mail bear the same time.
        const std::int64_t now = requests.NowMillis();
        PELQ::Mailbox::Send(store, player, store.NewChange(player, now), now, title, title, reward, "system");
    };
}

}  // namespace

std::optional<std::int64_t> ServerGrants::FindPlayer(std::string_view name) {
    std::optional<std::int64_t> found;
    // No player is known yet, so the request runs for 0. The result leaves through a captured
    // local, which relies on RunFor having run the closure by the time it returns; PropTotal does
    // the same.
    entry_.RunFor(0, [&](Requests& requests) {
        PELQ::GameStore& store = requests.Store();
        for (const std::int64_t id : store.PlayerIds()) {
            const auto row = store.FindPlayer(id);
            // Robots are passed over even when the name matches. The loop does not stop at a
            // match, so of several players with one name the last in the store's list is given.
            if (row && row->record.robot() == 0 && row->record.name() == name) found = id;
        }
    });
    return found;
}

std::int64_t ServerGrants::PropTotal(std::int64_t player, const std::string& id) {
    std::int64_t total = 0;
    entry_.RunFor(player, [&](Requests& requests) {
        if (const auto prop = requests.Store().FindByKey<pb::PBInstPlayerProp>(player, id)) total = prop->totalcount();
    });
    return total;
}

bool ServerGrants::Grant(std::int64_t player, std::string_view grant) {
    // Extra spaces between words do no harm, as empty parts are dropped. A blank line leaves no
    // words, makes the kind empty and so ends in the last branch, which throws.
    const std::vector<std::string> words = base::Split(grant, " ", base::EmptyParts::Drop);
    const std::string kind = words.empty() ? "" : words.front();
    Work work;
    if (kind == "prop") {
        const auto arguments = Arguments(words, 2, 2, "prop ID COUNT");
        work = SetProp(player, arguments[0], NumberOf<std::int64_t>(arguments[1], "count", 0));
    } else if (kind == "level") {
        work = SetLevel(player, Arguments(words, 1, 1, "level N")[0]);
    } else if (kind == "good") {
        const auto arguments = Arguments(words, 2, 2, "good ID COUNT");
        work = SetGood(arguments[0], arguments[1]);
    } else if (kind == "equip") {
        const auto arguments = Arguments(words, 1, 2, "equip ID [COUNT]");
        // A missing count goes in as the text "1", so it takes the same checks as a given one.
        work = AddEquips(arguments[0], arguments.size() > 1 ? arguments[1] : "1");
    } else if (kind == "hero") {
        work = AddHero(Arguments(words, 1, 3, "hero ID [LEVEL [STAR]]"));
    } else if (kind == "vip") {
        work = SetVip(player, Arguments(words, 1, 1, "vip N")[0]);
    } else if (kind == "mail") {
        // A title may have any number of words, so the upper limit is the word count itself, which
        // the arguments cannot exceed.
        work = SendMail(player, Arguments(words, 2, words.size(), "mail TITLE REWARDS"));
    } else {
        throw std::runtime_error("server grant takes prop, level, good, equip, hero, vip or mail");
    }
    // Reached only once a builder has accepted the grant; whatever threw above left the store as
    // it was.
    entry_.RunFor(player, work);
    return kind != "mail";
}
