#pragma once

namespace PELQ {

/// Registers the battle view's components by class name, so that templates can name them; safe to call more than
/// once.
void RegisterBattleComponents();

}  // namespace PELQ
