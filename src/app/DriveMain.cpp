// tessarine-drive: the same game with no window, played from a script as fast as it will go.
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "devtools/driver/Driver.h"
#include "engine/core/Log.h"

namespace {

// Opens the script before the game is built, so a wrong path fails without starting it. For
// standard input the file stays unopened, and such a stream still tests as good.
void Drive(const DriveRequest& request) {
    const bool fromInput = request.script == "-";
    std::ifstream file;
    if (!fromInput) file.open(request.script);
    if (!file) throw std::runtime_error("cannot read the script " + request.script);

    GameHost game(request.options);
    Driver(std::cout, request.options.seed, game.Loop())
        .Run(fromInput ? std::cin : file, fromInput ? "script" : request.script);
}

}  // namespace

int main(int argc, char** argv) try {
    Drive(ParseDriveCommandLine(argc, argv, Driver::Usage()));
    // A logged exception does not stop the script. Checked after Drive returns, the count also
    // covers the game's shutdown.
    if (Log::ExceptionCount() > 0) throw std::runtime_error("an exception was logged");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tessarine-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
