#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Checked.h"
#include "base/OrderedMap.h"
#include "data/ChapterTables.h"
#include "model/Drop.h"

namespace PELQ {

/// One fight that somebody wants fought: a copy, or a fixed copy that stands for a kind of player fight together with
/// the opponent's id. It carries the hit points that survive from one fight of a chain to the next and collects the
/// fight's drops. Every fact about the copy and its chapter is looked up in the current tables at each access, so a
/// request stays valid across a reload of the tables.
class RequestCopy {
public:
    explicit RequestCopy(std::string copyId);
    RequestCopy(std::string copyId, std::int64_t pid);

    const std::string& copyID() const { return copyID_; }
    std::int64_t playerUid() const { return playerUid_; }

    /// The copy's row; empty (after the table's log line) for an id that no row has.
    base::Checked<const DictChapterCopy::Model> modelData() const;
    /// The chapter's row; throws base::MissingError when the copy has no row.
    base::Checked<const DictChapterChapter::Model> chapterData() const;
    /// The chapter's type; MAX_COUNT (after an error line) for a type text that names no member.
    DictChapterTypeEnum dictChapterTypeEnum() const;
    /// An ordinary copy of a normal chapter: not its boss copy of order 100.
    bool IsNormalNormal() const;
    /// The boss copy of a normal chapter.
    bool IsNormalBoss() const;
    /// A tower, climbed floor by floor.
    bool IsPata() const;
    /// The chapter records how far the player got.
    bool IsRecordOrder() const;
    bool TargetIsPlayer() const { return playerUid_ > 0; }
    /// The chapter's copy at the index of this copy's order, or empty: the copy after this one when the chapter's
    /// copies are numbered 1, 2, 3 ... in table order.
    base::Checked<const DictChapterCopy::Model> nextCopyModelData() const;

    /// Remaining hit points of attack-side heroes, 0 to 1, by hero row id.
    base::OrderedMap<std::string, double> pataAttackHpPercents;
    /// Remaining hit points of defence-side fighters, 0 to 1, by place in the copy's enemy list.
    base::OrderedMap<int, double> enemyHpPercents;
    /// The fight's seed; empty draws one from the clock when the fight is built. A page that reported a fight it
    /// simulated sets the seed it used, so that the fight shown is the fight reported.
    std::optional<std::int64_t> seed;
    /// The drops of this fight once it is won; a tower's floors share one list, so that it gathers the whole run.
    std::shared_ptr<std::vector<Drop>> drops = std::make_shared<std::vector<Drop>>();

private:
    std::string copyID_;
    std::int64_t playerUid_ = 0;
};

}  // namespace PELQ
