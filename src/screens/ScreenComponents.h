#pragma once

namespace PELQ {

/// Registers the screens' components by class name, with the interface's, so that their templates can name them;
/// safe to call more than once.
void RegisterScreenComponents();

}  // namespace PELQ
