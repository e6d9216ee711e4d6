// The sect boss's answers: the first byte chooses the request, the rest is its answer, applied as its reply would
// be; then the boss pages' readings of the standing, the boss and the ranking.
#include "model/GrowFullPlayer.h"
#include "model/GrowMenPai.h"
#include "model/requests/NetMenpaiUtil.h"
#include "protocol/schema/SectBoss.pb.h"
#include "tests/fuzz/GameAnswers.h"

namespace {

template <class Answer>
bool Answered(const std::uint8_t* data, std::size_t size) {
    const auto answer = fuzz::Parsed<Answer>(data, size);
    return answer && fuzz::Game::Get().channel.Answer(answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Game::Fresh();
    const fuzz::Chosen input(data, size);
    bool answered = false;
    switch (input.which % 6) {
        case 0:
            PELQ::NetMenpaiUtil::PullCurrentBossData(nullptr);
            answered = Answered<pb::SCMenpaiBossGet>(input.body, input.length);
            break;
        case 1:
            PELQ::NetMenpaiUtil::PullCurrentBossRankData(nullptr);
            answered = Answered<pb::SCMenpaiBossRankGet>(input.body, input.length);
            break;
        case 2:
            PELQ::NetMenpaiUtil::StartMenpaiBossBattle(1000, nullptr);
            answered = Answered<pb::SCMenpaiBossRankGet>(input.body, input.length);
            break;
        case 3:
            PELQ::NetMenpaiUtil::ResetMenpaiBossCoolDown(nullptr);
            answered = Answered<pb::SCResetMenpaiBossCoolDown>(input.body, input.length);
            break;
        case 4:
            PELQ::NetMenpaiUtil::GetDamageReward(1, nullptr);
            answered = Answered<pb::SCGetMenpaiDamageReward>(input.body, input.length);
            break;
        default:
            PELQ::NetMenpaiUtil::BuyBattleNum(nullptr);
            answered = Answered<pb::SCBuyMenpaiBossCount>(input.body, input.length);
            break;
    }
    if (!answered) return 0;
    const PELQ::GrowMenpaiBoss& boss = PELQ::GrowFun::Ins().menpaiBoss;
    boss.dmgPercent();
    boss.bossHpPercent();
    boss.bossAlive();
    boss.battleNum();
    boss.buyCount();
    boss.damageRewardGetInfo();
    // The cool-down shown never exceeds the rule's, whatever time the server reports for the last fight.
    FUZZ_CHECK(boss.coolDownSecond() >= 0 && boss.coolDownSecond() <= PELQ::GrowFun::menpaiBossCoolDownSecond);
    fuzz::Shown(boss.currentRank, 200);
    if (boss.rankData) {
        for (const pb::CustomMenpaiBossRankInfo& entry : *boss.rankData) {
            fuzz::Shown(entry.instplayers().instplayer().name(), 200);
            fuzz::Shown(std::to_string(entry.pbinstmenpaibossdaterank().damage()), 200);
        }
    }
    PELQ::GrowFun::Ins().growFullPlayer().growMenPai->menpai_gongxian();
    return 0;
}
