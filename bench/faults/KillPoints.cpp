// The game writes through the C library's fsync and rename, and these take their place in this program alone: a
// definition in the executable comes before the library's. The game's own code knows nothing of them.
#include "KillPoints.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

constexpr int kMaxRenames = 64;
constexpr int kNameLength = 64;

// Lies in zeroed shared memory, so it starts unarmed and survives the child that is killed.
struct Shared {
    std::atomic<bool> armed;
    std::atomic<int> killAt, delayUs, passed, renamed;
    char last[256];
    char names[kMaxRenames][kNameLength];
};

// The first call makes the mapping, and only processes forked after it share it. A child that made
// the first call itself would count where the parent cannot see.
Shared& State() {
    static void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return *static_cast<Shared*>(memory);
}

void Copy(char* to, std::size_t size, const std::string& text) {
    std::strncpy(to, text.c_str(), size - 1);
    to[size - 1] = 0;
}

// Counts a step and kills the process if it is the chosen one. Counting starts at 1, so a killAt
// of 0 matches no point.
void Reach(const char* what, const char* path) {
    Shared& state = State();
    if (!state.armed) return;
    const int point = ++state.passed;
    // Noted before the kill, so the parent can still read which step it was.
    Copy(state.last, sizeof state.last, std::string(what) + ' ' + std::filesystem::path(path).filename().string());
    if (point != state.killAt) return;
    if (state.delayUs == 0) raise(SIGKILL);
    // The writer carries on while this thread sleeps, so the kill lands wherever it has got to. If
    // the process ends first, no kill happens.
    std::thread([delay = std::chrono::microseconds(state.delayUs.load())] {
        std::this_thread::sleep_for(delay);
        raise(SIGKILL);
    }).detach();
}

// For a message: the file that a descriptor has open.
std::string NameOf(int file) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), ignored).string();
}

}  // namespace

extern "C" int fsync(int file) {
    struct stat status {};
    // Flushes of folders and other special files are passed on uncounted.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) Reach("flushing", NameOf(file).c_str());
    // RTLD_NEXT looks past this definition to the library's; a plain call would end up here again.
    static auto* real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(file);
}

extern "C" int rename(const char* from, const char* to) {
    static auto* real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    Reach("renaming onto", to);
    const int result = real(from, to);
    // A kill before the rename leaves the name off the list, and one at the point after it finds
    // it listed.
    if (result == 0 && State().armed) {
        Shared& state = State();
        const int slot = state.renamed++;
        if (slot < kMaxRenames) Copy(state.names[slot], kNameLength, std::filesystem::path(to).filename().string());
    }
    Reach("renamed onto", to);
    return result;
}

void KillPoints::Arm(int at, int delayUs) {
    Shared& state = State();
    state.killAt = at;
    state.delayUs = delayUs;
    state.passed = 0;
    state.renamed = 0;
    state.last[0] = 0;
    // Set last, since Reach ignores the other fields until then.
    state.armed = true;
}

void KillPoints::Disarm() { State().armed = false; }

int KillPoints::Passed() { return State().passed; }

std::vector<std::string> KillPoints::Renamed() {
    const Shared& state = State();
    // The counter runs on past the 64 names kept, so it is capped here.
    return {std::begin(state.names), std::begin(state.names) + std::min(state.renamed.load(), kMaxRenames)};
}

std::string KillPoints::LastPoint() { return State().last; }
