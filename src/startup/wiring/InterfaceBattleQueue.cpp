#include "startup/wiring/MainStageWiring.h"
#include "startup/wiring/SpecialCopyArea.h"
#include "ui/logic/UILogicTool.h"

namespace PELQ {
namespace {

/// The special-copy area as the interface's jump-to actions send fights into it.
class InterfaceBattleQueue final : public JumpBattleQueue {
public:
    bool CouldForceBattleCopyID(const std::string& copyId) override { return SpecialAreaCouldForce(copyId); }
    void ForceBattleCopyID(const std::string& copyId) override { SpecialAreaForce(copyId); }
    void ShowBattlePage() override { SpecialAreaShowPage(); }
};

InterfaceBattleQueue battleQueue;

}  // namespace

void PlugInterfaceBattleQueue(bool plug) {
    UILogicTool::PlugBattleQueue(plug ? &battleQueue : nullptr);
}

}  // namespace PELQ
