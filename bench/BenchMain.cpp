// tessarine-bench: run it from an optimised build.
#include <benchmark/benchmark.h>

#include "app/Folders.h"
#include "engine/data/Resources.h"

int main(int argc, char** argv) {
    Resources::SetRoot(FindResourceFolder());
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so anything left over is a mistake and ends the
    // run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
