#include <benchmark/benchmark.h>

#include "base/Log.h"

// Tables and fights log, as they do in the game; the lines would only bury the figures.
int main(int argc, char** argv) {
    base::SetLogEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
