#pragma once

#include "data/ChapterTables.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowFullPlayer;

/// The progress record of one chapter.
class GrowChapter {
public:
    GrowChapter() = default;
    GrowChapter(GrowFullPlayer* parentPlayer, pb::PBInstChapter instChapter)
        : fullPlayer(parentPlayer), instChapter(std::move(instChapter)) {}

    void Update(const pb::PBInstChapter& record) { instChapter = record; }
    /// The chapter row, looked up on every read.
    const DictChapterChapterModel* modelData() const;

    GrowFullPlayer* fullPlayer = nullptr;
    pb::PBInstChapter instChapter;
};

}  // namespace PELQ
