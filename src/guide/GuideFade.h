#pragma once

namespace PELQ {

/// Lifts at once a black fade that a unit raised and no later step lowered, so that a skipped or failed unit does not
/// leave the screen black and deaf to taps.
void ClearGuideFade();

}  // namespace PELQ
