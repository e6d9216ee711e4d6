#pragma once

namespace PELQ {

/// Registers the overlay's classes by name, so that its template can name them; once a process.
void RegisterGuideComponents();

}  // namespace PELQ
