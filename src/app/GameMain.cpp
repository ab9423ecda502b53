// tessarine: the game in its window.
#include <fmt/core.h>

#include <cstdlib>

#include "app/CommandLine.h"
#include "app/GameHost.h"

// Plays the game in a temporary host, which shuts down before success is returned, and turns a
// standard exception into one line on stderr.
int main(int argc, char** argv) try {
    GameHost(ParseGameCommandLine(argc, argv)).Play();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tessarine: {}\n", error.what());
    return EXIT_FAILURE;
}
