/*
 * Checks what a sync request does to a player's stored records, and what its answer tells the
 * client. Most tests build a request from copies in a Model, send it through Sync, which fills in
 * the kind and the table version, and read the answer or the server's store. Requests expected to
 * fail go through Refusal instead, so those tests set kind and table version themselves where they
 * matter. The kind decides how strict the server is: an ordinary kind such as 57 is refused whole
 * for a bad record, while mustSucceed has the bad record skipped and the rest applied.
 */
#include <atomic>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "server/Mailbox.h"
#include "tests/server/SyncModel.h"
#include "tests/server/TestWorld.h"

namespace test {
namespace {

using PELQ::OpDefine;
using testing::ElementsAre;
using testing::SizeIs;

TEST(SyncTest, EmptyRequestSucceedsAndAnswersNothing) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    const auto answer = Sync(client, {});
    // Zero bytes means that no field at all is set: an empty request gets neither a player record
    // nor an empty change back.
    EXPECT_EQ(answer.ByteSizeLong(), 0u);
}

TEST(SyncTest, UpdatesAreStoredAndEchoedAndOnlyTheClientsFieldsChange) {
    TestWorld world;
    auto client = world.Client("a");
    const auto game = client.Enter();
    Model model(game);
    pb::CSSyncInstData request;
    auto* player = request.mutable_updateinstplayer();
    *player = game.instplayer();
    player->set_name("云中客");
    player->set_level(3);
    player->set_guidedata("111");
    // The creation time belongs to the server. The 5 sent here is dropped without a refusal, and
    // the answer carries the time from the begin-game answer.
    player->set_createtime(5);
    auto coin = model.Prop("coin", 250);
    // The copy keeps the id of the coin row but claims another key. The row is found by its id and
    // its key stays coin, so a client cannot turn one currency into another.
    coin.set_propid("ruby");
    *request.add_updateinstplayerprops() = coin;
    const auto answer = Sync(client, request);

    EXPECT_EQ(answer.updateinstplayer().name(), "云中客");
    EXPECT_EQ(answer.updateinstplayer().level(), 3);
    EXPECT_EQ(answer.updateinstplayer().guidedata(), "");
    EXPECT_EQ(answer.updateinstplayer().createtime(), game.instplayer().createtime());
    ASSERT_THAT(answer.updateinstplayerprops(), SizeIs(1));
    EXPECT_EQ(answer.updateinstplayerprops(0).propid(), "coin");
    EXPECT_EQ(answer.updateinstplayerprops(0).totalcount(), 250);
    // The model has not applied the answer, so it still holds the version from before the update.
    // A stored change has to give the record a new one, because old copies are told apart by it.
    EXPECT_NE(answer.updateinstplayerprops(0).version(), model.props["coin"].version());
    EXPECT_THAT(answer.updateinstheros(), SizeIs(0));
}

TEST(SyncTest, NewHeroesAndPiecesComeWithTheirSkills) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    pb::CSSyncInstData request;
    request.add_addheros("hero-1");
    request.add_addheros("hero-404");
    request.add_addequips("equip-1");
    // The same piece twice is no duplicate: pieces are separate records, so this makes two with
    // ids of their own. Heroes and goods differ, as the second request below shows.
    request.add_addequips("equip-1");
    auto* good = request.add_addgoods();
    good->set_goodid("good-7");
    good->set_num(3);
    const auto answer = Sync(client, request);

    ASSERT_THAT(answer.addinstheros(), SizeIs(2));
    const auto& hero = answer.addinstheros(0);
    EXPECT_EQ(hero.level(), 1);
    EXPECT_EQ(hero.starlev(), 1);
    EXPECT_EQ(answer.addinstheros(1).heroid(), "hero-404");
    ASSERT_THAT(answer.addinstequips(), SizeIs(2));
    EXPECT_NE(answer.addinstequips(0).id(), answer.addinstequips(1).id());
    // A herouid of -1 marks a piece that no hero wears.
    EXPECT_EQ(answer.addinstequips(0).herouid(), -1);
    std::vector<std::string> heroSkills;
    int pieceSkills = 0;
    // Skills of heroes and of pieces come in one list. The owner's id tells them apart: herouid
    // for a hero's skill, an equipuid above 0 for a piece's.
    for (const auto& skill : answer.addinstskills()) {
        if (skill.herouid() == hero.id()) heroSkills.push_back(skill.skillid());
        if (skill.equipuid() > 0) ++pieceSkills;
    }
    EXPECT_THAT(heroSkills, ElementsAre("skill-11", "skill-12", "skill-13"));
    EXPECT_EQ(pieceSkills, 2);
    ASSERT_THAT(answer.addinstgoods(), SizeIs(1));
    EXPECT_EQ(answer.addinstgoods(0).goodnum(), 3);

