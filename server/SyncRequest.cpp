#include "server/SyncRequest.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "protocol/schema/Sync.pb.h"
#include "server/PropRules.h"
#include "server/RecordMerge.h"
#include "server/Refusal.h"

namespace PELQ {
namespace {

/// The action kind of the must-succeed resender, which sends its request again until it is answered.
constexpr int mustSucceedKind = 81;
/// The name input's limit on the new player page.
constexpr int maxNameCharacters = 12;

/// What a record of a kind is called in a refusal.
std::string KindName(RecordKind kind) {
    switch (kind) {
        case RecordKind::Hero: return "英雄";
        case RecordKind::Equip: return "装备";
        case RecordKind::Good: return "物品";
        case RecordKind::Skill: return "技能";
        case RecordKind::Task: return "任务";
        case RecordKind::Prop: return "属性";
        case RecordKind::Mail: return "邮件";
        case RecordKind::Chapter: return "章节";
        case RecordKind::Shop: return "商店";
    }
    return "记录";
}

class SyncRequest {
public:
    SyncRequest(RequestContext& context, const pb::CSSyncInstData& request, pb::SCSyncInstData& answer)
        : context_(context),
          store_(context.store),
          player_(context.player->id),
          request_(request),
          answer_(answer),
          mustSucceed_(request.cstype() == mustSucceedKind) {}

    void Run() {
        CheckBounds();
        const auto heldBefore = store_.RecordCount(player_);
        if (!mustSucceed_ && !request_.dictversion().empty() &&
            request_.dictversion() != context_.settings.dictVersion) {
            throw Refusal("update_new_dict_version", "游戏数据已更新，请重新登录");
        }
        if (request_.has_updateinstplayer()) UpdatePlayer();
        UpdateAll(request_.updateinstheros(), *answer_.mutable_updateinstheros(), RecordMerge::Hero);
        UpdateEquips();
        UpdateAll(request_.updateinstgoods(), *answer_.mutable_updateinstgoods(), RecordMerge::Good);
        UpdateAll(request_.updateinstskills(), *answer_.mutable_updateinstskills(), RecordMerge::Skill);
        UpdateKeyed(request_.updateinsttasks(), *answer_.mutable_updateinsttasks(), RecordMerge::Task);
        UpdateKeyed(request_.updateinstplayerprops(), *answer_.mutable_updateinstplayerprops(), RecordMerge::Prop);
        UpdateAll(request_.updateinstmails(), *answer_.mutable_updateinstmails(), RecordMerge::Mail);
        UpdateKeyed(request_.updateinstchapters(), *answer_.mutable_updateinstchapters(), RecordMerge::Chapter);
        UpdateKeyed(request_.updateinstplayershops(), *answer_.mutable_updateinstplayershops(), RecordMerge::Shop);
        AddHeroes();
        AddEquips();
        AddGoods();
        DeleteHeroes();
        DeleteEquips();
        DeleteAll<pb::PBInstGood>(request_.deletegoods(), *answer_.mutable_deletegoods());
        DeleteAll<pb::PBInstMail>(request_.deletemails(), *answer_.mutable_deletemails());
        CheckRecordCount(heldBefore);
    }

private:
    std::int64_t Change() { return context_.Change(); }

