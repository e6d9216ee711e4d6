#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "model/CSMessageType.h"
#include "protocol/schema/Records.pb.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

/// Finishes and sends the one request that carries every change of the player's state, and applies its answer:
/// the model takes the records, the red dots are rebuilt, event 999 is posted and a module that a level-up opened is
/// announced. Also fills single prop changes into a request, computes level-ups on record copies, and pulls the
/// periodic tick data.
class GrowNet {
public:
    using SyncDone = std::function<void(bool success)>;
    using SyncAnswer = std::function<void(const pb::SCSyncInstData& answer)>;

    /// False, and no callback ever runs, when the game channel refuses the request. `SyncDone` is told the outcome
    /// either way.
    static bool PushSyncInstData(std::shared_ptr<pb::CSSyncInstData> csmsg, CSMessageType csMessageType,
                                 SyncDone syncDone, bool mask);
    /// The form that hands a successful answer to `syncAnswer` before the module check; a failure calls nothing.
    static bool PushSyncInstDataForAnswer(std::shared_ptr<pb::CSSyncInstData> csmsg, CSMessageType csMessageType,
                                          SyncAnswer syncAnswer, bool mask);

    // Each of these changes the request's record of the prop, taking a copy of the own player's prop the first time
    // the request names it, so that two changes of one prop in one request add up. A prop the player lacks starts
    // from a zero record of that key.
    static void AddPlayerPropCount(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::int64_t count);
    static void SetPlayerStringPropVal(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::string_view val);
    static void SetPlayerStringDailyPropVal(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::string_view val);
    static void SetPlayerLongPropVal(pb::CSSyncInstData& csmsg, std::string_view propEnum, std::int64_t val);
    /// The request's record of the prop, added as a copy of the own one if the request has none yet.
    static pb::PBInstPlayerProp& RequestProp(pb::CSSyncInstData& csmsg, std::string_view propEnum);

    static bool AddNextChapterID(std::string_view unlockedchapterId, std::string_view chapterId, int& newChapterId);
    /// Applies experience and level-ups to a copied hero record: 8 attribute points per level gained.
    static void AddHeroExp(int totalExp, pb::PBInstHero& instHero);
    /// The player record copy when the level rises, and the "exp" prop copy set to what is left.
    static void AddPlayerLev(int allExp, std::optional<pb::PBInstPlayer>& instPlayer,
                             pb::PBInstPlayerProp& instPlayerExpProp);
    /// Requests the tick data: new mails and server push messages.
    static void PullNetTick();

private:
    static int LevelBefore(bool needMainHero);
    static void ApplyAnswer(const pb::SCSyncInstData& answer);
};

}  // namespace PELQ
