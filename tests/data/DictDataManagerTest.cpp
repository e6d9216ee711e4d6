/*
 * Checks the registry that owns the data tables: what it reads and in which order, when it reports
 * completion, and what remains after a failure or a release. An in-memory source supplies sample
 * files and records each read, so the load order can be compared with the registry's own list of
 * names. The registry is one shared instance, which the fixture therefore releases around each
 * test. The last test reads texts through LanguageUtil, which depends on the same instance.
 */
#include <gmock/gmock.h>

#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/LanguageUtil.h"
#include "data/RecruitTables.h"
#include "data/RewardTables.h"
#include "data/SystemTables.h"
#include "data/TableLoadError.h"
#include "tests/data/TableFixtures.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test starts and ends without a registry.
class Registry : public testing::Test {
protected:
    // Released beforehand as well, because an earlier test in the same process may have left
    // loaded tables behind.
    Registry() { DictDataManager::Release(); }
    ~Registry() override { DictDataManager::Release(); }
};

TEST_F(Registry, LoadsAllTablesFromPackedFilesInRegistryOrderAndTellsOnceAtTheEnd) {
    DictDataManager& registry = DictDataManager::Instance();
    test::MemoryTableSource source;
    test::PutSampleTables(source, registry, 2);

    int told = 0;
    // Starts as true, so the false expected later proves that the callback ran and saw the flag
    // still unset.
    bool loadedWhenTold = true;
    registry.Init(
        "Dict",
        [&] {
            ++told;
            loadedWhenTold = registry.IsDictDataInited();
        },
        source);

    EXPECT_EQ(told, 1);
    // The callback runs before the registry counts as loaded; code inside it can't rely on
    // IsDictDataInited.
    EXPECT_FALSE(loadedWhenTold);
    EXPECT_TRUE(registry.IsDictDataInited());
    // An assertion, because the loop below indexes s_allFileName by the number of reads.
    ASSERT_EQ(source.reads.size(), 83u);
    for (std::size_t i = 0; i < source.reads.size(); ++i) {
        EXPECT_EQ(source.reads[i], "Dict/" + DictDataManager::s_allFileName[i] + ".txt");
    }
    EXPECT_EQ(registry.dictExample->getList()->size(), 2u);
    EXPECT_EQ(registry.dictZhaomuZhaomuDropGood->getList()->size(), 2u);
    EXPECT_EQ(registry.dictSystemLanguage->GetModel("s1")->chinese, "s1");
}

TEST_F(Registry, TheLoadOrderIsFixed) {
    const auto& names = DictDataManager::s_allFileName;
    EXPECT_EQ(names.size(), 83u);
    EXPECT_EQ(names.front(), "dict_example");
    EXPECT_EQ(names[5], "dict_chapter_copy");
    EXPECT_EQ(names[57], "dict_ability");
    EXPECT_EQ(names.back(), "dict_zhaomu_zhaomu_drop_good");
    // Tables() runs parallel to the file names: index 57 is dict_ability in one and DictAbility in
    // the other.
    EXPECT_EQ(DictDataManager::Instance().Tables()[57]->ClassName(), "DictAbility");
}

TEST_F(Registry, ASecondInitReadsNothingAndTellsAtOnce) {
    DictDataManager& registry = DictDataManager::Instance();
    test::MemoryTableSource source;
    test::PutSampleTables(source, registry, 1);
    registry.Init("Dict", nullptr, source);
    // Drops the reads of the first load, so that whatever the second Init reads would stand alone.
    source.reads.clear();
    int told = 0;
    registry.Init(
        "Dict", [&] { ++told; }, source);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(source.reads.empty());
}

TEST_F(Registry, AFailingTableStopsTheLoadThere) {
    DictDataManager& registry = DictDataManager::Instance();
    test::MemoryTableSource source;
    test::PutSampleTables(source, registry, 1);
    // Replaces the sample file with one whose header lacks columns the table requires.
    source.Put("Dict/dict_hero_hero.txt", "id\tname\n");

    bool told = false;
    try {
        registry.Init(
            "Dict", [&] { told = true; }, source);
        ADD_FAILURE() << "loaded";
    } catch (const TableLoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("DictHeroHero: dict_hero_hero.txt line 1: the header has no column"));
    }
    EXPECT_FALSE(told);
    EXPECT_FALSE(registry.IsDictDataInited());
    // Tables ahead of the failing one keep their rows, and those behind it still have a null list.
    // There is no rollback, so the registry is left partly filled.
    EXPECT_NE(registry.dictRewardPvp->getList(), nullptr);
    EXPECT_EQ(registry.dictHeroHeroSay->getList(), nullptr);
    EXPECT_EQ(source.reads.back(), "Dict/dict_hero_hero.txt");
}

TEST_F(Registry, ReleaseLeavesAFreshEmptyRegistry) {
    {
        test::MemoryTableSource source;
        test::PutSampleTables(source, DictDataManager::Instance(), 1);
        DictDataManager::Instance().Init("Dict", nullptr, source);
    }
    DictDataManager::Release();
    const ::test::LogCapture log;
    // Instance() is called afresh because a reference obtained before Release must not be used
    // after it.
    EXPECT_FALSE(DictDataManager::Instance().IsDictDataInited());
    EXPECT_FALSE(DictDataManager::Instance().dictAbility->GetModel("s1"));
    EXPECT_THAT(log.Errors(), ElementsAre("DictAbility m_dict Is Null"));
}

TEST_F(Registry, LanguageUtilGivesTheTextOfAKeyOrTheKeyItself) {
    ::test::LogCapture log;
    // Works without loaded tables: the key comes back and one error is logged.
    EXPECT_EQ(LanguageUtil::Get("hp"), "hp");
    EXPECT_THAT(log.Errors(), ElementsAre("DictSystemLanguage m_dict Is Null"));

    DictDataManager& registry = DictDataManager::Instance();
    test::MemoryTableSource source;
    test::PutSampleTables(source, registry, 1);
    // The wrap row holds a backslash and an n, not a real line break, which would end the row.
    source.Put("Dict/dict_system_language.txt", "id\tchinese\nhp\t气血\nempty\t\nwrap\t一\\n二\n");
    registry.Init("Dict", nullptr, source);

    log.Clear();
    EXPECT_EQ(LanguageUtil::Get("hp"), "气血");
    // A known key with an empty text gives that empty text; falling back to the key is for unknown
    // keys.
    EXPECT_EQ(LanguageUtil::Get("empty"), "");
    EXPECT_EQ(LanguageUtil::Get("wrap"), "一\n二");
    EXPECT_EQ(LanguageUtil::Get("key"), "key");
    EXPECT_THAT(log.Errors(), ElementsAre("error id:key"));
}

}  // namespace
}  // namespace PELQ