    void CheckBounds() const {
        const auto& r = request_;
        const long entries = r.updateinstheros_size() + r.updateinstequips_size() + r.updateinstgoods_size() +
                             r.addheros_size() + r.addequips_size() + r.addgoods_size() + r.deleteheros_size() +
                             r.deleteequips_size() + r.deletegoods_size() + r.updateinstskills_size() +
                             r.updateinsttasks_size() + r.updateinstplayerprops_size() + r.updateinstmails_size() +
                             r.deletemails_size() + r.updateinstchapters_size() + r.updateinstplayershops_size();
        if (entries > context_.settings.maxListEntries) {
            throw Refusal("sync_too_large", fmt::format("一次同步的记录过多 ({})", entries));
        }
        // Every text that may be stored or shown to others, the keys that records are filed under included.
        const auto& p = r.updateinstplayer();
        CheckTexts({&p.version(), &p.name(), &p.heroarray(), &p.mainheroid(), &p.createtimestr(), &p.logintimestr(),
                    &p.guidedata()});
        for (const auto& e : r.updateinstheros()) CheckTexts({&e.version(), &e.heroid()});
        for (const auto& e : r.updateinstequips()) CheckTexts({&e.version(), &e.equipid(), &e.baoshigoods()});
        for (const auto& e : r.updateinstgoods()) CheckTexts({&e.version(), &e.goodid()});
        for (const auto& e : r.updateinstskills()) CheckTexts({&e.version(), &e.skillid()});
        for (const auto& e : r.updateinsttasks()) CheckTexts({&e.version(), &e.taskgroup()});
        for (const auto& e : r.updateinstplayerprops()) {
            CheckTexts({&e.version(), &e.propid(), &e.propval(), &e.daylival()});
        }
        for (const auto& e : r.updateinstmails()) {
            CheckTexts(
                {&e.version(), &e.detail(), &e.title(), &e.reward(), &e.mailtype(), &e.sendtime(), &e.deadlinetime()});
        }
        for (const auto& e : r.updateinstchapters()) CheckTexts({&e.version(), &e.chapterid()});
        for (const auto& e : r.updateinstplayershops()) {
            CheckTexts({&e.version(), &e.currentitems(), &e.currentsealeditem()});
        }
        for (const auto& id : r.addheros()) CheckText(id);
        for (const auto& id : r.addequips()) CheckText(id);
        for (const auto& good : r.addgoods()) CheckText(good.goodid());
        CheckText(r.dictversion());
    }

    /// A sync that leaves the player holding more records than the bound is refused, unless it made none; a player
    /// at the bound can still delete.
    void CheckRecordCount(std::int64_t heldBefore) {
        const auto held = store_.RecordCount(player_);
        const auto most = context_.settings.maxRecordsPerPlayer;
        if (held > most && held > heldBefore) {
            throw Refusal("sync_too_many_records", fmt::format("角色的记录已达上限 ({})", most));
        }
    }

    void CheckTexts(std::initializer_list<const std::string*> texts) const {
        for (const auto* text : texts) CheckText(*text);
    }

    void CheckText(const std::string& text) const {
        if (static_cast<int>(text.size()) > context_.settings.maxTextBytes) {
            throw Refusal("sync_too_large", "同步的文字过长");
        }
    }

    /// Whether an id that the player holds no record of in this list names a record at all: somebody else's, or
    /// one of the player's own of another kind. Both are refused, except in a resent request, which only skips
    /// them: refusing that one would make its sender try again for ever.
    bool HeldElsewhere(std::int64_t id, RecordKind kind) {
        const auto owner = store_.OwnerOfRecord(id);
        if (!owner) return false;
        if (mustSucceed_) return true;
        if (*owner == player_) {
            throw Refusal("sync_wrong_list", fmt::format("记录 {} 不是{}，放错了列表", id, KindName(kind)));
        }
        throw Refusal("sync_foreign_record", fmt::format("记录 {} 不属于此角色", id));
    }

    /// An update of a record that is held nowhere is refused whole, so that a stale copy never pays for nothing;
    /// the resender only skips it, as it reconciles what it finds.
    void Unheld(std::int64_t id, RecordKind kind) {
        if (HeldElsewhere(id, kind) || mustSucceed_) return;
        throw Refusal("sync_missing_record", fmt::format("记录 {} 不存在", id));
    }

    /// A balance that a sync would leave below 0 is refused by the item's name; the resender keeps what it sends.
    void CheckNotBelowZero(std::int64_t amount, const std::string& name) const {
        if (amount < 0 && !mustSucceed_) throw Refusal("sync_below_zero", name + "不足");
    }

    /// The stored copy of a record that the client sends, and whether the client made its copy from a version that
    /// a change it never saw has replaced since (a lost answer's, say).
    template <class Record>
    struct Quoted {
        Record stored;
        bool unseen = false;
    };