    // Adding what is owned gives it back: the hero with its skills, the stack set to the count.
    good->set_num(5);
    // Pieces would be made anew on each request and bring skills along. Without them, the three
    // skills counted below are those of hero-1 alone.
    request.clear_addequips();
    const auto again = Sync(client, request);
    EXPECT_EQ(again.addinstheros(0).id(), hero.id());
    EXPECT_THAT(again.addinstskills(), SizeIs(3));
    EXPECT_EQ(again.addinstgoods(0).id(), answer.addinstgoods(0).id());
    // The count is set and not added: a stack of 3 granted with 5 holds 5, not 8.
    EXPECT_EQ(again.addinstgoods(0).goodnum(), 5);
}

TEST(SyncTest, DeletedHeroLeavesItsPiecesUnwornAndTakesItsSkills) {
    TestWorld world;
    auto client = world.Client("a");
    Model model(client.Enter());
    pb::CSSyncInstData grant;
    grant.add_addheros("hero-2");
    grant.add_addequips("equip-1");
    model.Apply(Sync(client, grant));
    // Copies, not references: the model replaces its records when later answers are applied. One
    // hero and one piece were granted, so the first entry of each map is the right one.
    const auto hero = model.heroes.begin()->second;
    auto piece = model.equips.begin()->second;

    pb::CSSyncInstData wear;
    piece.set_herouid(hero.id());
    // Changing the id along with the wearer makes the server renew the piece's skills. It loses
    // the skill of equip-1 and gains none, which matters for the count at the end.
    piece.set_equipid("equip-2");
    *wear.add_updateinstequips() = piece;
    const auto worn = Sync(client, wear, 7);
    EXPECT_EQ(worn.updateinstequips(0).herouid(), hero.id());
    EXPECT_THAT(worn.deleteskills(), SizeIs(1));  // the old piece's skill, renewed for the new id (none)
    model.Apply(worn);

    pb::CSSyncInstData spend;
    spend.add_deleteheros(hero.id());
    // Naming the hero twice must do no more than naming it once. The answer repeats the id, but
    // the piece is listed once and the skill is deleted once.
    spend.add_deleteheros(hero.id());
    const auto spent = Sync(client, spend, 27);
    EXPECT_THAT(spent.deleteheros(), ElementsAre(hero.id(), hero.id()));
    ASSERT_THAT(spent.updateinstequips(), SizeIs(1));
    EXPECT_EQ(spent.updateinstequips(0).herouid(), -1);
    // The piece has no skill any more, so the one deleted here is the hero's own.
    EXPECT_THAT(spent.deleteskills(), SizeIs(1));
}

TEST(SyncTest, RecordIdsAreNeverGivenTwiceAlsoPastDeletionsAndRestarts) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    pb::CSSyncInstData grant;
    grant.add_addequips("equip-1");
    const auto first = Sync(client, grant);
    ASSERT_THAT(first.addinstequips(), SizeIs(1));
    std::int64_t highest = first.addinstequips(0).id();
    // The highest id is taken over pieces and skills together, and new records of both kinds have
    // to lie above it.
    for (const auto& skill : first.addinstskills()) highest = std::max(highest, skill.id());
    // The newest records go, and the store is opened again: their ids stay spent.
    pb::CSSyncInstData drop;
    drop.add_deleteequips(first.addinstequips(0).id());
    // The skills have to go as well. If one stayed, its row would still show a high id, and a
    // server that merely counts on from the highest stored row could pass this test.
    EXPECT_THAT(Sync(client, drop).deleteskills(), SizeIs(first.addinstskills_size()));
    world.Restart();
    auto again = world.Client("a");
    again.Enter();
    const auto second = Sync(again, grant);
    ASSERT_THAT(second.addinstequips(), SizeIs(1));
    EXPECT_GT(second.addinstequips(0).id(), highest);
    for (const auto& skill : second.addinstskills()) EXPECT_GT(skill.id(), highest);
}

