#pragma once

namespace bench {

class BenchClient;

/// Registers the first opening of each page template, whose names come from the packed content, and of each sub-page
/// of the home screen, then the opening of each again, from the cache.
void RegisterPageBenchmarks();
/// Opens every page once and closes it, shows every sub-page of the home screen and every tab of its hero sub-page,
/// and goes back to the idle fights of the battle tab.
void OpenEveryPageOnce(BenchClient& client);
/// Ends the client that the frame benchmarks share, before the process's managers go.
void ReleaseClient();

}  // namespace bench
