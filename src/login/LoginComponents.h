#pragma once

namespace PELQ {

/// Registers the login's components by class name, so that templates can name them; safe to call more than once.
void RegisterLoginComponents();

}  // namespace PELQ