TEST(SyncTest, ForeignRecordsAreRefusedButSkippedWhenResent) {
    TestWorld world;
    auto mine = world.Client("a");
    Model model(mine.Enter());
    auto theirs = world.Client("b");
    Model other(theirs.Enter());
    const auto theirCoin = other.props.at("coin");

    pb::CSSyncInstData request;
    // Three parts in one request: another player's coin raised to a million, the player's own coin
    // set to 10, and a delete that names the foreign coin's id in the list of heroes.
    auto stolen = theirCoin;
    stolen.set_totalcount(1'000'000);
    *request.add_updateinstplayerprops() = stolen;
    *request.add_updateinstplayerprops() = model.Prop("coin", 10);
    request.add_deleteheros(theirCoin.id());
    request.set_cstype(57);
    request.set_dictversion("1");
    EXPECT_EQ(mine.Refusal(OpDefine::CSSyncInstData, request), "sync_foreign_record");

    // The refusal stored nothing, so the version of the player's own coin is still current. As a
    // resend, the foreign update and the foreign delete are dropped, and only the own coin is
    // stored and answered.
    const auto resent = Sync(mine, request, mustSucceed);
    ASSERT_THAT(resent.updateinstplayerprops(), SizeIs(1));
    EXPECT_EQ(resent.updateinstplayerprops(0).id(), model.props.at("coin").id());
    EXPECT_THAT(resent.deleteheros(), SizeIs(0));
    // The other player's coin is untouched.
    pb::CSSyncInstData nothing;
    auto check = other.Prop("coin", 0);
    *nothing.add_updateinstplayerprops() = check;
    // The lambda changes a copy, so the request it starts from stays without a table version.
    EXPECT_EQ(theirs.Refusal(OpDefine::CSSyncInstData,
                             [&] {
                                 pb::CSSyncInstData r = nothing;
                                 r.set_dictversion("old");
                                 return r;
                             }()),
              "update_new_dict_version");
    // A resent request is never refused for its table version.
    pb::CSSyncInstData stale = nothing;
    stale.set_dictversion("old");
    EXPECT_NO_THROW(Sync(theirs, stale, mustSucceed));
}

