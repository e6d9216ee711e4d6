#pragma once

#include <string_view>

namespace PELQ {

// The main stage's special-copy area, where special copies, bosses and player fights run, for the code that queues
// fights there. Free functions, because the interface and the player model each declare a battle queue under one
// name and no file may see both. Before the main stage has a manager a fight cannot be queued.

bool SpecialAreaCouldForce(std::string_view copyId);
void SpecialAreaForce(std::string_view copyId);
void SpecialAreaShowPage();

}  // namespace PELQ
