/*
 * Kills processes that are saving and checks what the next reader finds. KillWhileSaving stops a
 * child at a random moment of an endless run of numbered saves and demands the last finished
 * version or the one after it. KillInSequences plays longer sequences, kills them at the steps
 * that KillPoints counts, and demands that the next start ends as if nothing had happened yet or
 * as if all had. Parent and children talk through shared mappings, which the parent must have made
 * before it forks.
 */
#include "Kills.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

#include "KillPoints.h"
#include "ScratchFolder.h"
#include "Sequences.h"
#include "app/ScoreRulesOfGame.h"
#include "data/DataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "platform/local/scores/ScoreBook.h"
#include "platform/local/support/LocalFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

// Its content carries a version number, and its length changes with it.
struct SavedFile {
    const char* name;
    // Must return only when the version is on disk, since the count of finished saves goes up
    // right after it.
    void (*save)(int version);
    // Runs in the parent, whose memory still holds older values, so it has to read the files anew.
    int (*load)();
};

// Gives 1 to 20,000 letters: version 3 gives 23757 % 20000 + 1 = 3758. The long long factor keeps
// the product from overflowing an int.
std::string Padding(int version) { return std::string(1 + version * 7919LL % 20'000, 'x'); }

const ScoreRules& Rules() {
    static const ScoreRules rules = ScoreRulesOfGame();
    return rules;
}

const SavedFile kFiles[] = {
    {"profile",
     [](int version) {
         Profile().mineral = version;
         Profile().androidLocalNotificationIds.resize(version % 100);
         DataManager::Save();
     },
     [] {
         // Drops the parent's own profile first, so the number returned is not the one in its
         // memory.
         DataManager::SetInstance(nullptr);
         DataManager::Load();
         return Profile().mineral;
     }},
    {"preferences",
     [](int version) {
         Preferences::SetInt("version", version);
         Preferences::SetString("padding", Padding(version));
         Preferences::Flush();
     },
     [] {
         Preferences::Reload();
         return Preferences::GetInt("version");
     }},
    {"score service",
     [](int version) {
         ScoreBook(Rules()).Enter(0, {"player", version, Padding(version)});
     },
     [] {
         for (const BoardRow& row : ScoreBook(Rules()).Board(0))
             if (row.entry.player == "player") return row.entry.score;
         // Versions start at 1, so 0 for a missing row matches no expected version and is reported
         // as a loss.
         return 0;
     }},
    // As the cloud, the accounts, the store and the notifications write theirs.
    {"other stand-ins",
     [](int version) { LocalFiles::WriteText("cloud/backup", Padding(version) + std::to_string(version)); },
     [] {
         // The number follows the last x, and the padding has at least one. An emptied file makes
         // stoi throw, which ends the run as a failure.
         const std::string text = LocalFiles::ReadText("cloud/backup");
         return std::stoi(text.substr(text.rfind('x') + 1));
     }},
};

// The last version whose saving has returned, shared with the child processes.
std::atomic<int>& Finished() {
    static void* memory = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return *static_cast<std::atomic<int>*>(memory);
}

// The child first finishes one save, whose time says how long to wait for a random moment of the next two.
void SaveUntilKilled(const SavedFile& file, RandomStream& chance) {
    const int first = Finished();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    // The child stays in this loop until it is killed and never returns to the caller's code; the
    // parent skips it. A kill between the save and the count leaves the file one version ahead.
    while (child == 0) {
        file.save(Finished() + 1);
        ++Finished();
    }
    const Clock::time_point start = Clock::now();
    while (Finished() == first) {
        // With WNOHANG the result is 0 while the child runs. Without this check, a child that died
        // in its first save would leave the parent waiting forever.
        if (waitpid(child, nullptr, WNOHANG) != 0) throw std::runtime_error("the saving process died");
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    // If the first save took 4 ms, the kill comes up to 8 ms later.
    std::this_thread::sleep_for((Clock::now() - start) * chance.Range(0.0f, 2.0f));
    kill(child, SIGKILL);
    // Waits until the child is gone, so nothing is writing any more when the parent loads the
    // file.
    waitpid(child, nullptr, 0);
}

// A .tmp file left behind is taken as the sign that the kill came before the writer had renamed it
// into place.
bool HoldsUnfinishedFile(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".tmp") return true;
    return false;
}

}  // namespace

void KillWhileSaving(int kills, std::uint64_t seed) {
    RandomStream chance(seed);
    for (const SavedFile& file : kFiles) {
        const ScratchFolder folder;
        Files::SetDataFolder(folder.path);
        DataManager::ResetToDefault();
        Profile().CheckWhenLogin();
        Finished() = 1;
        // The parent saves version 1 itself, so even a kill in the first round has an older file
        // to fall back on.
        file.save(1);

        int newer = 0, inMidWrite = 0;
        for (int round = 0; round < kills; ++round) {
            SaveUntilKilled(file, chance);
            const int found = file.load(), finished = Finished();
            // With 5 saves finished, 5 and 6 are both right: the sixth may have reached the disk
            // before it was counted. A 4 would be a lost save.
            if (found != finished && found != finished + 1)
                throw std::runtime_error(fmt::format("{}: saved version {} but found {}", file.name, finished, found));
            newer += found > finished;
            inMidWrite += HoldsUnfinishedFile(folder.path);
            // The next child saves the version after the one found. Without this, a file that was
            // ahead would be saved again under the same number, and old and new could not be told
            // apart.
            Finished() = found;
        }
        fmt::print("{}: {} kills left the old file and {} the new one; {} came in mid-write\n", file.name,
                   kills - newer, newer, inMidWrite);
    }
}

namespace {

// A child's last words, shared with the parent.
struct Report {
    char text[2048];
};

Report& Shared() {
    static void* memory = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return *static_cast<Report*>(memory);
}

// Goes through "%s" so that a percent sign in the text is not read as a format. Longer text is cut
// at 2047 characters.
void Tell(const std::string& text) { std::snprintf(Shared().text, sizeof Shared().text, "%s", text.c_str()); }

enum class Ending { Finished, Killed };

// Runs `body` in a process of its own. Throws what it threw.
Ending InChild(const std::function<void()>& body) {
    // Clears the words of the child before, which a crash without a message would otherwise
    // repeat. It also makes the shared mapping before the fork.
    Tell("");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        try {
            body();
            // Leaves without unwinding, so the child does not run the destructors of the parent's
            // objects, such as its ScratchFolder, or print output that the parent had buffered.
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            Tell(error.what());
            _exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // SIGKILL is the ending that the tests bring about. Any other signal, such as a segmentation
    // fault, falls through to the throw, as does a failure status.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::Killed;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error(std::string("a game process failed: ") + Shared().text);
    return Ending::Finished;
}

// The next start's end, as the sequence's own words.
std::string ResumeAndRead(const Sequence& sequence, const std::filesystem::path& folder) {
    // Both steps run in one child, so the game's state is that of a fresh start and stays out of
    // the parent.
    InChild([&] {
        sequence.resume(folder);
        Tell(sequence.outcome(folder));
    });
    return Shared().text;
}

std::filesystem::path CopyOf(const std::filesystem::path& start, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::copy(start, folder, std::filesystem::copy_options::recursive);
    return folder;
}

}  // namespace

void KillInSequences(int kills, std::uint64_t seed) {
    RandomStream chance(seed);
    for (const Sequence& sequence : Sequences()) {
        const ScratchFolder scratch;
        const std::filesystem::path start = scratch.path / "start", run = scratch.path / "run";
        InChild([&] { sequence.prepare(start); });
        // Asked on a copy, so that whatever the asking does to the folder leaves the starting
        // point as it was.
        InChild([&] { Tell(sequence.outcome(CopyOf(start, run))); });
        const std::string before = Shared().text;

        // Played whole, it counts its points and says what it grants.
        const auto play = [&](int at, int delayUs) {
            CopyOf(start, run);
            // The sequence gets the arming as a callback and calls it where the counting shall
            // begin, so steps before that are neither counted nor killed.
            const Ending ending = InChild([&] { sequence.play(run, [=] { KillPoints::Arm(at, delayUs); }); });
            // The armed flag is shared and outlives the child. Left set, it would count the steps
            // of the next start too.
            KillPoints::Disarm();
            return ending;
        };
        if (play(0, 0) != Ending::Finished) throw std::runtime_error("a sequence died unkilled");
        const int points = KillPoints::Passed();
        // As when the game's writer has stopped calling the functions that KillPoints stands in for.
        if (points == 0) throw std::runtime_error(fmt::format("{}: no step of it could be killed", sequence.name));
        const std::string granted = ResumeAndRead(sequence, run);
        if (granted == before) throw std::runtime_error(fmt::format("{}: it changed nothing", sequence.name));

        int notYet = 0, after = 0;
        // Each point is hit at least once: with 14 points, 10 kills become 14 rounds, and 100
        // become 14 exact ones and 86 random ones.
        const int rounds = std::max(kills, points);
        for (int round = 0; round < rounds; ++round) {
            // First each point in turn, then random moments shortly after a random one.
            const bool exact = round < points;
            // Cutting off the fraction gives 1 to points about equally often: for 14 points the
            // range ends at 14.999, which still gives 14.
            const int at = exact ? round + 1 : static_cast<int>(chance.Range(1.0f, points + 0.999f));
            const int delayUs = exact ? 0 : static_cast<int>(chance.Range(0.0f, 3000.0f));
            // A delayed kill can come after the sequence has ended; the child then finishes and is
            // counted here.
            after += play(at, delayUs) == Ending::Finished;
            const std::vector<std::string> renamed = KillPoints::Renamed();
            const std::string point = KillPoints::LastPoint();
            const std::string found = ResumeAndRead(sequence, run);
            // Finding the old state is accepted only if the sequence agrees, judging by the files
            // renamed before the kill. Otherwise the result must equal that of the unkilled play,
            // so a half-done or doubled grant throws.
            if (found == before && sequence.mayNotHaveHappened(renamed)) {
                ++notYet;
            } else if (found != granted) {
                throw std::runtime_error(
                    fmt::format("{}: killed at point {} of {} ({}), the next start ended with "
                                "\"{}\" where the sequence gives \"{}\"",
                                sequence.name, at, points, point, found, granted));
            }
        }
        fmt::print(
            "{}: {} points; of {} kills, {} left it to happen again and {} came after its end; every other "
            "start ended with \"{}\"\n",
            sequence.name, points, rounds, notYet, after, granted);
    }
}