/// A sync that names a record the player does not hold, or that would leave a balance below 0, is refused whole and
/// stores nothing; the resender's request skips the one and keeps the other, as it always has.
TEST(SyncTest, StaleRecordsAndOverspendingAreRefusedWholeButNotWhenResent) {
    // Ids that exist only once a case has set up its world. The table is written before that, so
    // its entries are functions that get these values when the request is built.
    struct Held {
        std::int64_t stack = 0;
        std::int64_t goneStack = 0;
        std::int64_t hero = 0;
        pb::PBInstPlayerProp theirCoin;
    };
    using Build = std::function<void(pb::CSSyncInstData&, Model&, const Held&)>;
    // Builds a stack update from an id and a count, without a version. That is not taken for a
    // stale copy: setting the held stack to 0 this way is answered.
    auto stack = [](std::int64_t id, int count) {
        pb::PBInstGood good;
        good.set_id(id);
        good.set_goodid("good-1");
        good.set_goodnum(count);
        return good;
    };
    struct Case {
        const char* what;
        int kind;
        Build build;
        /// The refusal's code and text, or empty when the sync is answered.
        std::string code;
        // An empty text next to a code means the text is not compared. The marks {gone} and {hero}
        // stand for ids and are replaced before the comparison.
        std::string text;
    };
    // Zero is allowed and -1 is not, but only for goods and currencies: a counter such as
    // player_login_count may go below zero. Updating a stack that is gone is refused, while
    // deleting it is answered, since the result is what the client wanted.
    const std::vector<Case> cases{
        {"a held stack to 0", 57, [&](auto& r, auto&, const auto& h) { *r.add_updateinstgoods() = stack(h.stack, 0); }},
        {"a held stack to -1", 57,
         [&](auto& r, auto&, const auto& h) { *r.add_updateinstgoods() = stack(h.stack, -1); }, "sync_below_zero",
         "还魂丹不足"},
        {"a held stack to -1, resent", mustSucceed,
         [&](auto& r, auto&, const auto& h) { *r.add_updateinstgoods() = stack(h.stack, -1); }},
        {"a currency to 0", 57,
         [](auto& r, auto& m, const auto&) { *r.add_updateinstplayerprops() = m.Prop("ruby", 0); }},
        {"a currency to -1", 57,
         [](auto& r, auto& m, const auto&) { *r.add_updateinstplayerprops() = m.Prop("ruby", -1); }, "sync_below_zero",
         "灵石不足"},
        {"a currency to -1, resent", mustSucceed,
         [](auto& r, auto& m, const auto&) { *r.add_updateinstplayerprops() = m.Prop("ruby", -1); }},
        {"a currency by its key alone to -1", 57,
         [](auto& r, auto&, const auto&) {
             // No id is set, so the row can only be found by its key. The balance check has to
             // hold on this path too.
             auto* ruby = r.add_updateinstplayerprops();
             ruby->set_propid("ruby");
             ruby->set_totalcount(-1);
         },
         "sync_below_zero", "灵石不足"},
        {"a counter that is no currency to -1", 57,
         [](auto& r, auto& m, const auto&) { *r.add_updateinstplayerprops() = m.Prop("player_login_count", -1); }},
        {"a negative grant of goods", 57,
         [](auto& r, auto&, const auto&) {
             // Index 0 is the entry just added, as nothing else in the request adds goods.
             r.add_addgoods()->set_goodid("good-1");
             r.mutable_addgoods(0)->set_num(-1);
         },
         "sync_below_zero", "还魂丹不足"},
        {"a negative grant of goods, resent", mustSucceed,
         [](auto& r, auto&, const auto&) {
             r.add_addgoods()->set_goodid("good-1");
             r.mutable_addgoods(0)->set_num(-1);
         }},
        {"a stack that is gone", 57,
         [&](auto& r, auto&, const auto& h) { *r.add_updateinstgoods() = stack(h.goneStack, 3); },
         "sync_missing_record", "记录 {gone} 不存在"},
        {"a stack that is gone, resent", mustSucceed,
         [&](auto& r, auto&, const auto& h) { *r.add_updateinstgoods() = stack(h.goneStack, 3); }},
        {"a prop of an id that never was", 57,
         [](auto& r, auto& m, const auto&) {
             auto ruby = m.Prop("ruby", 5);
             // The key still says ruby, but a given id that matches no record is refused. The key
             // is no fallback for a wrong id, only for one left out.
             ruby.set_id(ruby.id() + 100000);
             *r.add_updateinstplayerprops() = ruby;
         },
         "sync_missing_record", ""},
        {"another player's coin", 57,
         [](auto& r, auto&, const auto& h) { *r.add_updateinstplayerprops() = h.theirCoin; }, "sync_foreign_record",
         ""},
        {"one's own hero in the list of goods", 57,
         [&](auto& r, auto&, const auto& h) { *r.add_updateinstgoods() = stack(h.hero, 1); }, "sync_wrong_list",
         "记录 {hero} 不是物品，放错了列表"},
        {"deleting a stack that is gone", 57, [](auto& r, auto&, const auto& h) { r.add_deletegoods(h.goneStack); }},
    };
    // Each case gets a world of its own, because answered cases change the store and would shift
    // the ids and balances of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        auto client = world.Client("a");
        Model model(client.Enter());
        Held held;
        held.theirCoin = Model(world.Client("b").Enter()).props.at("coin");
        pb::CSSyncInstData setup;
        // Two stacks of 2 each: the first stays as the held one, the second is deleted below. The
        // answer lists them in the order they were added.
        for (const auto* id : {"good-1", "good-2"}) {
            auto* good = setup.add_addgoods();
            good->set_goodid(id);
            good->set_num(2);
        }
        setup.add_addheros("hero-2");
        const auto made = Sync(client, setup);
        held.stack = made.addinstgoods(0).id();
        held.goneStack = made.addinstgoods(1).id();
        held.hero = made.addinstheros(0).id();
        pb::CSSyncInstData drop;
        // The id was real and is now spent, which differs from the case of an id that never was.
        drop.add_deletegoods(held.goneStack);
        Sync(client, drop);

        pb::CSSyncInstData request;
        *request.add_updateinstplayerprops() = model.Prop("coin", 77);
        c.build(request, model, held);
        request.set_cstype(c.kind);
        request.set_dictversion("1");
        auto& store = world.server->Store();
        // Answered cases have to store the harmless coin change too. For the resent ones this
        // shows that only the bad part was skipped.
        if (c.code.empty()) {
            EXPECT_NO_THROW(client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request));
            EXPECT_EQ(store.Find<pb::PBInstPlayerProp>(client.playerId, model.props.at("coin").id())->totalcount(), 77);
            continue;
        }
        EXPECT_EQ(client.Refusal(OpDefine::CSSyncInstData, request), c.code);
        if (!c.text.empty()) {
            auto text = c.text;
            if (const auto at = text.find("{gone}"); at != std::string::npos) {
                // Both marks are 6 characters long. With an id of 42, the text for the missing
                // stack reads 记录 42 不存在.
                text.replace(at, 6, std::to_string(held.goneStack));
            }
            if (const auto at = text.find("{hero}"); at != std::string::npos) {
                text.replace(at, 6, std::to_string(held.hero));
            }
            EXPECT_EQ(client.RefusalText(), text);
        }
        // Nothing of the refused request is stored, its other changes included.
        EXPECT_EQ(store.Find<pb::PBInstPlayerProp>(client.playerId, model.props.at("coin").id())->totalcount(),
                  model.props.at("coin").totalcount());
        // The stack still holds the 2 it was set up with, so neither the 0 and -1 updates nor the
        // negative grants got through in a refused case.
        EXPECT_EQ(store.Find<pb::PBInstGood>(client.playerId, held.stack)->goodnum(), 2);
    }
}

