/*
 * Starts the bench program, which either runs one mode in a process of its own or hands the
 * arguments to Google Benchmark. Modes() sees the arguments first, since the library's check would
 * reject the mode flags as unrecognized. Its handled flag, not its return value, tells main
 * whether to stop, because 0 comes back both after the help text and when no mode was named.
 */
#include <iostream>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "base/Memory.h"
#include "base/Numbers.h"
#include "tools/bench/FrameBenchmarks.h"
#include "tools/bench/ProcessFigures.h"

namespace {

constexpr std::string_view kUsage =
    R"(cloudstair-bench: the game's benchmarks, and the figures that need a process of their own.

  cloudstair-bench [benchmark options]   runs the benchmarks (--benchmark_list_tests lists them, and
                                         --benchmark_filter=REGEX picks some)
  cloudstair-bench --soak HOURS          fights six against six for HOURS of game time on the stepped clock and
                                         prints the client's resident memory each hour, the median of its
                                         minutes (the server runs as a process of its own)
  cloudstair-bench --every-page MINUTES  opens every page and sub-page once in a window on the display, then
                                         fights on the battle tab for MINUTES of game time, and prints where the
                                         resident memory is
  cloudstair-bench --launch-client URL   opens the game's window against the server at URL and says "first frame"
                                         once its first frame is drawn
  cloudstair-bench --launch-bare         the same for a bare SDL window with a text in the game's font

scripts/bench runs them all and prints each figure beside its budget.
)";

// Returns the exit code: the mode's own result, or 2 for wrong usage. The flag starts as true so
// that only the last path, where no mode matched, has to clear it.
int Modes(int argc, char** argv, bool& handled) {
    handled = true;
    // Without arguments the mode is empty, matches no branch and falls through to the benchmarks.
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--help" || mode == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (mode == "--launch-bare" && argc == 2) return bench::LaunchBareWindow();
    if (mode == "--launch-client" && argc == 3) return bench::LaunchClient(argv[2]);
    if (mode == "--every-page" && argc == 3) {
        const auto minutes = base::TryParse<double>(argv[2]);
        if (!minutes || *minutes < 0) {
            std::cerr << "cloudstair-bench: --every-page needs a number of minutes, not " << argv[2] << "\n";
            return 2;
        }
        return bench::EveryPageThenIdle(*minutes);
    }
    if (mode == "--soak" && argc == 3) {
        const auto hours = base::TryParse<double>(argv[2]);
        // Zero is refused here, whereas --every-page accepts it and then only opens the pages.
        if (!hours || *hours <= 0) {
            std::cerr << "cloudstair-bench: --soak needs a positive number of hours, not " << argv[2] << "\n";
            return 2;
        }
        return bench::SoakMemory(*hours);
    }
    // A known mode gets this far only with the wrong number of arguments: a bare --soak has argc
    // 2, not 3, and ends here with code 2.
    if (mode == "--launch-bare" || mode == "--launch-client" || mode == "--soak" || mode == "--every-page") {
        std::cerr << "cloudstair-bench: " << mode << " takes " << (mode == "--launch-bare" ? "nothing" : "one value")
                  << " (see --help)\n";
        return 2;
    }
    handled = false;
    return 0;
}

}  // namespace

// The heap is held as the game holds it. Tables, fights and the client log, as they do in the game; the lines
// would only bury the figures.
int main(int argc, char** argv) {
    // Both settings come before Modes(), so that they hold for the single modes as well as the
    // benchmarks.
    base::ReturnBigBlocksPromptly();
    base::SetLogEcho(false);
    bool handled = false;
    const int code = Modes(argc, argv, handled);
    if (handled) return code;
    // Initialize takes the flags it knows out of argv, so whatever is left after the program name
    // is a mistake and ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Registration has to come before the run, which sees only what is registered by then.
    bench::RegisterPageBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    // The client is released after the last benchmark, while main is still running.
    bench::ReleaseClient();
    benchmark::Shutdown();
    return 0;
}
