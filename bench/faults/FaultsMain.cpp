// tessarine-faults: does to the game's files and services what the world will, and checks that it holds.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "Fuzzer.h"
#include "Kills.h"
#include "app/Folders.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {

constexpr const char* kUsage =
    "usage: tessarine-faults kill COUNT [SEED]\n"
    "       tessarine-faults save|backup|reply|avatar|remote SECONDS [FIRST-ROUND]";

// Other levels are dropped here. Exceptions are printed as they come, and main turns their count
// into the exit status.
void LogOnlyExceptions(Log::Level level, std::string_view message) {
    if (level == Log::Level::Exception) fmt::print(stderr, "exception: {}\n", message);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Checked before a number is parsed, so an unknown first word or a missing amount ends in the
    // usage text, printed by the catch below.
    if (words.size() < 2 || (words[0] != "kill" && !FuzzTarget::All().contains(words[0])))
        throw std::runtime_error(kUsage);
    // The number of kills, or the seconds to fuzz, depending on the first word.
    const int amount = std::stoi(words[1]);
    const std::uint64_t seed = words.size() > 2 ? std::stoull(words[2]) : 1;

    Resources::SetRoot(FindResourceFolder());
    Log::SetSink(LogOnlyExceptions);
    if (words[0] == "kill") {
        KillWhileSaving(amount, seed);
        KillInSequences(amount, seed);
    } else {
        Fuzz(FuzzTarget::All().at(words[0]), amount, seed);
    }
    // An exception that was logged and not thrown as far as here still fails the run.
    return Log::ExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
