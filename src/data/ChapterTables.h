#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/Table.h"
#include "data/TableEnum.h"

// Chapters, their scenes, copies, drops and enemies, and the tower that is made of chapters.

namespace PELQ {

/// The chapter types; chapter rows name them by member name.
CLOUDSTAIR_TABLE_ENUM(DictChapterTypeEnum, (normal), (tianyuan), (coin_feiqi), (exp_feiqi), (ruby_feiqi),
                      (flower_feiqi), (hero_collection), (school_harry), (ride_harry), (girl_collection), (normal_pata),
                      (normal_battle), (world_boss), (tianji_boss), (shilian), (qiecuo), (pvp), (menpai_boss))

struct DictChapterSceneModel {
    CLOUDSTAIR_COLUMNS(DictChapterSceneModel, (std::string, id), (std::string, sceneName), (std::string, sceneTex))
};
/// The scenes that group the main chapters.
CLOUDSTAIR_PLAIN_TABLE(DictChapterScene)

struct DictChapterChapterModel {
    CLOUDSTAIR_COLUMNS(DictChapterChapterModel, (std::string, id), (std::string, name), (std::string, map),
                       (std::string, detail), (int, order), (std::string, chapter_type), (int, is_pata),
                       (int, is_recordOrder), (int, order_reset_daily), (int, is_shilianChapter), (int, level_limit),
                       (int, max_cout), (int, reset_cost_ruby), (std::string, battle_boss_story_id),
                       (double, time_scale), (std::string, word), (std::string, drop))
};

/// The chapters, sorted on demand by type, by scene and into the trial list.
class DictChapterChapter final : public Table<DictChapterChapterModel> {
public:
    DictChapterChapter() : Table("DictChapterChapter") {}

    /// The chapters whose `chapter_type` is the member's name, by ascending `order`; empty when there are none.
    RowSpan GetSortChaptersByType(DictChapterTypeEnum chapaterType) const;
    /// The chapters with a non-zero `is_shilianChapter`, by ascending `is_shilianChapter`.
    const RowList& GetSortShiLianChapters() const;
    /// The chapters whose `map` is `sceneId`, by ascending `order`; empty when there are none.
    RowSpan GetSortChaptersByScene(std::string_view sceneId) const;
    /// Builds the three indexes, once.
    void Init() const;

private:
    mutable GroupIndex<std::string, Model> typeChpaters;
    mutable GroupIndex<std::string, Model> sceneChpaters;
    mutable std::optional<RowList> shilianChapters;
};

struct DictChapterCopyModel {
    CLOUDSTAIR_COLUMNS(DictChapterCopyModel, (std::string, id), (std::string, chapter_id), (std::string, name),
                       (int, order), (std::string, drop), (StringList, enemy_id), (int, exp), (int, hero_exp),
                       (int, coin), (int, ruby), (int, girl_val), (StringList, rewards), (StringList, first_rewards),
                       (std::string, guaji_rewards), (std::string, back_ground), (int, cost_ruby),
                       (std::string, copy_icon), (int, check_menpai_data))
};

/// The copies: the fights of a chapter, grouped by chapter.
class DictChapterCopy final : public Table<DictChapterCopyModel> {
public:
    DictChapterCopy() : Table("DictChapterCopy") {}

    /// Chapter id to its copies by ascending `order`.
    const GroupIndex<std::string, Model>::Groups& chapterCaches() const;
    /// The copies of chapter `indexID` by ascending `order`; empty when it has none.
    RowSpan GetModels(std::string_view indexID) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
};

struct DictChapterEnemyModel {
    CLOUDSTAIR_COLUMNS(DictChapterEnemyModel, (std::string, id), (std::string, name), (std::string, desc),
                       (std::string, hero_id), (int, level), (int, skill_lev), (int, attack), (int, defence), (int, hp),
                       (int, mp), (int, shenfa), (int, jingu), (int, neili), (int, weapon_factor), (int, star_lev),
                       (double, attack_speed), (double, xixue_factor), (double, hit_radio), (double, miss_radio),
                       (double, pofang_radio), (double, crit_radio), (double, crit_dmg_percent), (double, unxuanyun),
                       (double, unjinggu), (double, unhunshui), (double, unfengyin), (double, unjinfa),
                       (double, unmeihuo), (double, unxuruo))
};
/// The enemies that copies line up.
CLOUDSTAIR_PLAIN_TABLE(DictChapterEnemy)

struct DictChapterCopyDropModel {
    CLOUDSTAIR_COLUMNS(DictChapterCopyDropModel, (std::string, id), (std::string, copy_id), (StringList, equip_id),
                       (double, drop_equip_radio), (StringList, good_id), (int, good_num), (double, drop_good_radio))
};

/// The drop groups that a copy clear rolls.
class DictChapterCopyDrop final : public Table<DictChapterCopyDropModel> {
public:
    DictChapterCopyDrop() : Table("DictChapterCopyDrop") {}

    /// The rows whose `copy_id` is `indexID`, in file order; empty when there are none.
    RowSpan GetModels(std::string_view indexID) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
};

struct DictChapterPataGroupModel {
    CLOUDSTAIR_COLUMNS(DictChapterPataGroupModel, (int, id), (std::string, name), (IntList, open_days))
};

/// The tower's groups of chapters and the week days on which they open.
class DictChapterPataGroup final : public Table<DictChapterPataGroupModel> {
public:
    DictChapterPataGroup() : Table("DictChapterPataGroup") {}

    /// A new list of the groups open on `day` (0 Sunday to 6 Saturday), in file order.
    RowList GetListByDays(int day) const;
};

struct DictChapterPataDiffModel {
    CLOUDSTAIR_COLUMNS(DictChapterPataDiffModel, (int, id), (std::string, name), (int, group), (int, diff))
};

/// The difficulties of each tower group: their rows in file order are difficulties 1, 2, 3.
class DictChapterPataDiff final : public Table<DictChapterPataDiffModel> {
public:
    DictChapterPataDiff() : Table("DictChapterPataDiff") {}

    /// The difficulties of `group` in file order, or the shared empty `defaultVal`.
    const RowList& GetListByGroup(int group) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<int, Model> groupDictCaches;
    RowList defaultVal;
};

}  // namespace PELQ
