#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/Table.h"
#include "data/TableList.h"

namespace PELQ {

#define CLOUDSTAIR_DECLARE_TABLE(Class, field) class Class;
CLOUDSTAIR_DATA_TABLES(CLOUDSTAIR_DECLARE_TABLE)
#undef CLOUDSTAIR_DECLARE_TABLE

/// The one registry of the static tables: it owns one object of every table class and loads them all, in a fixed
/// order, once per login. Everything else reaches a table through a field of the current registry. A caller includes
/// this and the header of the subject it reads (ChapterTables.h, HeroTables.h ...).
class DictDataManager {
public:
    static constexpr int kTableCount = 83;

    /// The current registry, made on first use and again on the first use after Release.
    static DictDataManager& Instance();
    /// Drops the current registry with all its tables and rows.
    static void Release();

    /// Makes every table, empty. Reads nothing.
    DictDataManager();
    ~DictDataManager();
    DictDataManager(const DictDataManager&) = delete;
    DictDataManager& operator=(const DictDataManager&) = delete;

    /// Loads every table from the folder `path` ("Dict") in load order, each completely before the next, then runs
    /// DictPreLoadCache. When already loaded it only calls `callBack`. A table that fails throws TableLoadError out
    /// of here: the tables before it stay loaded, it and those after it stay as they are, and the registry is not
    /// marked loaded.
    void Init(std::string_view path, DictVoid_LoadFinishedCallBack callBack, TableFileSource& source);
    /// Counts one parsed table; after the last it calls the callback given to Init.
    void OnLoadFinished(std::string_view filePath);
    bool IsDictDataInited() const { return m_isInit; }

    /// The tables in load order.
    const std::array<TableBase*, kTableCount>& Tables() const { return tables_; }

    /// The file names of the load order, without ".txt".
    static const std::array<std::string, kTableCount> s_allFileName;

#define CLOUDSTAIR_TABLE_FIELD(Class, field) const std::unique_ptr<Class> field;
    CLOUDSTAIR_DATA_TABLES(CLOUDSTAIR_TABLE_FIELD)
#undef CLOUDSTAIR_TABLE_FIELD

private:
    static std::unique_ptr<DictDataManager> m_instance;

    std::array<TableBase*, kTableCount> tables_;
    std::string m_dataPath;
    int m_initCount = 0;
    bool m_isInit = false;
    DictVoid_LoadFinishedCallBack m_loadFinishedCallBack;
};

/// The hook that runs once all tables are loaded. It has nothing to do.
class DictPreLoadCache {
public:
    static void PreLoadCache() {}
};

}  // namespace PELQ
