#pragma once

namespace PELQ {

/// Plugs the screens into the battle layer, which reaches them through interfaces: the battle areas find their pages
/// on the main page, and the offline rewards open the time reward page. The application calls it once the interface
/// is bound.
void PlugScreenSeams();
void UnplugScreenSeams();

}  // namespace PELQ