TEST(SyncTest, ClaimedMailLosesItsRewardAndNeverGoesBack) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    // Puts the mail straight into the store, as no client request creates one here. The returned
    // record has the id and version that the claim needs.
    auto mail = PELQ::Mailbox::Send(world.server->Store(), client.playerId, 1, 0, "t", "d", "player,coin,,100", "");
    pb::CSSyncInstData claim;
    mail.set_state(2);
    // The client may move the state but not the title, which comes back as it was sent. State 2 is
    // the claimed one, and reaching it empties the reward.
    mail.set_title("changed");
    *claim.add_updateinstmails() = mail;
    const auto claimed = Sync(client, claim, 18);
    EXPECT_EQ(claimed.updateinstmails(0).state(), 2);
    EXPECT_EQ(claimed.updateinstmails(0).reward(), "");
    EXPECT_EQ(claimed.updateinstmails(0).title(), "t");
    // A copy of the claimed mail taken before the claim is refused; one taken after it cannot turn it back.
    mail.set_state(0);
    *claim.mutable_updateinstmails(0) = mail;
    claim.set_cstype(16);
    claim.set_dictversion("1");
    EXPECT_EQ(client.Refusal(OpDefine::CSSyncInstData, claim), "sync_stale_record");
    // With the current version the copy is no longer stale, so the request is answered. The state
    // 0 in it is still ignored and the mail stays claimed, so the two guards work independently.
    mail.set_version(claimed.updateinstmails(0).version());
    *claim.mutable_updateinstmails(0) = mail;
    EXPECT_EQ(Sync(client, claim, 16).updateinstmails(0).state(), 2);
}

