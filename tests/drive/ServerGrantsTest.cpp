/*
 * Checks that text commands such as "prop ruby 5000" change a player's records in a local server,
 * and that a refused command leaves them as they were. Players are filed straight into the
 * server's store, ServerGrants works on them through the server's entry point, and the outcome is
 * read back from the store through that same entry point. The tests cover what each kind of grant
 * writes, the message of each refusal, and work that throws after it has already written
 * something.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/RechargeTables.h"
#include "server/GameServer.h"
#include "server/PlayerSetup.h"
#include "server/TableRules.h"
#include "tools/drive/grants/ServerGrants.h"

namespace {

using Requests = PELQ::EntryPoint::PlayerRequests;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

/// The local server on the game's own tables in a fresh folder, with players filed straight into its store.
class ServerGrantsTest : public testing::Test {
protected:
    // The body runs after the members are built, so the server already exists when its clock is
    // stopped and set. A fixed time keeps a run from depending on the hour at which it is started.
    ServerGrantsTest() {
        clock.Stop();
        clock.SetUtcNow(base::DateTime(2024, 3, 5, 4, 0, 0));
    }

    PELQ::EntryPoint& Entry() { return server.Entry(); }

    // Files an account and a player within one piece of work and hands the id out through the
    // captured variable. The work runs for 0 since the player does not exist yet. The key is
    // derived from the name, so two players of one test need different names to get different
    // keys.
    std::int64_t NewPlayer(const std::string& name) {
        std::int64_t id = 0;
        Entry().RunFor(0, [&](Requests& requests) {
            PELQ::GameStore& store = requests.Store();
            const std::int64_t account = store.CreateAccount(name, requests.NowMillis());
            auto record = PELQ::PlayerSetup::NewPlayerRecord(rules, account, 1, requests.NowMillis());
            record.set_name(name);
            id = store.CreatePlayer(account, 1, "key-" + name, record);
        });
        return id;
    }

    // Runs `read` on the store inside the entry point and hands out its result by value. The
    // result type must be default-constructible and assignable, because it is made before the work
    // runs and filled from within it; a reader that returns a reference does not compile.
    template <class Reader>
    auto Read(Reader read) {
        std::invoke_result_t<Reader, PELQ::GameStore&> value{};
        Entry().RunFor(0, [&](Requests& requests) { value = read(requests.Store()); });
        return value;
    }

    /// Everything that the store holds of a player, encoded, to tell whether anything changed.
    std::vector<std::string> Everything(std::int64_t player) {
        // The player must exist, as the lookup is not checked. The result is one flat list, the
        // player's own record first and then kind after kind, so two lists are equal when the same
        // records come in the same order.
        return Read([player](PELQ::GameStore& store) {
            std::vector<std::string> all{store.FindPlayer(player)->record.SerializeAsString()};
            const auto add = [&all](const auto& records) {
                for (const auto& record : records) all.push_back(record.SerializeAsString());
            };
            add(store.All<pb::PBInstHero>(player));
            add(store.All<pb::PBInstEquip>(player));
            add(store.All<pb::PBInstGood>(player));
            add(store.All<pb::PBInstSkill>(player));
            add(store.All<pb::PBInstPlayerProp>(player));
            add(store.All<pb::PBInstMail>(player));
            return all;
        });
    }

    // Gives -1 for a prop that has no record, which tells it from a record whose total is 0.
    std::int64_t Prop(std::int64_t player, const std::string& id) {
        return Read([&](PELQ::GameStore& store) {
            const auto prop = store.FindByKey<pb::PBInstPlayerProp>(player, id);
            return prop ? prop->totalcount() : -1;
        });
    }

    /// A piece that comes with skills, from the tables.
    std::string EquipWithSkills() const {
        // Takes the first fitting row in table order, and gives an empty string when no row has
        // skills.
        for (const auto* row : *PELQ::DictDataManager::Instance().dictEquipEquip->getList()) {
            if (!rules.EquipSkills(row->id).empty()) return row->id;
        }
        return {};
    }

    // The order of these members matters: the server is built from the folder, the rules and the
    // clock, and the grants from the server's entry point. They are destroyed in reverse, so the
    // server goes before what it was built on.
    base::Clock clock;
    base::TemporaryFolder folder;
    PELQ::TableRules rules{base::AssetFolder()};
    PELQ::GameServer server{PELQ::GameServerOptions{folder.Path()}, rules, clock};
    ServerGrants grants{server.Entry()};
};

// Grants of the same thing are repeated on purpose, to tell setting a value from adding to it.
TEST_F(ServerGrantsTest, GrantsMakeTheRecordsOfASyncAndSetWhatTheyName) {
    const std::int64_t player = NewPlayer("甲");
    const std::int64_t other = NewPlayer("乙");
    EXPECT_EQ(grants.FindPlayer("乙"), other);
    EXPECT_EQ(grants.FindPlayer("丙"), std::nullopt);

    EXPECT_TRUE(grants.Grant(player, "level 18"));
    EXPECT_TRUE(grants.Grant(player, "prop ruby 5000"));
    EXPECT_TRUE(grants.Grant(player, "prop ruby 4000"));
    EXPECT_TRUE(grants.Grant(player, "good 31 3"));
    // The second grant replaces the number: one record with 5 is expected, neither 8 nor two
    // records.
    EXPECT_TRUE(grants.Grant(player, "good 31 5"));
    const auto record = Read([&](PELQ::GameStore& store) { return store.FindPlayer(player)->record; });
    EXPECT_EQ(record.level(), 18);
    EXPECT_EQ(record.saveexp(), 18);
    // The total is 0 and not -1, so the level grant leaves an exp record behind even for a player
    // who had none.
    EXPECT_EQ(Prop(player, "exp"), 0);
    // The total is set, and the day's counters move with it as the client's own changes move them.
    const auto ruby =
        Read([&](PELQ::GameStore& store) { return *store.FindByKey<pb::PBInstPlayerProp>(player, "ruby"); });
    EXPECT_EQ(ruby.totalcount(), 4000);
    // From 0 to 5000 adds 5000 to the day's gains; from 5000 down to 4000 books -1000 as the day's
    // loss. The two sum to the total of 4000.
    EXPECT_EQ(ruby.dailyaddcount(), 5000);
    EXPECT_EQ(ruby.dailydescount(), -1000);
    const auto goods = Read([&](PELQ::GameStore& store) { return store.All<pb::PBInstGood>(player); });
    ASSERT_EQ(goods.size(), 1U);
    EXPECT_EQ(goods[0].goodid(), "31");
    EXPECT_EQ(goods[0].goodnum(), 5);

    // Heroes and pieces come with the skills that the server gives them in a sync; a held hero is raised.
    const std::string heroId = rules.PlayableHeroes().front();
    const std::string equipId = EquipWithSkills();
    ASSERT_FALSE(equipId.empty());
    EXPECT_TRUE(grants.Grant(player, "hero " + heroId));
    // The hero is already held by now, so this must change its level and stars and not make a
    // second one.
    EXPECT_TRUE(grants.Grant(player, "hero " + heroId + " 30 3"));
    EXPECT_TRUE(grants.Grant(player, "equip " + equipId + " 2"));
    const auto heroes = Read([&](PELQ::GameStore& store) { return store.All<pb::PBInstHero>(player); });
    ASSERT_EQ(heroes.size(), 1U);
    EXPECT_EQ(heroes[0].level(), 30);
    EXPECT_EQ(heroes[0].starlev(), 3);
    // Lists the skill ids filed under one owner, where the owner is the record id of a hero or a
    // piece and not the player's id.
    const auto skillsOf = [&](std::int64_t owner) {
        const auto skills = Read([&](PELQ::GameStore& store) { return store.ByOwner<pb::PBInstSkill>(player, owner); });
        std::vector<std::string> ids;
        for (const auto& skill : skills) ids.push_back(skill.skillid());
        return ids;
    };
    EXPECT_THAT(skillsOf(heroes[0].id()), UnorderedElementsAreArray(rules.HeroSkills(heroId)));
    const auto pieces = Read([&](PELQ::GameStore& store) { return store.All<pb::PBInstEquip>(player); });
    // Unlike goods, which share one record with a number, two pieces are two records, each with
    // its own skills.
    ASSERT_EQ(pieces.size(), 2U);
    for (const auto& piece : pieces) {
        EXPECT_EQ(piece.herouid(), -1);
        EXPECT_THAT(skillsOf(piece.id()), UnorderedElementsAreArray(rules.EquipSkills(equipId)));
    }

    // VIP 3 is the total of the first three rows' steps, which the client counts off in table order.
    EXPECT_TRUE(grants.Grant(player, "vip 3"));
    // The rows 0, 1 and 2 are summed, so VIP 3 does not include the step of row 3.
    std::int64_t steps = 0;
    for (int vip = 0; vip < 3; ++vip) steps += PELQ::DictDataManager::Instance().dictRechargeVip->GetModel(vip)->upexp;
    EXPECT_EQ(Prop(player, "huiyuan_val"), steps);

    // A mail waits for the tick pull, and a logged-in client needs no new login for it.
    EXPECT_FALSE(grants.Grant(other, "mail 门派 奖励 player,ruby,,100#good,,31,2"));
    const auto mails = Read([&](PELQ::GameStore& store) { return store.UndeliveredMails(other); });
    ASSERT_EQ(mails.size(), 1U);
    // The title holds a space, so it reaches up to the last word, which is the reward list; that
    // list is stored as it was written.
    EXPECT_EQ(mails[0].title(), "门派 奖励");
    EXPECT_EQ(mails[0].reward(), "player,ruby,,100#good,,31,2");
    // The hero granted to the first player must not turn up with the second.
    EXPECT_TRUE(Read([&](PELQ::GameStore& store) { return store.All<pb::PBInstHero>(other).empty(); }));
}

TEST_F(ServerGrantsTest, ABadGrantFailsAndChangesNothing) {
    const std::int64_t player = NewPlayer("甲");
    const std::string heroId = rules.PlayableHeroes().front();
    // Gives the player a ruby record first, so that a refused grant would have an existing amount
    // to spoil as well as new records to add.
    ASSERT_TRUE(grants.Grant(player, "prop ruby 50"));
    const auto before = Everything(player);
    // Each case pairs a grant with a part of its expected message. They cover a wrong number of
    // words, numbers with trailing letters, numbers too big for 64 bits, values out of range and
    // unknown ids. The mail whose second reward lacks its count shows that one bad entry refuses
    // the whole mail, though the first is well formed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "takes prop, level"},
        {"fly 3", "takes prop, level"},
        {"level", "takes level N"},
        {"level 18 19", "takes level N"},
        {"level 0", "at least 1"},
        {"level 101", "no player level 101"},
        {"level 1x", "\"1x\""},
        {"prop nothing 5", "no player prop \"nothing\""},
        {"prop ruby -1", "at least 0"},
        {"prop ruby 99999999999999999999", "not a whole number"},
        {"good 999999 1", "no good \"999999\""},
        {"good 31 0", "at least 1"},
        {"equip nothing", "no equipment \"nothing\""},
        {"equip " + EquipWithSkills() + " many", "\"many\""},
        {"hero nothing", "no hero \"nothing\""},
        {"hero " + heroId + " 101", "no level 101"},
        {"hero " + heroId + " 10 7", "no star 7"},
        {"hero " + heroId + " 10 3 1", "takes hero ID"},
        {"vip 99", "no VIP level 99"},
        {"mail 奖励", "takes mail TITLE REWARDS"},
        {"mail 奖励 player,nothing,,5", "nothing for the reward \"player,nothing,,5\""},
        {"mail 奖励 good,,31,2#good,,31", "not class,prop,object,count"},
        {"mail 奖励 good,,31,0", "at least 1"},
    };
    for (const auto& [grant, message] : cases) {
        try {
            grants.Grant(player, grant);
            ADD_FAILURE() << grant << " was granted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << grant;
        }
        // Compared after each grant against the same first state, so a change is reported with the
        // grant that made it.
        EXPECT_EQ(Everything(player), before) << grant;
    }
}

TEST_F(ServerGrantsTest, WorkThatFailsHalfwayKeepsNothingAndIsThrown) {
    const std::int64_t player = NewPlayer("甲");
    const auto before = Everything(player);
    EXPECT_THROW(Entry().RunFor(player,
                                [&](Requests& requests) {
                                    PELQ::GameStore& store = requests.Store();
                                    pb::PBInstGood good;
                                    good.set_goodid("31");
                                    good.set_goodnum(9);
                                    // The record is written before the throw, so there is
                                    // something to undo; the exception must then come out of
                                    // RunFor to the caller.
                                    store.Insert(player, good, store.NewChange(player, requests.NowMillis()));
                                    throw std::runtime_error("halfway");
                                }),
                 std::runtime_error);
    EXPECT_EQ(Everything(player), before);
    // A request for a player that the store lacks is refused like one of a stale session.
    EXPECT_THROW(grants.Grant(player + 1000, "prop ruby 1"), std::runtime_error);
}

}  // namespace
