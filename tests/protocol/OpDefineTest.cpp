/*
 * Checks that OpName gives a known opcode its class name, the end marker 20055 the name END, and a
 * number without a class its decimal text.
 */
#include <gmock/gmock.h>

#include "protocol/OpDefine.h"
#include "protocol/PBConvert.h"

namespace PELQ {
namespace {

TEST(OpDefine, NamesEveryOpcodeAfterItsClassAndOthersByNumber) {
    EXPECT_EQ(OpName(OpDefine::CSSyncInstData), "CSSyncInstData");
    EXPECT_EQ(OpName(10000), "ErrorMessage");
    EXPECT_EQ(OpName(static_cast<int>(OpDefineEnum::END)), "END");
    EXPECT_EQ(OpName(20055), "END");
    EXPECT_EQ(OpName(30000), "30000");
    EXPECT_EQ(OpName(-1), "-1");
}

}  // namespace
}  // namespace PELQ
