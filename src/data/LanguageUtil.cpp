/*
 * Looks the key up afresh on each call and returns an owned string, so the result doesn't depend
 * on the table row.
 */
#include "data/LanguageUtil.h"

#include "data/DictDataManager.h"
#include "data/SystemTables.h"

namespace PELQ {

std::string LanguageUtil::Get(std::string_view key) {
    const base::Checked<const DictSystemLanguageModel> row =
        DictDataManager::Instance().dictSystemLanguage->GetModel(key);
    return row ? row->chinese : std::string(key);
}

}  // namespace PELQ
