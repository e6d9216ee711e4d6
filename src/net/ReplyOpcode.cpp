/*
 * Pairs a request opcode with the reply that may answer it, so that a reply to another request can
 * be told apart; `IsAnswerTo` lets the server's error reply through before it asks `ReplyOpcode`.
 */
#include "net/ReplyOpcode.h"

#include "protocol/OpDefine.h"

namespace PELQ {

int ReplyOpcode(int requestOpcode) {
    // Up to 20039 a request takes an even number and its reply the next one; past it the pairs are irregular.
    if (requestOpcode >= OpDefine::CSLoginTcp && requestOpcode <= OpDefine::CSPvpEndBattle) {
        // An odd opcode in this range is itself a reply, so nothing answers it.
        return requestOpcode % 2 == 0 ? requestOpcode + 1 : -1;
    }
    switch (requestOpcode) {
        case OpDefine::CSChatGet:
        case OpDefine::CSChatSend: return OpDefine::SCChatGet;
        case OpDefine::CSMenpaiBossGet: return OpDefine::SCMenpaiBossGet;
        case OpDefine::CSMenpaiBossRankStartBattle:
        case OpDefine::CSMenpaiBossRankGet: return OpDefine::SCMenpaiBossRankGet;
        case OpDefine::CSResetMenpaiBossCoolDown: return OpDefine::SCResetMenpaiBossCoolDown;
        case OpDefine::CSGetMenpaiDamageReward: return OpDefine::SCGetMenpaiDamageReward;
        case OpDefine::CSBuyMenpaiBossCount: return OpDefine::SCBuyMenpaiBossCount;
        default: return -1;
    }
}

bool IsAnswerTo(int replyOpcode, int requestOpcode) {
    if (replyOpcode == OpDefine::ErrorMessage) return true;
    const int expected = ReplyOpcode(requestOpcode);
    // Without the sign check, a reply opcode of -1 would match a request that has no reply.
    return expected >= 0 && replyOpcode == expected;
}

}  // namespace PELQ
