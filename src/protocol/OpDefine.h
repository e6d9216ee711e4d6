#pragma once

#include <string>

namespace PELQ {

/// Every opcode of the protocol with the message class that it names. Requests take the even and their replies the
/// next odd number up to 20039; from 20040 on the numbering is irregular, and 20040 has no reply.
#define CLOUDSTAIR_OPCODES(X)             \
    X(ErrorMessage, 10000)                \
    X(CSLoginTcp, 20000)                  \
    X(SCLoginTcp, 20001)                  \
    X(GSRegisterTcp, 20002)               \
    X(SGRegisterTcp, 20003)               \
    X(CSCheckVersion, 20004)              \
    X(SCCheckVersion, 20005)              \
    X(CSLogin, 20006)                     \
    X(SCLogin, 20007)                     \
    X(CSGenerateName, 20008)              \
    X(SCGenerateName, 20009)              \
    X(CSBeginGame, 20010)                 \
    X(SCBeginGame, 20011)                 \
    X(CSSyncInstData, 20012)              \
    X(SCSyncInstData, 20013)              \
    X(CSLastInteration, 20014)            \
    X(SCLastInteration, 20015)            \
    X(CSUpdateEveryDayData, 20016)        \
    X(SCUpdateEveryDayData, 20017)        \
    X(CSUpdateTickData, 20018)            \
    X(SCUpdateTickData, 20019)            \
    X(CSGetTopLevel, 20020)               \
    X(SCGetTopLevel, 20021)               \
    X(CSGetPayItemData, 20022)            \
    X(SCGetPayItemData, 20023)            \
    X(CSGetOtherPlayerData, 20024)        \
    X(SCGetOtherPlayerData, 20025)        \
    X(CSGetCodeMail, 20026)               \
    X(SCGetCodeMail, 20027)               \
    X(CSGuideUnitDone, 20028)             \
    X(SCGuideUnitDone, 20029)             \
    X(CSGuideStepChange, 20030)           \
    X(SCGuideStepChange, 20031)           \
    X(CSCheckPay, 20032)                  \
    X(SCCheckPay, 20033)                  \
    X(CSGetPvpRank, 20034)                \
    X(SCGetPvpRank, 20035)                \
    X(CSPvpStartBattle, 20036)            \
    X(SCPvpStartBattle, 20037)            \
    X(CSPvpEndBattle, 20038)              \
    X(SCPvpEndBattle, 20039)              \
    X(CSOneKeyEquipEquip, 20040)          \
    X(CSChatGet, 20041)                   \
    X(CSChatSend, 20042)                  \
    X(SCChatGet, 20043)                   \
    X(CSMenpaiBossGet, 20044)             \
    X(CSMenpaiBossRankStartBattle, 20045) \
    X(SCMenpaiBossGet, 20046)             \
    X(CSMenpaiBossRankGet, 20047)         \
    X(SCMenpaiBossRankGet, 20048)         \
    X(CSResetMenpaiBossCoolDown, 20049)   \
    X(SCResetMenpaiBossCoolDown, 20050)   \
    X(CSGetMenpaiDamageReward, 20051)     \
    X(SCGetMenpaiDamageReward, 20052)     \
    X(CSBuyMenpaiBossCount, 20053)        \
    X(SCBuyMenpaiBossCount, 20054)

/// The opcodes as constants, each named after its message class.
struct OpDefine {
#define CLOUDSTAIR_OPCODE_CONSTANT(name, value) static constexpr int name = value;
    CLOUDSTAIR_OPCODES(CLOUDSTAIR_OPCODE_CONSTANT)
#undef CLOUDSTAIR_OPCODE_CONSTANT
};

/// The same opcodes as an enumeration, which serves to name an opcode in log lines.
enum class OpDefineEnum : int {
#define CLOUDSTAIR_OPCODE_MEMBER(name, value) name = value,
    CLOUDSTAIR_OPCODES(CLOUDSTAIR_OPCODE_MEMBER)
#undef CLOUDSTAIR_OPCODE_MEMBER
        END = 20055,
};

/// The member name of an opcode, or its number when it is not a member.
std::string OpName(int opcode);

}  // namespace PELQ