    /// Notes the changes that the client has not seen, told by a version that an earlier change replaced, and tells
    /// whether there are any besides this request's own write of the same record.
    template <class Record>
    bool NoteQuote(const Record& stored, const Record& sent) {
        if (sent.version().empty() || sent.version() == stored.version()) return false;
        const auto quoted = base::TryParse<std::int64_t>(sent.version());
        if (!quoted) return false;
        bool unseen = false;
        for (const auto change : store_.ChangesSince(stored.id(), *quoted)) {
            unseen_.insert(change);
            unseen = unseen || change != context_.ChangeMade();
        }
        return unseen;
    }

    /// The stored copy of a record that the client sends, its quoted version noted.
    template <class Record>
    std::optional<Quoted<Record>> StoredCopy(const Record& sent) {
        auto stored = store_.Find<Record>(player_, sent.id());
        if (!stored) {
            if (sent.id() != 0) Unheld(sent.id(), RecordTraits<Record>::kind);
            return std::nullopt;
        }
        const bool unseen = NoteQuote(*stored, sent);
        return Quoted<Record>{std::move(*stored), unseen};
    }

    /// A copy made from a replaced version carries absolute values worked out from a state that is gone, and would
    /// overwrite what replaced it: the spent price of a change whose answer was lost, for one. A sync of the player's
    /// is refused whole, since it was decided on that state. The resender's, which a refusal would make send for
    /// ever, leaves the stored record as it is and answers it, so that the client takes it up; its next build then
    /// starts from the record as stored. True when the stored record stands.
    template <class Record>
    bool StoredStands(const Quoted<Record>& quoted, google::protobuf::RepeatedPtrField<Record>& echoed) {
        if (!quoted.unseen) return false;
        if (!mustSucceed_) {
            throw Refusal("sync_stale_record", KindName(RecordTraits<Record>::kind) + "数据已过期，请重新登录");
        }
        *echoed.Add() = quoted.stored;
        return true;
    }

    /// The balances that an update sets, checked against the record as it will be filed: a stack's count, and the
    /// total of a currency prop.
    template <class Record>
    void CheckBalance(const Record&, const Record&) const {}
    void CheckBalance(const pb::PBInstGood& sent, const pb::PBInstGood& merged) const {
        CheckNotBelowZero(sent.goodnum(), context_.rules.GoodName(merged.goodid()));
    }
    void CheckBalance(const pb::PBInstPlayerProp& sent, const pb::PBInstPlayerProp& merged) const {
        if (IsCurrencyProp(merged.propid())) {
            CheckNotBelowZero(sent.totalcount(), context_.rules.PropName(merged.propid()));
        }
    }

    template <class Record, class Merge>
    void UpdateAll(const google::protobuf::RepeatedPtrField<Record>& sent,
                   google::protobuf::RepeatedPtrField<Record>& echoed, Merge merge) {
        for (const auto& record : sent) {
            const auto quoted = StoredCopy(record);
            if (!quoted || StoredStands(*quoted, echoed)) continue;
            auto merged = merge(quoted->stored, record);
            CheckBalance(record, merged);
            store_.Update(player_, merged, Change());
            *echoed.Add() = std::move(merged);
        }
    }

    /// Props, tasks, chapters and shops are looked up by their key when the client knows no id, and a key that the
    /// player does not hold yet is filed, so that test clients may use keys that no table has.
    template <class Record, class Merge>
    void UpdateKeyed(const google::protobuf::RepeatedPtrField<Record>& sent,
                     google::protobuf::RepeatedPtrField<Record>& echoed, Merge merge) {
        for (const auto& record : sent) {
            std::optional<Record> merged;
            if (record.id() != 0) {
                const auto quoted = StoredCopy(record);
                if (!quoted || StoredStands(*quoted, echoed)) continue;
                merged = merge(quoted->stored, record);
            } else if (auto stored = store_.FindByKey<Record>(player_, RecordTraits<Record>::Key(record))) {
                merged = merge(*stored, record);
            }
            if (!merged) merged = record;
            CheckBalance(record, *merged);
            if (merged->id() != 0) {
                store_.Update(player_, *merged, Change());
            } else {
                store_.Insert(player_, *merged, Change());
            }
            *echoed.Add() = std::move(*merged);
        }
    }

