#pragma once

namespace engine {

/// Registers the engine's widgets as template elements and component classes; safe to call more than once.
void RegisterBuiltInKinds();

}  // namespace engine
