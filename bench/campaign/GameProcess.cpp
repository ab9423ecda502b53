/*
 * Forks a child that plays a game and writes its battles to a file, which the parent reads once
 * the child has exited. The temporary folder is made before the fork, so both sides know it, and
 * the parent removes it at the end. The exit status alone tells the parent whether the file can be
 * used.
 */
#include "GameProcess.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "app/GameHost.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kLogFile = "battles";
constexpr const char* kEvening = "2026-03-04T18:00:00";

static_assert(std::is_trivially_copyable_v<BattleRecord>);

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tessarine-campaign-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

int RunChild(std::uint64_t seed, const std::filesystem::path& folder, const std::function<BattleLog()>& play) try {
    Log::SetSink([seed](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error) fmt::print(stderr, "seed {}: {}\n", seed, message);
    });
    const GameHost game({.dataFolder = folder, .seed = seed, .now = Calendar::Parse(kEvening)});
    const BattleLog log = play();
    std::ofstream file(folder / kLogFile, std::ios::binary);
    file.write(reinterpret_cast<const char*>(log.data()), std::span(log).size_bytes());
    return file.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "seed {}: {}\n", seed, error.what());
    return EXIT_FAILURE;
}

}  // namespace

GameProcess::GameProcess(std::uint64_t seed, const std::function<BattleLog()>& play)
    : folder(MakeTemporaryFolder()), child(fork()) {
    if (child < 0) throw std::runtime_error("cannot start a process");
    // The child must end here, or it would go on with the parent's code. std::exit leaves without
    // destroying this object, so the folder remains for the parent.
    if (child == 0) std::exit(RunChild(seed, folder, play));
}

GameProcess::~GameProcess() {
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BattleLog GameProcess::Finish() {
    int status = 0;
    // Clearing the pid first keeps the destructor from killing a process that has been waited for,
    // whose number may belong to another by then.
    if (waitpid(std::exchange(child, 0), &status, 0) < 0 || status != 0) throw std::runtime_error("a game failed");
    BattleLog log;
    std::ifstream file(folder / kLogFile, std::ios::binary);
    for (BattleRecord record; file.read(reinterpret_cast<char*>(&record), sizeof record);) log.push_back(record);
    return log;
}
