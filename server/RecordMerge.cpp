#include "server/RecordMerge.h"

#include <algorithm>

namespace PELQ::RecordMerge {
namespace {

/// The client's copy with the identity of the stored record: the id, owner and version are the server's.
template <class Record>
Record Identified(const Record& stored, const Record& sent) {
    Record merged = sent;
    merged.set_id(stored.id());
    merged.set_playeruid(stored.playeruid());
    merged.set_version(stored.version());
    return merged;
}

}  // namespace

pb::PBInstHero Hero(const pb::PBInstHero& stored, const pb::PBInstHero& sent) {
    auto merged = Identified(stored, sent);
    merged.set_heroid(stored.heroid());
    return merged;
}

pb::PBInstEquip Equip(const pb::PBInstEquip& stored, const pb::PBInstEquip& sent) {
    auto merged = Identified(stored, sent);
    // The client never levels a piece or fills the stack fields.
    merged.set_level(stored.level());
    merged.set_exp(stored.exp());
    merged.set_stackcount(stored.stackcount());
    merged.set_isstack(stored.isstack());
    if (merged.herouid() < 0) merged.set_herouid(-1);
    return merged;
}

pb::PBInstGood Good(const pb::PBInstGood& stored, const pb::PBInstGood& sent) {
    auto merged = Identified(stored, sent);
    merged.set_goodid(stored.goodid());
    // A stack that is used up stays, at 0.
    merged.set_goodnum(std::max(0, sent.goodnum()));
    return merged;
}

pb::PBInstSkill Skill(const pb::PBInstSkill& stored, const pb::PBInstSkill& sent) {
    auto merged = stored;
    merged.set_level(sent.level());
    merged.set_customorder(sent.customorder());
    return merged;
}

pb::PBInstTask Task(const pb::PBInstTask& stored, const pb::PBInstTask& sent) {
    auto merged = Identified(stored, sent);
    merged.set_taskgroup(stored.taskgroup());
    return merged;
}

pb::PBInstPlayerProp Prop(const pb::PBInstPlayerProp& stored, const pb::PBInstPlayerProp& sent) {
    auto merged = Identified(stored, sent);
    merged.set_propid(stored.propid());
    merged.set_propxor(stored.propxor());
    return merged;
}

pb::PBInstMail Mail(const pb::PBInstMail& stored, const pb::PBInstMail& sent) {
    auto merged = stored;
    merged.set_state(std::max(stored.state(), std::clamp(sent.state(), 0, 2)));
    if (merged.state() == 2) merged.set_reward("");
    return merged;
}

pb::PBInstChapter Chapter(const pb::PBInstChapter& stored, const pb::PBInstChapter& sent) {
    auto merged = Identified(stored, sent);
    merged.set_chapterid(stored.chapterid());
    return merged;
}

pb::PBInstPlayerShop Shop(const pb::PBInstPlayerShop& stored, const pb::PBInstPlayerShop& sent) {
    auto merged = Identified(stored, sent);
    merged.set_shoptype(stored.shoptype());
    return merged;
}

void Player(pb::PBInstPlayer& stored, const pb::PBInstPlayer& sent) {
    stored.set_name(sent.name());
    stored.set_unlockedchapterid(sent.unlockedchapterid());
    stored.set_chapterid(sent.chapterid());
    stored.set_mainheroid(sent.mainheroid());
    stored.set_heroarray(sent.heroarray());
    stored.set_saveexp(sent.saveexp());
    stored.set_jingjielev(sent.jingjielev());
    stored.set_yuelilev(sent.yuelilev());
    stored.set_level(sent.level());
}

}  // namespace PELQ::RecordMerge
