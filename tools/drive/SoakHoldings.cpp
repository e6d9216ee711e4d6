/*
 * Flattens the player model into sorted pairs of key and text, so that two states taken at
 * different times can be compared as plain strings. Take reads the live model and formats chosen
 * fields; one left out of the text can differ unseen. Differences needs no model: it works on two
 * snapshots, which hold their own strings and stay as they were when the model changes.
 */
#include "tools/drive/SoakHoldings.h"

#include <functional>
#include <set>

#include <fmt/format.h>

#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowMail.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTask.h"

std::optional<SoakHoldings::Records> SoakHoldings::Take() {
    PELQ::GrowFun& model = PELQ::GrowFun::Ins();
    // No player gives nullopt, not an empty map, which would stand for a player who owns nothing
    // and make the comparison list the other side's records as differences.
    if (!model.HasSelf()) return std::nullopt;
    const PELQ::GrowFullPlayer& player = model.growFullPlayer();
    Records records;
    for (const auto& [uid, hero] : player.kv_heros) {
        const pb::PBInstHero& record = hero->instHero;
        records[fmt::format("hero {}", uid)] = fmt::format(
            "{} level {} stars {} exp {} points {} {} {} {}", record.heroid(), record.level(), record.starlev(),
            record.exp(), record.savepoint(), record.addshenfa(), record.addjingu(), record.addneili());
    }
    for (const auto& [uid, equip] : player.equips) {
        const pb::PBInstEquip& record = equip->instEquip;
        records[fmt::format("piece {}", uid)] =
            fmt::format("{} on {} at {} level {} stars {} exp {} magic {} gems {} stack {}", record.equipid(),
                        record.herouid(), record.equippos(), record.level(), record.starlev(), record.exp(),
                        record.magic(), record.baoshigoods(), record.stackcount());
    }
    // The key is built from the record's own id, not the map's, so two entries with one id would
    // leave only the later.
    for (const auto& [id, good] : player.goods) {
        records[fmt::format("good {}", good->instGood.id())] =
            fmt::format("{} x {}", good->instGood.goodid(), good->instGood.goodnum());
    }
    // A currency is a prop that the player is shown with its icon.
    std::set<std::string, std::less<>> currencies;
    // Without the list the set stays empty, and the loop below then records no currency.
    if (const auto* rows = PELQ::DictDataManager::Instance().dictPlayerProp->getList()) {
        for (const auto* row : *rows) {
            if (!row->icon.empty()) currencies.insert(row->id);
        }
    }
    for (const auto& [key, prop] : player.instPlayerProps) {
        if (!currencies.contains(key)) continue;
        records["currency " + key] = fmt::format("{} {}", prop->totalCount(), prop->propVal());
    }
    for (const auto& [uid, mail] : player.mails) {
        const pb::PBInstMail& record = mail->instMail;
        records[fmt::format("mail {}", uid)] =
            fmt::format("{} state {} reward {}", record.title(), record.state(), record.reward());
    }
    for (const auto& [group, task] : player.tasks) {
        records["task " + group] = fmt::format("order {} state {}", task->instTask.taskorder(), task->instTask.state());
    }
    return records;
}

std::vector<std::string> SoakHoldings::Differences(const Records& here, const Records& server) {
    std::vector<std::string> differences;
    for (const auto& [key, value] : here) {
        const auto found = server.find(key);
        if (found == server.end()) {
            differences.push_back(key + ": " + value + " is not on the server");
        } else if (found->second != value) {
            // Good 7 held as "3 x 5" here and "3 x 4" there gives "good 7: 3 x 5 here, 3 x 4 on
            // the server".
            differences.push_back(key + ": " + value + " here, " + found->second + " on the server");
        }
    }
    // Looks only for absent keys, since the pass above has reported the values that differ; no key
    // is named twice.
    for (const auto& [key, value] : server) {
        if (!here.contains(key)) differences.push_back(key + ": " + value + " only on the server");
    }
    return differences;
}
