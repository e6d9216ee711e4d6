/*
 * Creates the table objects, loads them one after another and reports when the last has been
 * parsed. One macro list expands into the file names, the owning fields and the pointer array, so
 * all three share one order. Init walks that array, and OnLoadFinished counts down to the caller's
 * callback.
 */
#include "data/DictDataManager.h"

#include "data/AbilityTable.h"
#include "data/BuffTables.h"
#include "data/CaveTables.h"
#include "data/ChapterTables.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/GuideTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/QuestTables.h"
#include "data/RechargeTables.h"
#include "data/RecruitTables.h"
#include "data/RewardTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"
#include "data/TaskTable.h"

namespace PELQ {

std::unique_ptr<DictDataManager> DictDataManager::m_instance;

// `i` advances once per list entry, so kTableCount must equal the length of the list.
const std::array<std::string, DictDataManager::kTableCount> DictDataManager::s_allFileName = [] {
    std::array<std::string, kTableCount> names;
    std::size_t i = 0;
#define CLOUDSTAIR_FILE_NAME(Class, field)                              \
    names[i] = TableBase::FileNameOf(#Class);                           \
    names[i].resize(names[i].size() - std::string_view(".txt").size()); \
    ++i;
    CLOUDSTAIR_DATA_TABLES(CLOUDSTAIR_FILE_NAME)
#undef CLOUDSTAIR_FILE_NAME
    return names;
}();

#define CLOUDSTAIR_MAKE_TABLE(Class, field) field(std::make_unique<Class>()),
#define CLOUDSTAIR_LIST_TABLE(Class, field) field.get(),

// The fields are declared before tables_ and so are initialized first; get() therefore reads
// finished pointers. tables_ only borrows the tables that the fields own.
DictDataManager::DictDataManager()
    : CLOUDSTAIR_DATA_TABLES(CLOUDSTAIR_MAKE_TABLE) tables_{CLOUDSTAIR_DATA_TABLES(CLOUDSTAIR_LIST_TABLE)} {
    dictHeroHero->UseSkillTable(*dictHeroSkill);
}

#undef CLOUDSTAIR_MAKE_TABLE
#undef CLOUDSTAIR_LIST_TABLE

// Defined here because destroying the unique_ptr fields needs the complete table classes, which
// the header only declares.
DictDataManager::~DictDataManager() = default;

DictDataManager& DictDataManager::Instance() {
    if (!m_instance) m_instance = std::make_unique<DictDataManager>();
    return *m_instance;
}

void DictDataManager::Release() {
    // References to the old registry and its tables dangle from here on.
    m_instance.reset();
}

void DictDataManager::Init(std::string_view path, DictVoid_LoadFinishedCallBack callBack, TableFileSource& source) {
    // Stored before the check, so a repeated Init runs its own callback and not the earlier one.
    m_loadFinishedCallBack = std::move(callBack);
    if (m_isInit) {
        if (m_loadFinishedCallBack) m_loadFinishedCallBack();
        return;
    }
    m_dataPath = path;
    // Each load counts this down, so it is set before the loop. After a throw m_isInit stays
    // false, and the next Init starts again with the full count at the first table.
    m_initCount = kTableCount;
    for (TableBase* table : tables_) {
        table->Load(
            m_dataPath, [this](std::string_view fileName) { OnLoadFinished(fileName); }, source);
    }
    DictPreLoadCache::PreLoadCache();
    m_isInit = true;
}

void DictDataManager::OnLoadFinished(std::string_view /*filePath*/) {
    --m_initCount;
    if (m_initCount == 0 && m_loadFinishedCallBack) m_loadFinishedCallBack();
}

}  // namespace PELQ
