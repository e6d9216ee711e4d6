#pragma once

namespace bench {

/// Registers the first opening of each page template, whose names come from the packed content.
void RegisterPageBenchmarks();
/// Ends the client that the frame benchmarks share, before the process's managers go.
void ReleaseClient();

}  // namespace bench
