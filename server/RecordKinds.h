#pragma once

#include <cstdint>
#include <string>

#include "protocol/schema/Records.pb.h"

namespace PELQ {

/// The kinds of player records the store keeps, with the column values it files each record under: a key that the
/// client looks the record up by, and an owner (the wearer of a piece, the hero or piece of a skill).
enum class RecordKind { Hero = 1, Equip = 2, Good = 3, Skill = 4, Task = 5, Prop = 6, Mail = 7, Chapter = 8, Shop = 9 };

template <class Record>
struct RecordTraits;

template <>
struct RecordTraits<pb::PBInstHero> {
    static constexpr RecordKind kind = RecordKind::Hero;
    static std::string Key(const pb::PBInstHero& r) { return r.heroid(); }
    static std::int64_t Owner(const pb::PBInstHero&) { return 0; }
};

template <>
struct RecordTraits<pb::PBInstEquip> {
    static constexpr RecordKind kind = RecordKind::Equip;
    static std::string Key(const pb::PBInstEquip& r) { return r.equipid(); }
    /// Negative wearers all mean "not worn".
    static std::int64_t Owner(const pb::PBInstEquip& r) { return r.herouid() < 0 ? -1 : r.herouid(); }
};

template <>
struct RecordTraits<pb::PBInstGood> {
    static constexpr RecordKind kind = RecordKind::Good;
    static std::string Key(const pb::PBInstGood& r) { return r.goodid(); }
    static std::int64_t Owner(const pb::PBInstGood&) { return 0; }
};

template <>
struct RecordTraits<pb::PBInstSkill> {
    static constexpr RecordKind kind = RecordKind::Skill;
    static std::string Key(const pb::PBInstSkill& r) { return r.skillid(); }
    /// A hero's skill is filed under the hero, a piece's under the piece; the two kinds of id never meet, as all
    /// record ids come from one sequence.
    static std::int64_t Owner(const pb::PBInstSkill& r) { return r.herouid() > 0 ? r.herouid() : r.equipuid(); }
};

template <>
struct RecordTraits<pb::PBInstTask> {
    static constexpr RecordKind kind = RecordKind::Task;
    static std::string Key(const pb::PBInstTask& r) { return r.taskgroup(); }
    static std::int64_t Owner(const pb::PBInstTask&) { return 0; }
};

template <>
struct RecordTraits<pb::PBInstPlayerProp> {
    static constexpr RecordKind kind = RecordKind::Prop;
    static std::string Key(const pb::PBInstPlayerProp& r) { return r.propid(); }
    static std::int64_t Owner(const pb::PBInstPlayerProp&) { return 0; }
};

template <>
struct RecordTraits<pb::PBInstMail> {
    static constexpr RecordKind kind = RecordKind::Mail;
    static std::string Key(const pb::PBInstMail&) { return {}; }
    static std::int64_t Owner(const pb::PBInstMail&) { return 0; }
};

template <>
struct RecordTraits<pb::PBInstChapter> {
    static constexpr RecordKind kind = RecordKind::Chapter;
    static std::string Key(const pb::PBInstChapter& r) { return r.chapterid(); }
    static std::int64_t Owner(const pb::PBInstChapter&) { return 0; }
};

template <>
struct RecordTraits<pb::PBInstPlayerShop> {
    static constexpr RecordKind kind = RecordKind::Shop;
    static std::string Key(const pb::PBInstPlayerShop& r) { return std::to_string(r.shoptype()); }
    static std::int64_t Owner(const pb::PBInstPlayerShop&) { return 0; }
};

}  // namespace PELQ
