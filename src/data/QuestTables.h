#pragma once

#include <string>
#include <string_view>

#include "data/Table.h"

// Quests and the short stories told before a chapter's boss fight.

namespace PELQ {

struct DictRenwuStoryModel {
    CLOUDSTAIR_COLUMNS(DictRenwuStoryModel, (std::string, id), (std::string, storyId), (int, orderId),
                       (std::string, name), (std::string, heroId), (std::string, content), (int, isRight))
};

/// The dialogue lines of the stories.
class DictRenwuStory final : public Table<DictRenwuStoryModel> {
public:
    DictRenwuStory() : Table("DictRenwuStory") {}

    /// The lines of the story by ascending `orderId`; empty, after the line "DictRenwuStory indexId:" and the id,
    /// for a story without lines.
    RowSpan GetModels(std::string_view indexID) const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
};

struct DictRenwuMainModel {
    CLOUDSTAIR_COLUMNS(DictRenwuMainModel, (int, id), (std::string, name), (std::string, map), (std::string, type),
                       (std::string, sub_type), (int, level), (std::string, npc), (std::string, npc_id),
                       (std::string, detail), (std::string, reward))
};
/// Main quests; loaded and kept.
CLOUDSTAIR_PLAIN_TABLE(DictRenwuMain)

struct DictRenwuSubModel {
    CLOUDSTAIR_COLUMNS(DictRenwuSubModel, (std::string, id), (std::string, name), (std::string, main_id),
                       (std::string, equip_id), (std::string, good_id), (std::string, content))
};
/// Sub quests; loaded and kept.
CLOUDSTAIR_PLAIN_TABLE(DictRenwuSub)

struct DictRenwuSubDetailModel {
    CLOUDSTAIR_COLUMNS(DictRenwuSubDetailModel, (std::string, id), (std::string, name), (std::string, sub_id),
                       (int, order), (std::string, content))
};

/// The text lines of the sub quests.
class DictRenwuSubDetail final : public Table<DictRenwuSubDetailModel> {
public:
    DictRenwuSubDetail() : Table("DictRenwuSubDetail") {}

    /// The lines of the sub quest by ascending `order`; empty when it has none.
    RowSpan GetModels(std::string_view indexID) const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
};

}  // namespace PELQ
