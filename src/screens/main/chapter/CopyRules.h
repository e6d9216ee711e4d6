#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ChapterTables.h"
#include "data/RechargeTables.h"
#include "model/CSMessageType.h"
#include "model/Drop.h"
#include "protocol/schema/Records.pb.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
struct DictHeroHeroModel;

/// The rules that every copy page shares: where a chapter's progress stands, the ruby check, the paid reset of a
/// day's count, the sweep that grants a clear without a fight, and the admission of a special fight. A page names
/// only its own prices, texts and action kinds; every change goes out as copies of the records in one state sync,
/// and the page refreshes when the answer has been applied.
class CopyRules {
public:
    /// The chapter's progress record; null, after an error line, when the model holds none for it.
    static const pb::PBInstChapter* Record(std::string_view chapterId);
    /// The same without the error line, for sums over chapters that may lack one.
    static const pb::PBInstChapter* RecordIfAny(std::string_view chapterId);
    static int PlayerLevel();
    /// A column of the player's VIP row, read as 0 when the table has no row at all.
    static int VipLimit(int DictRechargeVipModel::*column);
    /// The player holds at least `price` 灵石; an equal amount passes.
    static bool HasRuby(std::int64_t price);
    /// The special-copy battle area would take the copy; a refusal has shown its own toast.
    static bool AreaTakes(std::string_view copyId);
    /// The sum of `cost_ruby` over the chapter's copies.
    static std::int64_t SweepPrice(std::string_view chapterId);
    /// The hero of the copy's first enemy; null when the copy has no enemy or the rows are missing.
    static const DictHeroHeroModel* BossHero(const DictChapterCopyModel& copy);
    /// The copy of that id; null, silently, for an id that the table does not know (a stored id may outlive a table
    /// download).
    static const DictChapterCopyModel* FindCopy(std::string_view copyId);
    /// The copy's first enemy; null when it has none.
    static const DictChapterEnemyModel* Boss(const DictChapterCopyModel& copy);
    /// The boss of the copy, its first enemy: the full picture of its hero, its name and description, and the name
    /// and detail of the hero's first skill.
    static void ShowBoss(const DictChapterCopyModel& copy, CommonModelComponent& picture, engine::Text& name,
                         engine::Text& desc, engine::Text& skillName, engine::Text& skillDesc);
    /// A text of the form prefix + number, in decimal, negative numbers included.
    static std::string Count(std::string_view prefix, std::int64_t number);

    /// A paid reset of a chapter's day: the question is asked, and on yes the price is checked, then the day's limit
    /// of paid resets; the chapter's record gets one more paid reset and its day's count back at 0, the records of
    /// `alsoCleared` their count at 0 too, and the price is paid.
    struct PaidReset {
        std::string chapterId;
        std::int64_t price = 0;
        std::string question;
        int used = 0;
        int limit = 0;
        std::string limitText;
        std::vector<std::string> alsoCleared;
        CSMessageType kind = CSMessageType::Normal;
    };
    static void OfferPaidReset(const engine::Object& owner, PaidReset reset, std::function<void()> done);

    /// A sweep: one clear of each copy, in order, for the price; the chapter's record counts one more fight and one
    /// more clear however many copies it covers, unless `recordChange` says otherwise. `done` gets the drops once the
    /// answer has been applied. False when nothing was sent.
    struct Sweep {
        std::string chapterId;
        std::vector<const DictChapterCopyModel*> copies;
        std::int64_t price = 0;
        std::vector<std::pair<std::string, int>> counters;
        CSMessageType kind = CSMessageType::Normal;
        std::function<void(pb::PBInstChapter&)> recordChange;
    };
    static bool SendSweep(const engine::Object& owner, const Sweep& sweep,
                          std::function<void(const std::vector<Drop>& drops)> done);

    /// A special fight's own sync once the area has taken the copy: the chapter's record, with one more fight when
    /// `countFight`; on success the copy is queued in the special-copy area and its battle page comes up.
    static bool StartFight(const engine::Object& owner, std::string_view chapterId, std::string copyId,
                           CSMessageType kind, bool countFight = true);

    /// Sends a copy of the chapter's record changed by `change`, alone; `done` runs on success.
    static bool SendRecord(const engine::Object& owner, std::string_view chapterId,
                           const std::function<void(pb::PBInstChapter&)>& change, CSMessageType kind,
                           std::function<void()> done);
};

}  // namespace PELQ
