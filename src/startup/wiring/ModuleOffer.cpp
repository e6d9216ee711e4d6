#include "startup/wiring/ModuleOffer.h"

#include "ui/logic/UILogicTool.h"

namespace PELQ {

void OfferOpenedModules(int before, int after) {
    UILogicTool::CheckModuleOpen(before, after);
}

}  // namespace PELQ
