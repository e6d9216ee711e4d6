#pragma once

namespace PELQ {

/// Registers the interface's components by class name, so that templates can name them; safe to call more than once.
void RegisterUIComponents();

}  // namespace PELQ