TEST(SyncTest, OversizedRequestsAreRefused) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    pb::CSSyncInstData request;
    // 2001 ids are too many even for the resender, whose other faults are skipped. The ids need
    // not exist, since the size alone decides.
    for (int i = 0; i < 2001; ++i) request.add_deletemails(i + 100000);
    request.set_cstype(mustSucceed);
    EXPECT_EQ(client.Refusal(OpDefine::CSSyncInstData, request), "sync_too_large");
    pb::CSSyncInstData text;
    // A single long text is refused as well, so the limit does not only count list entries.
    text.mutable_updateinstplayer()->set_heroarray(std::string(9000, 'x'));
    EXPECT_EQ(client.Refusal(OpDefine::CSSyncInstData, text), "sync_too_large");
}

TEST(SyncTest, RequestsRunTogetherStillStandOrFallAlone) {
    TestWorld world;
    auto owner = world.Client("owner");
    owner.Enter();
    pb::CSSyncInstData make;
    make.add_addequips("equip-2");
    const auto foreignPiece = Sync(owner, make).addinstequips(0);

    constexpr int players = 8;
    constexpr int rounds = 20;
    // Filled completely before the first thread starts: the threads hold references to its
    // elements, and a later push_back could move them.
    std::vector<TestClient> clients;
    for (int i = 0; i < players; ++i) {
        clients.push_back(world.Client("p" + std::to_string(i)));
        clients.back().Enter();
    }
    std::vector<std::thread> threads;
    std::atomic<int> refused = 0;
    for (auto& client : clients) {
        threads.emplace_back([&client, &refused, foreignPiece] {
            for (int round = 0; round < rounds; ++round) {
                pb::CSSyncInstData good;
                // A new good for each round, so each round adds a stack. A repeated id would give
                // the old stack back and spoil the count at the end.
                good.add_addgoods()->set_goodid("good-" + std::to_string(round));
                good.mutable_addgoods(0)->set_num(1);
                Sync(client, good);
                // The rename is written before the foreign piece is met; the refusal must take it back.
                pb::CSSyncInstData bad;
                bad.mutable_updateinstplayer()->set_name("冒名");
                *bad.add_updateinstequips() = foreignPiece;
                bad.set_cstype(57);
                bad.set_dictversion("1");
                // The threads only count, in an atomic, and the check is made once after the join:
                // 8 players with 20 rounds make 160 refusals.
                if (client.Refusal(OpDefine::CSSyncInstData, bad) == "sync_foreign_record") ++refused;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(refused, players * rounds);
    for (int i = 0; i < players; ++i) {
        // Entering again reads the player from the server. The name is still empty, so no rename
        // outlived its refused request, and the 20 stacks show that no good request was lost with
        // a bad one beside it.
        const auto game = world.Client("p" + std::to_string(i)).Enter();
        EXPECT_EQ(game.instplayer().name(), "");
        EXPECT_THAT(game.instgoods(), SizeIs(rounds));
    }
}

TEST(SyncTest, TheLogIsFoldedBackIntoTheStoreAsRequestsGoOn) {
    TestWorld world;
    auto client = world.Client("a");
    client.Enter();
    // Each round writes a new piece and a new stack, so the store keeps growing instead of
    // rewriting the same rows.
    for (int i = 0; i < 600; ++i) {
        pb::CSSyncInstData request;
        request.add_addequips("equip-2");
        auto* good = request.add_addgoods();
        good->set_goodid("good-" + std::to_string(i));
        good->set_num(1);
        Sync(client, request);
    }
    // Six hundred syncs write thousands of pages: the log holds only the latest, the file all that came before.
    const auto folder = world.folder.Path();
    // In SQLite's write-ahead mode new pages reach the main file only at a checkpoint. The world
    // is still open here, so the growth comes from checkpoints made while it ran and not from the
    // one at closing.
    EXPECT_GT(std::filesystem::file_size(folder / "game.db"), 128u * 1024);
    // SQLite reuses the log from its start after a complete checkpoint and does not shrink it by
    // default, so the size tells how far the log ever grew: it must stay below 12 MiB.
    EXPECT_LT(std::filesystem::file_size(folder / "game.db-wal"), 12u * 1024 * 1024);
}

}  // namespace
}  // namespace test
