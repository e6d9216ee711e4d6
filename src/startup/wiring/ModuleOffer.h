#pragma once

namespace PELQ {

/// Offers the module that a level change from `before` to `after` opened, through the interface's jump-to tool.
/// Kept apart from the player model's seams because the interface and the model each declare a battle area of their
/// own under one name, and no file may see both.
void OfferOpenedModules(int before, int after);

}  // namespace PELQ