    void UpdatePlayer() {
        auto& record = context_.player->record;
        const std::string& name = request_.updateinstplayer().name();
        if (name != record.name()) CheckName(name);
        RecordMerge::Player(record, request_.updateinstplayer());
        context_.SavePlayer();
        *answer_.mutable_updateinstplayer() = record;
    }

    /// A new name must fit the name input and hold no control character; the stored name is never checked again, so
    /// that an old record can always be sent back.
    static void CheckName(const std::string& name) {
        const std::u32string characters = base::DecodeUtf8(name);
        if (static_cast<int>(characters.size()) > maxNameCharacters) throw Refusal("sync_bad_name", "名字过长");
        const auto control = [](char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); };
        if (std::ranges::any_of(characters, control)) throw Refusal("sync_bad_name", "名字含有不能显示的字符");
    }

    void UpdateEquips() {
        for (const auto& sent : request_.updateinstequips()) {
            const auto quoted = StoredCopy(sent);
            if (!quoted || StoredStands(*quoted, *answer_.mutable_updateinstequips())) continue;
            const pb::PBInstEquip* before = &quoted->stored;
            auto merged = RecordMerge::Equip(*before, sent);
            if (merged.herouid() >= 0 && !store_.Find<pb::PBInstHero>(player_, merged.herouid())) {
                if (!mustSucceed_) throw Refusal("sync_foreign_record", "装备的佩戴者不属于此角色");
                continue;
            }
            store_.Update(player_, merged, Change());
            if (before->equipid() != merged.equipid()) {
                DropSkillsOf(merged.id());
                MakeEquipSkills(merged);
            }
            *answer_.add_updateinstequips() = std::move(merged);
        }
    }

    void DropSkillsOf(std::int64_t owner) {
        for (const auto& skill : store_.ByOwner<pb::PBInstSkill>(player_, owner)) {
            store_.Delete(skill.id());
            answer_.add_deleteskills(skill.id());
        }
    }

    void AnswerSkillsOf(std::int64_t owner) {
        for (auto& skill : store_.ByOwner<pb::PBInstSkill>(player_, owner)) *answer_.add_addinstskills() = skill;
    }

    void MakeSkill(std::string_view skillId, std::int64_t hero, std::int64_t equip) {
        pb::PBInstSkill skill;
        skill.set_skillid(std::string(skillId));
        skill.set_herouid(hero);
        skill.set_equipuid(equip);
        skill.set_level(1);
        store_.Insert(player_, skill, Change());
        *answer_.add_addinstskills() = std::move(skill);
    }

    void MakeEquipSkills(const pb::PBInstEquip& piece) {
        for (const auto& skillId : context_.rules.EquipSkills(piece.equipid())) MakeSkill(skillId, 0, piece.id());
    }

    /// One hero of a hero id: an owned one comes back as it is, with its skills, so that a resent grant makes none.
    void AddHeroes() {
        std::set<std::int64_t> answered;
        for (const auto& heroId : request_.addheros()) {
            auto hero = store_.FindByKey<pb::PBInstHero>(player_, heroId);
            if (hero) {
                if (!answered.insert(hero->id()).second) continue;
                AnswerSkillsOf(hero->id());
            } else {
                hero.emplace();
                hero->set_heroid(heroId);
                hero->set_level(1);
                hero->set_starlev(1);
                store_.Insert(player_, *hero, Change());
                answered.insert(hero->id());
                for (const auto& skillId : context_.rules.HeroSkills(heroId)) MakeSkill(skillId, hero->id(), 0);
            }
            *answer_.add_addinstheros() = std::move(*hero);
        }
    }

