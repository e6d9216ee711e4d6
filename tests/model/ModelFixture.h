/*
 * Builds a small game world in which model code runs with no server and no moving time. The
 * fixture fills the table singleton, plugs in a fake channel and a fixed clock, and hands a
 * begin-game answer to GrowFun, which turns it into the player that tests read. Requests sent by
 * the code under test wait in the channel until the test inspects them and answers or fails them,
 * which runs the stored handler. Tables, models, channel and clock are all reached through
 * process-wide state, so the fixture resets them before and after a test.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/AbilityTable.h"
#include "data/CaveTables.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "data/RewardTables.h"
#include "data/SectTables.h"
#include "data/SkillTables.h"
#include "data/TaskTable.h"
#include "model/Drop.h"
#include "model/GrowFun.h"
#include "model/HttpChannel.h"
#include "model/ServerClock.h"
#include "protocol/schema/Session.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"

namespace PELQ::test {

/// A game channel that keeps each request until the test answers it.
class FakeChannel final : public HttpChannel {
public:
    // One accepted request. The handler is kept beside the message so that Answer can run it
    // later, after SendHttp has returned.
    struct Sent {
        int opcode;
        std::shared_ptr<google::protobuf::MessageLite> message;
        HttpHandler handler;
        bool mask;
    };

    // Takes one request at a time: while one is unanswered it returns false, keeps nothing and
    // never runs the handler. A refused send leaves both `sent` and `requests` as they were.
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override {
        if (busy) return false;
        sent.push_back({opcode, std::move(message), std::move(handler), mask});
        busy = true;
        ++requests;
        return true;
    }
    bool sending() const override { return busy; }

    // The newest waiting request as a T. `sent` must not be empty, and the reference cast throws
    // std::bad_cast when the message has another type. Read what is needed before calling Answer,
    // which takes the request off the queue and may drop the last owner of the message.
    template <class T>
    T& Last() {
        return dynamic_cast<T&>(*sent.back().message);
    }
    /// Answers the oldest request with `answer`, or fails it when there is none.
    void Answer(std::shared_ptr<google::protobuf::MessageLite> answer, bool success = true) {
        // The request leaves the queue and `busy` is cleared before the handler runs, so a handler
        // that sends a follow-up is accepted instead of refused.
        Sent request = std::move(sent.front());
        sent.pop_front();
        busy = false;
        // The reply has the request's opcode plus one: a request sent as 100 is answered as 101.
        // On failure `answer` is ignored and the packet holds the request's own message.
        const Packet packet(request.opcode + 1, success ? std::move(answer) : request.message);
        request.handler(packet, success);
    }
    void Fail() { Answer(nullptr, false); }

    // Requests still waiting, oldest first. An answered one is gone from here, so count sends over
    // a whole test with `requests`.
    std::deque<Sent> sent;
    // Set by a send and cleared by an answer. Tests also write it by hand, to provoke a refusal or
    // to begin a new case.
    bool busy = false;
    int requests = 0;
};

/// A server clock that stands still at a set local time; server milliseconds read as that same calendar.
class FixedClock final : public ServerClock {
public:
    base::DateTime CurrentTime() const override { return now; }
    base::DateTime ToLocalTime(std::int64_t millis) const override { return base::DateTime::FromUnixMillis(millis); }
    std::int64_t ToServerMillis(base::DateTime local) const override { return local.UnixMillis(); }

    // Expected times in the tests hang on this value: creation dates are subtracted from it, and a
    // shop refresh eight hours on falls at 18:00.
    base::DateTime now{2024, 5, 10, 10, 0, 0};
};

using Row = ::test::Cells;

/// Each drop as "class/prop/object/count", for comparing lists of drops.
inline std::vector<std::string> DropTexts(const std::vector<Drop>& drops) {
    // Keeps the order of the drops. An empty part leaves its slashes standing, so a drop of class
    // "good" with no prop, object "gem" and count 1 reads "good//gem/1".
    std::vector<std::string> texts;
    for (const Drop& drop : drops) {
        texts.push_back(drop.className + "/" + drop.propName + "/" + drop.objName + "/" + std::to_string(drop.objNum));
    }
    return texts;
}

using ::test::Load;

/// The request's copy of the prop, or null when the request does not change it.
inline const pb::PBInstPlayerProp* PropIn(const pb::CSSyncInstData& request, std::string_view key) {
    // The first match wins, and the pointer leads into the request, so it lasts no longer than the
    // request does.
    for (const auto& prop : request.updateinstplayerprops()) {
        if (prop.propid() == key) return &prop;
    }
    return nullptr;
}

// A prop of player 7, the id that BeginGame uses. The record id is computed from the key before
// the key is moved away; it is the same for equal keys within a run, but its value should not be
// relied on.
inline pb::PBInstPlayerProp Prop(std::string key, std::int64_t total, std::string value = "") {
    pb::PBInstPlayerProp prop;
    prop.set_id(static_cast<std::int64_t>(std::hash<std::string>()(key) % 100000));
    prop.set_playeruid(7);
    prop.set_propid(std::move(key));
    prop.set_totalcount(total);
    prop.set_propval(std::move(value));
    return prop;
}

inline pb::PBInstHero Hero(std::int64_t id, std::string heroId, int level = 1, int star = 1) {
    pb::PBInstHero hero;
    hero.set_id(id);
    hero.set_heroid(std::move(heroId));
    hero.set_level(level);
    hero.set_starlev(star);
    return hero;
}

// A heroUid of -1 means nobody wears the piece, and then `pos` has no meaning even though it
// defaults to 0, a real slot.
inline pb::PBInstEquip Equip(std::int64_t id, std::string equipId, std::int64_t heroUid = -1, int pos = 0) {
    pb::PBInstEquip equip;
    equip.set_id(id);
    equip.set_equipid(std::move(equipId));
    equip.set_herouid(heroUid);
    equip.set_equippos(pos);
    equip.set_level(1);
    equip.set_starlev(1);
    return equip;
}

inline pb::PBInstGood Good(std::int64_t id, std::string goodId, int num) {
    pb::PBInstGood good;
    good.set_id(id);
    good.set_goodid(std::move(goodId));
    good.set_goodnum(num);
    return good;
}

/// The real facade and tables of a small world: two heroes and a companion, a sword and a hat, shards, a passive
/// skill, five player levels, a cave activity and a sect chore.
class ModelFixture : public ::testing::Test {
protected:
    // Old singletons are released first, so that no tables or player of an earlier test are
    // carried over. The members already exist when this body runs, so the addresses plugged in
    // here point to live objects.
    ModelFixture() {
        DictDataManager::Release();
        GrowFun::Release();
        HttpChannel::PlugGame(&channel);
        ServerClock::Plug(&clock);
        DictDataManager& dict = DictDataManager::Instance();
        // hero-2 has no attack_lev, so its attack stays 50 at any level, and no weapon_type, so no
        // weapon is suggested for it. The three star_up_good_id values must match ids in the goods
        // table below.
        Load(*dict.dictHeroHero, {{{"id", "hero-1"},
                                   {"name", "主角"},
                                   {"attack", "100"},
                                   {"attack_lev", "2.5"},
                                   {"qulity", "12"},
                                   {"hero_class", "2"},
                                   {"star_up_good_id", "shard-1"},
                                   {"summon_cost_good_num", "30"},
                                   {"weapon_type", "sward"}},
                                  {{"id", "hero-2"},
                                   {"attack", "50"},
                                   {"qulity", "13"},
                                   {"hero_class", "2"},
                                   {"star_up_good_id", "shard-2"},
                                   {"summon_cost_good_num", "20"}},
                                  {{"id", "girl-1"},
                                   {"qulity", "11"},
                                   {"hero_class", "1"},
                                   {"star_up_good_id", "shard-g"},
                                   {"can_has", "1"}}});
        // The sword's equip_sub_type has to be spelled exactly like hero-1's weapon_type for the
        // two to fit.
        Load(*dict.dictEquipEquip, {{{"id", "sword"},
                                     {"equip_type", "weapon"},
                                     {"equip_sub_type", "sward"},
                                     {"qulity", "11"},
                                     {"phy_attack", "10"},
                                     {"attack_lev", "1"},
                                     {"attack_star", "5"},
                                     {"equip_val", "7"},
                                     {"cost_coin", "100"},
                                     {"can_insert_good_num", "2"}},
                                    {{"id", "hat"},
                                     {"equip_type", "hat"},
                                     {"qulity", "13"},
                                     {"pyh_def", "4"},
                                     {"equip_val", "9"},
                                     {"cost_coin", "50"}}});
        // Raising a quality 11 piece from star 1 to 3 uses both rows, 2 + 3 = 5 copies of itself.
        Load(*dict.dictEquipEquipStar, {{{"id", "1"}, {"level", "1"}, {"qulity", "11"}, {"cost_self_num", "2"}},
                                        {{"id", "2"}, {"level", "2"}, {"qulity", "11"}, {"cost_self_num", "3"}}});
        Load(*dict.dictGood,
             {{{"id", "shard-1"}, {"good_type", "suipian"}, {"good_name", "主角碎片"}, {"qulity", "12"}},
              {{"id", "shard-2"}, {"good_type", "suipian"}, {"qulity", "13"}},
              {{"id", "shard-g"}, {"good_type", "girl_suipian"}, {"qulity", "11"}},
              {{"id", "gem"}, {"good_type", "baoshi"}, {"qulity", "11"}, {"abilityId", "ab-gem"}},
              {{"id", "flower"}, {"good_type", "flower"}, {"qulity", "10"}},
              {{"id", "potion"}, {"good_type", "yaoshui"}, {"qulity", "10"}}});
        // The goods and skill tables refer to these rows by id. A level 4 skill-1 gives 20 once
        // from ab-skill and 1 three times from ab-skill-lev, 23 in all.
        Load(*dict.dictAbility, {{{"id", "ab-gem"}, {"phy_attack", "3"}},
                                 {{"id", "ab-skill"}, {"phy_attack", "20"}},
                                 {{"id", "ab-skill-lev"}, {"phy_attack", "1"}}});
        Load(*dict.dictHeroSkill, {{{"id", "skill-1"},
                                    {"name", "归元"},
                                    {"hero_id", "hero-2"},
                                    {"hero_star", "2"},
                                    {"skill_trigger", "passtive_attr"},
                                    {"abilityid", "ab-skill"},
                                    {"abilityid_lev", "ab-skill-lev"}}});
        Load(*dict.dictPlayerLevel, {{{"id", "1"}, {"exp", "100"}},
                                     {{"id", "2"}, {"exp", "200"}},
                                     {{"id", "3"}, {"exp", "300"}},
                                     {{"id", "4"}, {"exp", "400"}}});
        Load(*dict.dictHeroHeroLev, {{{"id", "1"}, {"level", "1"}, {"quality", "13"}, {"exp", "10"}},
                                     {{"id", "2"}, {"level", "2"}, {"quality", "13"}, {"exp", "20"}}});
        // The single row covers quality 13 at star 1, so hero-2 can be raised at star 1 and finds
        // no row at star 2.
        Load(*dict.dictHeroHeroStar,
             {{{"id", "1"}, {"star", "1"}, {"quality", "13"}, {"suipian", "10"}, {"cost_coin", "5000"}}});
        // Each upexp is the size of one step, so the levels are reached at running sums of 100,
        // 300 and 600 points.
        Load(*dict.dictRechargeVip,
             {{{"id", "0"}, {"upexp", "100"}}, {{"id", "1"}, {"upexp", "200"}}, {{"id", "2"}, {"upexp", "300"}}});
        Load(*dict.dictPlayerDongfuCanwu,
             {{{"id", "juling-1"},
               {"dongfu_type", "juling"},
               {"name", "聚灵"},
               {"workpiece_ratio", "1"},
               {"classId", "player"},
               {"porpId", "xiuwei_val"},
               {"num", "10"},
               {"cost_xiuwei_val", "50"}},
              {{"id", "canwu-1"}, {"dongfu_type", "canwu"}, {"name", "悟道"}, {"canwu_cost_days", "100"}}});
        Load(*dict.dictMenpaiMenpaiShiwu,
             {{{"id", "shiwu-1"}, {"classId", "player"}, {"porpId", "menpai_gongxian"}, {"num", "100"}}});
        Load(*dict.dictRecharge, {{{"id", "1"}, {"ruby", "60"}, {"huiyuan_val", "10"}}});
    }

    // This body runs before the members are destroyed, so the channel and clock are unplugged
    // while they still exist and no pointer to them is left behind.
    ~ModelFixture() override {
        GrowFun::Release();
        DictDataManager::Release();
        HttpChannel::PlugGame(nullptr);
        ServerClock::Plug(nullptr);
    }

    /// A begin-game answer for player 7, created ten real days ago, with hero-1 as main hero in slot 0.
    pb::SCBeginGame BeginGame() {
        // Tests change these records by position, so keep their order: prop 0 is coin, hero 1 is
        // hero-2 and good 0 is the shard-2 stack. The sword is worn by hero record 11, which is
        // hero-1, and the hat by nobody.
        pb::SCBeginGame answer;
        pb::PBInstPlayer& player = *answer.mutable_instplayer();
        player.set_id(7);
        player.set_name("云游子");
        player.set_level(1);
        player.set_mainheroid("hero-1");
        // Six slots, each closed by "&", so one name is followed by six of them.
        player.set_heroarray("hero-1&&&&&&");
        player.set_createtime((clock.now - std::chrono::hours(240)).UnixMillis());
        for (const auto& prop : {Prop("coin", 1000), Prop("ruby", 50), Prop("exp", 0), Prop("xiuwei_val", 500)}) {
            *answer.add_instplayerprops() = prop;
        }
        *answer.add_instheros() = Hero(11, "hero-1");
        *answer.add_instheros() = Hero(12, "hero-2", 10, 2);
        *answer.add_instequips() = Equip(21, "sword", 11, 0);
        *answer.add_instequips() = Equip(22, "hat");
        *answer.add_instgoods() = Good(31, "shard-2", 15);
        return answer;
    }

    // GrowFun owns the player returned here. Fetch it again after a GrowFun::Release or another
    // Start instead of keeping the reference.
    GrowFullPlayer& Start(const pb::SCBeginGame& answer) {
        GrowFun::Ins().InitInstData(answer);
        return GrowFun::Ins().growFullPlayer();
    }
    GrowFullPlayer& Start() { return Start(BeginGame()); }

    // Plugged in by address, so the channel and the clock have to live as long as the fixture.
    FakeChannel channel;
    FixedClock clock;
    ::test::LogCapture log;
};

}  // namespace PELQ::test
