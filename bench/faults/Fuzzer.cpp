/*
 * Runs seeded rounds until the time is up. A round sets the clock, the random numbers and the data
 * folder to known values, walks from a sample through a chain of damaged inputs that the target's
 * reader judges, and then plays one input in the full game. The rounds add to one Tally, printed
 * at the end.
 */
#include "Fuzzer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "FuzzTargets.h"
#include "Mutator.h"
#include "ScratchFolder.h"
#include "engine/core/Files.h"

namespace {

constexpr unsigned kLongestRound = 600;  // Seconds, after which it counts as a hang.
constexpr std::size_t kMostInputsInRound = 400;
const DateTime kStartTime = *Calendar::Parse("2026-03-04T12:00:00");

struct Tally {
    int read = 0, taken = 0, played = 0;
};

void RunRound(const FuzzTarget& target, std::uint64_t round, const std::filesystem::path& folder, Tally& tally) {
    const LaunchOptions options{.dataFolder = folder / "data", .seed = round, .now = kStartTime};
    Files::SetDataFolder(options.dataFolder);
    Calendar::Set(kStartTime);
    Random::Seed(round);

    Mutator mutator(round);
    const std::vector<std::string> samples = target.samples();
    std::string taken = samples[mutator.Below(samples.size())], refused = taken;
    const auto leaveOnDisk = [&](const std::string& input) { std::ofstream(folder / "input") << input; };
    for (std::size_t count = 1 + mutator.Below(kMostInputsInRound); count > 0; --count) {
        std::string input = target.damage(mutator, taken);
        // Written before the reader runs, so the input is still there if the reader ends the
        // process.
        leaveOnDisk(input);
        const bool isTaken = target.read(input);
        (isTaken ? taken : refused) = std::move(input);
        ++tally.read;
        tally.taken += isTaken;
    }

    // Usually the last input taken; about one time in eight the last one refused, or the sample if
    // none was.
    const std::string& input = mutator.OneIn(8) ? refused : taken;
    leaveOnDisk(input);
    // Reading may have left files here, and play starts from an empty folder.
    std::filesystem::remove_all(options.dataFolder);
    target.play(options, input);
    ++tally.played;
}

}  // namespace

void Fuzz(const FuzzTarget& target, double seconds, std::uint64_t firstRound) {
    using Clock = std::chrono::steady_clock;
    const ScratchFolder folder;
    fmt::print("A failure leaves its input in {}\n", (folder.path / "input").string());
    Tally tally;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (std::uint64_t round = firstRound; round == firstRound || Clock::now() < end; ++round) {
        fmt::print("round {}\n", round);
        std::fflush(stdout);
        // Each call replaces the alarm before it. A round that outlasts it is ended by SIGALRM.
        alarm(kLongestRound);
        RunRound(target, round, folder.path, tally);
    }
    fmt::print("{} inputs read, {} of them taken, {} played; {} s of processor time\n", tally.read, tally.taken,
               tally.played, std::clock() / CLOCKS_PER_SEC);
}
