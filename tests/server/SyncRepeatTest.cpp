// A sync sent again after its answer was lost: nothing is granted twice, and nothing stale overwrites what
// replaced it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/server/SyncModel.h"
#include "tests/server/TestWorld.h"

namespace test {
namespace {

using PELQ::OpDefine;
using testing::SizeIs;

/// A grant whose answer is lost is built again from the unchanged model and sent again, perhaps after another sync;
/// every reward must exist exactly once.
TEST(SyncTest, AGrantWhoseAnswerWasLostIsNotGrantedTwice) {
    for (const bool syncBetween : {false, true}) {
        SCOPED_TRACE(syncBetween ? "with a sync between" : "resent at once");
        TestWorld world;
        auto client = world.Client("a");
        Model model(client.Enter());
        auto grant = [&] {
            pb::CSSyncInstData request;
            *request.add_updateinstplayerprops() = model.Prop("exp", model.props.at("exp").totalcount() + 50);
            request.add_addequips("equip-1");
            request.add_addequips("equip-2");
            request.add_addheros("hero-1");
            return request;
        };
        Sync(client, grant(), mustSucceed);  // the answer never arrives
        if (syncBetween) {
            pb::CSSyncInstData other;
            *other.add_updateinstplayerprops() = model.Prop("coin", 30);
            model.Apply(Sync(client, other, 59));
        }
        const auto retry = Sync(client, grant(), mustSucceed);
        model.Apply(retry);
        EXPECT_EQ(model.props.at("exp").totalcount(), 50);
        EXPECT_THAT(retry.addinstequips(), SizeIs(2));
        EXPECT_THAT(retry.addinstheros(), SizeIs(1));

        // The server holds exactly one of each.
        auto& store = world.server->Store();
        EXPECT_THAT(store.All<pb::PBInstEquip>(client.playerId), SizeIs(2));
        EXPECT_THAT(store.All<pb::PBInstHero>(client.playerId), SizeIs(1));
        EXPECT_THAT(store.All<pb::PBInstSkill>(client.playerId), SizeIs(4));
        // A later grant that the client did see makes new pieces again.
        pb::CSSyncInstData next;
        *next.add_updateinstplayerprops() = model.Prop("exp", 60);
        next.add_addequips("equip-1");
        model.Apply(Sync(client, next, mustSucceed));
        EXPECT_THAT(store.All<pb::PBInstEquip>(client.playerId), SizeIs(3));
    }
}

/// A draw's answer is lost: the server spent the price, the client still holds its old copies. What it sends from
/// them must not overwrite the spent balance: the player's next change is refused, the resender's keeps the stored
/// records and answers them, and copies taken from that answer are current again.
TEST(SyncTest, ACopyOfAVersionTheClientNeverSawReplacedDoesNotOverwriteIt) {
    TestWorld world;
    auto client = world.Client("a");
    Model model(client.Enter());
    auto& store = world.server->Store();
    auto stored = [&](const std::string& key) {
        return store.Find<pb::PBInstPlayerProp>(client.playerId, model.props.at(key).id())->totalcount();
    };
    pb::CSSyncInstData bought;
    *bought.add_updateinstplayerprops() = model.Prop("ruby", 2000);
    model.Apply(Sync(client, bought, 59));
    const auto coin = model.props.at("coin").totalcount();

    pb::CSSyncInstData draw;
    *draw.add_updateinstplayerprops() = model.Prop("ruby", 1100);
    *draw.add_updateinstplayerprops() = model.Prop("coin", coin + 20000);
    Sync(client, draw, 56);  // the answer never arrives

    pb::CSSyncInstData again;
    *again.add_updateinstplayerprops() = model.Prop("ruby", 1900);
    *again.add_updateinstplayerprops() = model.Prop("exp", 5);
    again.set_cstype(56);
    again.set_dictversion("1");
    EXPECT_EQ(client.Refusal(OpDefine::CSSyncInstData, again), "sync_stale_record");
    EXPECT_EQ(client.RefusalText(), "属性数据已过期，请重新登录");
    EXPECT_EQ(stored("ruby"), 1100);
    EXPECT_EQ(stored("exp"), model.props.at("exp").totalcount()) << "nothing of a refused sync is stored";

    // An idle fight's result, built from the same old copies, with a prop the draw did not touch.
    pb::CSSyncInstData fight;
    *fight.add_updateinstplayerprops() = model.Prop("ruby", 2000);
    *fight.add_updateinstplayerprops() = model.Prop("coin", coin + 50);
    *fight.add_updateinstplayerprops() = model.Prop("exp", 30);
    const auto settled = Sync(client, fight, mustSucceed);
    model.Apply(settled);
    EXPECT_EQ(model.props.at("ruby").totalcount(), 1100);
    EXPECT_EQ(model.props.at("coin").totalcount(), coin + 20000);
    EXPECT_EQ(model.props.at("exp").totalcount(), 30);
    EXPECT_EQ(stored("ruby"), 1100);
    EXPECT_EQ(stored("coin"), coin + 20000);
    EXPECT_EQ(stored("exp"), 30);

    // From the answer's copies the next change goes through, and a record sent twice in one sync is no stale copy.
    pb::CSSyncInstData next;
    *next.add_updateinstplayerprops() = model.Prop("ruby", 1000);
    *next.add_updateinstplayerprops() = model.Prop("ruby", 200);
    model.Apply(Sync(client, next, 56));
    EXPECT_EQ(stored("ruby"), 200);
    EXPECT_EQ(model.props.at("ruby").totalcount(), 200);
}

TEST(SyncTest, ATwiceLostAnswerIsStillGrantedOnce) {
    TestWorld world;
    auto client = world.Client("a");
    Model model(client.Enter());
    pb::CSSyncInstData grant;
    *grant.add_updateinstplayerprops() = model.Prop("coin", 100);
    grant.add_addequips("equip-1");
    Sync(client, grant, mustSucceed);
    Sync(client, grant, mustSucceed);
    const auto third = Sync(client, grant, mustSucceed);
    EXPECT_THAT(third.addinstequips(), SizeIs(1));
    EXPECT_THAT(world.server->Store().All<pb::PBInstEquip>(client.playerId), SizeIs(1));
}

/// A grant that quotes no stored record, or only the player record, carries no version to tell a resend by; the
/// same bytes again are still the same request, whatever its kind and across a restart.
TEST(SyncTest, TheSameBodyAgainIsAnsweredAsBeforeAndAppliedOnce) {
    for (const int kind : {57, mustSucceed}) {
        for (const bool restart : {false, true}) {
            for (const bool withPlayer : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << (restart ? ", restarted" : "")
                                                << (withPlayer ? ", with the player record" : ""));
                TestWorld world;
                auto client = world.Client("a");
                const auto game = client.Enter();
                pb::CSSyncInstData grant;
                grant.add_addequips("equip-1");
                if (withPlayer) *grant.mutable_updateinstplayer() = game.instplayer();
                const auto first = Sync(client, grant, kind);
                if (restart) world.Restart();
                // The same device, on the server that now runs.
                auto again = world.Client("a");
                again.playerId = client.playerId;
                again.playerKey = client.playerKey;
                again.accountKey = client.accountKey;
                again.serverId = client.serverId;
                const auto second = Sync(again, grant, kind);
                EXPECT_EQ(second.SerializeAsString(), first.SerializeAsString());
                auto& store = world.server->Store();
                EXPECT_THAT(store.All<pb::PBInstEquip>(client.playerId), SizeIs(1));
                EXPECT_THAT(store.All<pb::PBInstSkill>(client.playerId), SizeIs(1));
                // Another grant differs in its bytes, and is granted.
                grant.add_addequips("equip-2");
                Sync(again, grant, kind);
                EXPECT_THAT(store.All<pb::PBInstEquip>(client.playerId), SizeIs(3));
            }
        }
    }
}

}  // namespace
}  // namespace test