    /// New pieces, except where a change that the client never saw made pieces of the same id: those are handed out
    /// in place of new ones, so that a resent grant is not granted twice.
    void AddEquips() {
        std::multimap<std::string, GameStore::DeliveredPiece> spare;
        if (!unseen_.empty()) {
            const std::vector<std::int64_t> changes(unseen_.begin(), unseen_.end());
            for (const auto& piece : store_.DeliveredBy(player_, changes)) spare.emplace(piece.equipId, piece);
        }
        for (const auto& equipId : request_.addequips()) {
            const auto found = spare.find(equipId);
            std::optional<pb::PBInstEquip> piece;
            if (found != spare.end()) {
                piece = store_.Find<pb::PBInstEquip>(player_, found->second.equip);
                spare.erase(found);
            }
            if (piece) {
                AnswerSkillsOf(piece->id());
            } else {
                piece.emplace();
                piece->set_equipid(equipId);
                piece->set_level(1);
                piece->set_starlev(1);
                piece->set_herouid(-1);
                store_.Insert(player_, *piece, Change());
                MakeEquipSkills(*piece);
            }
            store_.NoteDelivered(player_, Change(), piece->id(), equipId);
            *answer_.add_addinstequips() = std::move(*piece);
        }
    }

    /// Adding a stack that exists sets its count; the client sends adds only for goods it believes it has none of.
    void AddGoods() {
        std::map<std::string, pb::PBInstGood> made;
        for (const auto& add : request_.addgoods()) {
            CheckNotBelowZero(add.num(), context_.rules.GoodName(add.goodid()));
            if (add.num() <= 0) continue;
            if (auto here = made.find(add.goodid()); here != made.end()) {
                here->second.set_goodnum(base::SaturatingAdd(here->second.goodnum(), add.num()));
                store_.Update(player_, here->second, Change());
                continue;
            }
            auto stack = store_.FindByKey<pb::PBInstGood>(player_, add.goodid());
            if (stack) {
                stack->set_goodnum(add.num());
                store_.Update(player_, *stack, Change());
            } else {
                stack.emplace();
                stack->set_goodid(add.goodid());
                stack->set_goodnum(add.num());
                store_.Insert(player_, *stack, Change());
            }
            made.emplace(add.goodid(), *stack);
        }
        for (auto& [id, stack] : made) *answer_.add_addinstgoods() = std::move(stack);
    }

    /// Whether an id may be deleted: the player's own, or already gone. Ids held elsewhere are refused or skipped.
    template <class Record>
    std::optional<Record> Deletable(std::int64_t id, bool& gone) {
        auto record = store_.Find<Record>(player_, id);
        gone = !record && !HeldElsewhere(id, RecordTraits<Record>::kind);
        return record;
    }

    void DeleteHeroes() {
        for (const auto id : request_.deleteheros()) {
            bool gone = false;
            const auto hero = Deletable<pb::PBInstHero>(id, gone);
            if (hero) {
                DropSkillsOf(id);
                for (auto& piece : store_.ByOwner<pb::PBInstEquip>(player_, id)) {
                    piece.set_herouid(-1);
                    store_.Update(player_, piece, Change());
                    *answer_.add_updateinstequips() = std::move(piece);
                }
                store_.Delete(id);
            }
            if (hero || gone) answer_.add_deleteheros(id);
        }
    }

    void DeleteEquips() {
        for (const auto id : request_.deleteequips()) {
            bool gone = false;
            const auto piece = Deletable<pb::PBInstEquip>(id, gone);
            if (piece) {
                DropSkillsOf(id);
                store_.Delete(id);
            }
            if (piece || gone) answer_.add_deleteequips(id);
        }
    }

    template <class Record>
    void DeleteAll(const google::protobuf::RepeatedField<std::int64_t>& ids,
                   google::protobuf::RepeatedField<std::int64_t>& echoed) {
        for (const auto id : ids) {
            bool gone = false;
            const auto record = Deletable<Record>(id, gone);
            if (record) store_.Delete(id);
            if (record || gone) echoed.Add(id);
        }
    }

    RequestContext& context_;
    GameStore& store_;
    const std::int64_t player_;
    const pb::CSSyncInstData& request_;
    pb::SCSyncInstData& answer_;
    const bool mustSucceed_;
    std::set<std::int64_t> unseen_;
};

}  // namespace

void ApplySync(RequestContext& context, const pb::CSSyncInstData& request, pb::SCSyncInstData& answer) {
    SyncRequest(context, request, answer).Run();
}

}  // namespace PELQ
