#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/UpdateData.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

/// The requests of the sect: the props of joining, switching and leaving, the chore change that pays out the old
/// chore, and the six sect boss requests, whose answers go into the facade's boss model before the caller is told.
class NetMenpaiUtil {
public:
    using Call = std::function<void()>;

    /// The request that joins the sect `menpaiId`, or leaves for 0; not sent.
    static std::shared_ptr<pb::CSSyncInstData> ResetMenPaiData(std::int32_t menpaiId);
    /// Pays out the current chore and starts the new one; the payout is returned at once for the screen to show.
    static UpdateData FreshShiwuId(const std::string& new_shiwu_id,
                                   std::function<void(const std::string&)> freshCallBack);
    /// False when the game channel refuses it, another request being in flight; the call then never comes.
    static bool PullCurrentBossData(Call call);
    static void PullCurrentBossRankData(Call call);
    static void StartMenpaiBossBattle(double damage, Call call);
    static void ResetMenpaiBossCoolDown(Call call);
    static void GetDamageReward(std::int32_t damageRewardId, Call onCallBack);
    static void BuyBattleNum(Call call);
};

}  // namespace PELQ
