#include "protocol/OpDefine.h"

namespace PELQ {

std::string OpName(int opcode) {
    switch (opcode) {
#define CLOUDSTAIR_OPCODE_NAME(name, value) \
    case value: return #name;
        CLOUDSTAIR_OPCODES(CLOUDSTAIR_OPCODE_NAME)
#undef CLOUDSTAIR_OPCODE_NAME
        case static_cast<int>(OpDefineEnum::END): return "END";
        default: return std::to_string(opcode);
    }
}

}  // namespace PELQ
