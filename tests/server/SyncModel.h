#pragma once

#include <map>
#include <string>

#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/server/TestClient.h"

// Syncs sent as the game sends them.

namespace test {

/// The action kind of the must-succeed resender.
inline constexpr int mustSucceed = 81;

/// A client's model of its own records, kept as the answers leave them, so that requests are built as the game builds
/// them: from copies of the records it holds.
struct Model {
    std::map<std::string, pb::PBInstPlayerProp> props;
    std::map<std::int64_t, pb::PBInstEquip> equips;
    std::map<std::int64_t, pb::PBInstHero> heroes;
    std::map<std::int64_t, pb::PBInstSkill> skills;

    explicit Model(const pb::SCBeginGame& game) {
        for (const auto& p : game.instplayerprops()) props[p.propid()] = p;
    }
    void Apply(const pb::SCSyncInstData& answer) {
        for (const auto& p : answer.updateinstplayerprops()) props[p.propid()] = p;
        for (const auto& e : answer.addinstequips()) equips[e.id()] = e;
        for (const auto& e : answer.updateinstequips()) equips[e.id()] = e;
        for (const auto& h : answer.addinstheros()) heroes[h.id()] = h;
        for (const auto& s : answer.addinstskills()) skills[s.id()] = s;
        for (const auto id : answer.deleteskills()) skills.erase(id);
    }
    pb::PBInstPlayerProp Prop(const std::string& key, std::int64_t total) const {
        auto copy = props.at(key);
        copy.set_totalcount(total);
        return copy;
    }
};

inline pb::SCSyncInstData Sync(TestClient& client, pb::CSSyncInstData request, int kind = 57) {
    request.set_cstype(kind);
    request.set_dictversion("1");
    return client.Send<pb::SCSyncInstData>(PELQ::OpDefine::CSSyncInstData, request);
}

}  // namespace test
