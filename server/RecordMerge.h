#pragma once

#include "protocol/schema/Records.pb.h"

namespace PELQ {

/// What of a record the client may change in a sync request: it is the owner of the values and counters, never of a
/// record's identity, its owner or the fields that only the server keeps. Each function takes the stored record and
/// the client's copy and gives the record to store.
namespace RecordMerge {

/// The client changes levels, experience, stars and attribute points; the hero id stays.
pb::PBInstHero Hero(const pb::PBInstHero& stored, const pb::PBInstHero& sent);
/// The client changes the wearer, slot, stars, gems and, when it rebuilds a piece, the equipment id.
pb::PBInstEquip Equip(const pb::PBInstEquip& stored, const pb::PBInstEquip& sent);
pb::PBInstGood Good(const pb::PBInstGood& stored, const pb::PBInstGood& sent);
/// Only the server makes and moves skills: the client changes the level and the order.
pb::PBInstSkill Skill(const pb::PBInstSkill& stored, const pb::PBInstSkill& sent);
pb::PBInstTask Task(const pb::PBInstTask& stored, const pb::PBInstTask& sent);
pb::PBInstPlayerProp Prop(const pb::PBInstPlayerProp& stored, const pb::PBInstPlayerProp& sent);
/// A mail only moves on from unread to read to taken; once taken, its reward is gone, so it cannot be taken twice.
pb::PBInstMail Mail(const pb::PBInstMail& stored, const pb::PBInstMail& sent);
pb::PBInstChapter Chapter(const pb::PBInstChapter& stored, const pb::PBInstChapter& sent);
pb::PBInstPlayerShop Shop(const pb::PBInstPlayerShop& stored, const pb::PBInstPlayerShop& sent);
/// The client's copy of the player record is stale in its guide flags and the server's bookkeeping; it owns the
/// name, the main hero, the formation, the levels and the chapters.
void Player(pb::PBInstPlayer& stored, const pb::PBInstPlayer& sent);

}  // namespace RecordMerge
}  // namespace PELQ
