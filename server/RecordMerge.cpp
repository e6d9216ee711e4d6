#include "server/RecordMerge.h"

#include <algorithm>
#include <vector>

namespace PELQ::RecordMerge {
namespace {

/// One step of a merge: copies a field from the other copy of the record into the merged one, or settles a value of
/// the merged one.
template <class Record>
using Step = void (*)(Record& merged, const Record& other);

/// Whose copy a merge starts from. From the client's, the client owns the record but for its id, owner and version,
/// which are the stored ones, and what the steps copy back from the stored record. From the stored one, the client
/// owns only what the steps copy from its copy.
enum class From { Sent, Stored };

/// How a record of one kind is merged: where it starts, then each step in order, given the other copy.
template <class Record, From start>
struct Rule {
    std::vector<Step<Record>> steps;
};

template <class Record, From start>
Record Merged(const Record& stored, const Record& sent, const Rule<Record, start>& rule) {
    if constexpr (start == From::Stored) {
        Record merged = stored;
        for (const auto step : rule.steps) step(merged, sent);
        return merged;
    } else {
        Record merged = sent;
        merged.set_id(stored.id());
        merged.set_playeruid(stored.playeruid());
        merged.set_version(stored.version());
        for (const auto step : rule.steps) step(merged, stored);
        return merged;
    }
}

// What each record is of (its hero, good, task chain, prop, chapter or shop) is the stored one.
const Rule<pb::PBInstHero, From::Sent> heroRule{
    {[](auto& merged, const auto& stored) { merged.set_heroid(stored.heroid()); }},
};

// The client never levels a piece or fills the stack fields; every negative wearer means "not worn".
const Rule<pb::PBInstEquip, From::Sent> equipRule{
    {
        [](auto& merged, const auto& stored) { merged.set_level(stored.level()); },
        [](auto& merged, const auto& stored) { merged.set_exp(stored.exp()); },
        [](auto& merged, const auto& stored) { merged.set_stackcount(stored.stackcount()); },
        [](auto& merged, const auto& stored) { merged.set_isstack(stored.isstack()); },
        [](auto& merged, const auto&) {
            if (merged.herouid() < 0) merged.set_herouid(-1);
        },
    },
};

// A stack that is used up stays, at 0.
const Rule<pb::PBInstGood, From::Sent> goodRule{
    {
        [](auto& merged, const auto& stored) { merged.set_goodid(stored.goodid()); },
        [](auto& merged, const auto&) { merged.set_goodnum(std::max(0, merged.goodnum())); },
    },
};

const Rule<pb::PBInstSkill, From::Stored> skillRule{
    {
        [](auto& merged, const auto& sent) { merged.set_level(sent.level()); },
        [](auto& merged, const auto& sent) { merged.set_customorder(sent.customorder()); },
    },
};

const Rule<pb::PBInstTask, From::Sent> taskRule{
    {[](auto& merged, const auto& stored) { merged.set_taskgroup(stored.taskgroup()); }},
};

const Rule<pb::PBInstPlayerProp, From::Sent> propRule{
    {
        [](auto& merged, const auto& stored) { merged.set_propid(stored.propid()); },
        [](auto& merged, const auto& stored) { merged.set_propxor(stored.propxor()); },
    },
};

// The state only moves on, and a taken mail has no reward left.
const Rule<pb::PBInstMail, From::Stored> mailRule{
    {
        [](auto& merged, const auto& sent) {
            merged.set_state(std::max(merged.state(), std::clamp(sent.state(), 0, 2)));
        },
        [](auto& merged, const auto&) {
            if (merged.state() == 2) merged.set_reward("");
        },
    },
};

const Rule<pb::PBInstChapter, From::Sent> chapterRule{
    {[](auto& merged, const auto& stored) { merged.set_chapterid(stored.chapterid()); }},
};

const Rule<pb::PBInstPlayerShop, From::Sent> shopRule{
    {[](auto& merged, const auto& stored) { merged.set_shoptype(stored.shoptype()); }},
};

const Rule<pb::PBInstPlayer, From::Stored> playerRule{
    {
        [](auto& merged, const auto& sent) { merged.set_name(sent.name()); },
        [](auto& merged, const auto& sent) { merged.set_unlockedchapterid(sent.unlockedchapterid()); },
        [](auto& merged, const auto& sent) { merged.set_chapterid(sent.chapterid()); },
        [](auto& merged, const auto& sent) { merged.set_mainheroid(sent.mainheroid()); },
        [](auto& merged, const auto& sent) { merged.set_heroarray(sent.heroarray()); },
        [](auto& merged, const auto& sent) { merged.set_saveexp(sent.saveexp()); },
        [](auto& merged, const auto& sent) { merged.set_jingjielev(sent.jingjielev()); },
        [](auto& merged, const auto& sent) { merged.set_yuelilev(sent.yuelilev()); },
        [](auto& merged, const auto& sent) { merged.set_level(sent.level()); },
    },
};

}  // namespace

pb::PBInstHero Hero(const pb::PBInstHero& stored, const pb::PBInstHero& sent) {
    return Merged(stored, sent, heroRule);
}

pb::PBInstEquip Equip(const pb::PBInstEquip& stored, const pb::PBInstEquip& sent) {
    return Merged(stored, sent, equipRule);
}

pb::PBInstGood Good(const pb::PBInstGood& stored, const pb::PBInstGood& sent) {
    return Merged(stored, sent, goodRule);
}

pb::PBInstSkill Skill(const pb::PBInstSkill& stored, const pb::PBInstSkill& sent) {
    return Merged(stored, sent, skillRule);
}

pb::PBInstTask Task(const pb::PBInstTask& stored, const pb::PBInstTask& sent) {
    return Merged(stored, sent, taskRule);
}

pb::PBInstPlayerProp Prop(const pb::PBInstPlayerProp& stored, const pb::PBInstPlayerProp& sent) {
    return Merged(stored, sent, propRule);
}

pb::PBInstMail Mail(const pb::PBInstMail& stored, const pb::PBInstMail& sent) {
    return Merged(stored, sent, mailRule);
}

pb::PBInstChapter Chapter(const pb::PBInstChapter& stored, const pb::PBInstChapter& sent) {
    return Merged(stored, sent, chapterRule);
}

pb::PBInstPlayerShop Shop(const pb::PBInstPlayerShop& stored, const pb::PBInstPlayerShop& sent) {
    return Merged(stored, sent, shopRule);
}

void Player(pb::PBInstPlayer& stored, const pb::PBInstPlayer& sent) {
    stored = Merged(stored, sent, playerRule);
}

}  // namespace PELQ::RecordMerge
