/*
 * Groups chapter, copy, drop and tower rows by a column and answers lookups from those groups.
 * Each lookup except the one by day first runs its class's init method, which returns at once when
 * the index exists, so lookups may come in any order. An index is built from Rows() as it stands
 * at the first lookup, so the rows must be loaded before that.
 */
#include "data/ChapterTables.h"

#include <algorithm>

namespace PELQ {
void DictChapterChapter::Init() const {
    // The guard looks at typeChpaters alone and stands for all three indexes, so they must be
    // filled together in this method.
    if (typeChpaters.IsBuilt()) return;
    typeChpaters.Build(Rows(), [](const Model& row) -> std::string_view { return row.chapter_type; });
    sceneChpaters.Build(Rows(), [](const Model& row) -> std::string_view { return row.map; });
    // `trials` refers to the list inside the optional, so the copy and the sort below change the
    // stored list itself.
    RowList& trials = shilianChapters.emplace();
    std::ranges::copy_if(Rows(), std::back_inserter(trials),
                         [](const Model* row) { return row->is_shilianChapter != 0; });

    const auto byOrder = [](const Model& a, const Model& b) { return a.order < b.order; };
    typeChpaters.SortEach(byOrder);
    sceneChpaters.SortEach(byOrder);
    // Stable, so equal values keep file order: 2, 1, 2 becomes 1, then the first 2, then the
    // second.
    std::ranges::stable_sort(trials, std::less{}, &Model::is_shilianChapter);
}

DictChapterChapter::RowSpan DictChapterChapter::GetSortChaptersByType(DictChapterTypeEnum chapaterType) const {
    Init();
    return ViewOf(typeChpaters.Find(EnumName(chapaterType)));
}

const DictChapterChapter::RowList& DictChapterChapter::GetSortShiLianChapters() const {
    Init();
    // Init has filled the optional, with an empty list when no row is a trial.
    return *shilianChapters;
}

DictChapterChapter::RowSpan DictChapterChapter::GetSortChaptersByScene(std::string_view sceneId) const {
    Init();
    return ViewOf(sceneChpaters.Find(sceneId));
}

void DictChapterCopy::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.chapter_id; });
    dictIndexCaches.SortEach([](const Model& a, const Model& b) { return a.order < b.order; });
}

const GroupIndex<std::string, DictChapterCopy::Model>::Groups& DictChapterCopy::chapterCaches() const {
    InitDictIndexCaches();
    return dictIndexCaches.All();
}

DictChapterCopy::RowSpan DictChapterCopy::GetModels(std::string_view indexID) const {
    InitDictIndexCaches();
    return ViewOf(dictIndexCaches.Find(indexID));
}

void DictChapterCopyDrop::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.copy_id; });
}

DictChapterCopyDrop::RowSpan DictChapterCopyDrop::GetModels(std::string_view indexID) const {
    InitDictIndexCaches();
    return ViewOf(dictIndexCaches.Find(indexID));
}

DictChapterPataGroup::RowList DictChapterPataGroup::GetListByDays(int day) const {
    RowList groups;
    for (const Model* row : Rows()) {
        // A group with open_days {1, 3} is listed for day 1 and day 3; one without days is never
        // listed.
        if (std::ranges::find(row->open_days, day) != row->open_days.end()) groups.push_back(row);
    }
    return groups;
}

void DictChapterPataDiff::InitDictIndexCaches() const {
    if (groupDictCaches.IsBuilt()) return;
    groupDictCaches.Build(Rows(), [](const Model& row) { return row.group; });
}

const DictChapterPataDiff::RowList& DictChapterPataDiff::GetListByGroup(int group) const {
    InitDictIndexCaches();
    // The result is a reference, so the fallback has to be a member that outlives the call.
    return groupDictCaches.FindOr(group, defaultVal);
}

}  // namespace PELQ
