/*
 * Answers questions about a requested fight by going from the copy id to its row, and from there
 * to its chapter's row. Nothing is cached, so each answer costs fresh lookups, and those that need
 * the chapter fail when the copy has no row.
 */
#include "battle/view/RequestCopy.h"

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/TableEnum.h"

namespace PELQ {

RequestCopy::RequestCopy(std::string copyId) : copyID_(std::move(copyId)) {}

RequestCopy::RequestCopy(std::string copyId, std::int64_t pid) : copyID_(std::move(copyId)), playerUid_(pid) {}

base::Checked<const DictChapterCopy::Model> RequestCopy::modelData() const {
    return DictDataManager::Instance().dictChapterCopy->GetModel(copyID_);
}

base::Checked<const DictChapterChapter::Model> RequestCopy::chapterData() const {
    return DictDataManager::Instance().dictChapterChapter->GetModel(modelData()->chapter_id);
}

DictChapterTypeEnum RequestCopy::dictChapterTypeEnum() const {
    const std::string& type = chapterData()->chapter_type;
    if (const auto parsed = EnumFromName<DictChapterTypeEnum>(type)) return *parsed;
    base::LogError("not a chapter type: " + type);
    // MAX_COUNT is not the normal type, so both normal-chapter tests answer false for an
    // unreadable type.
    return DictChapterTypeEnum::MAX_COUNT;
}

bool RequestCopy::IsNormalNormal() const {
    return dictChapterTypeEnum() == DictChapterTypeEnum::normal && modelData()->order != 100;
}

bool RequestCopy::IsNormalBoss() const {
    return dictChapterTypeEnum() == DictChapterTypeEnum::normal && modelData()->order == 100;
}

bool RequestCopy::IsPata() const {
    return chapterData()->is_pata != 0;
}

bool RequestCopy::IsRecordOrder() const {
    return chapterData()->is_recordOrder != 0;
}

base::Checked<const DictChapterCopy::Model> RequestCopy::nextCopyModelData() const {
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapterData()->id);
    const int order = modelData()->order;
    // Order counts from 1 and the list from 0, so order 1 of three copies yields the second and
    // order 3 yields nothing. A boss order of 100 also yields nothing unless the chapter has more
    // than 100 copies.
    if (order < 0 || static_cast<std::size_t>(order) >= copies.size()) return nullptr;
    return copies[static_cast<std::size_t>(order)];
}

}  // namespace PELQ
