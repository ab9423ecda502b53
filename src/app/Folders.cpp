/*
 * Finds the folders the game reads from and the one it saves to, and keeps two running games off
 * the same data folder. Resources and audio are looked for relative to the program, the data
 * folder through the environment. DataFolderLock holds its lock for as long as the object lives.
 */
#include "app/Folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace {

// Where a folder of the game's lies: beside the program in a build folder, or under share/ once installed.
std::array<std::filesystem::path, 2> PlacesOf(std::string_view name) {
    // The link names the running program itself, so the working directory does not matter:
    // /usr/bin/tessarine gives /usr/bin/Resources, then /usr/share/tessarine/Resources.
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {programFolder / name, programFolder.parent_path() / "share/tessarine" / name};
}

}  // namespace

std::filesystem::path FindResourceFolder() {
    const auto places = PlacesOf("Resources");
    for (const std::filesystem::path& folder : places)
        if (std::filesystem::is_directory(folder)) return folder;
    throw std::runtime_error(
        fmt::format("the resource folder is missing: it is neither {} nor {}", places[0].string(), places[1].string()));
}

std::filesystem::path FindAudioFolder() {
    const auto places = PlacesOf("Audio");
    for (const std::filesystem::path& folder : places)
        if (std::filesystem::is_directory(folder)) return folder;
    // Missing audio is no error, unlike missing resources: the caller gets a path that may not
    // exist.
    return places[0];
}

std::filesystem::path UsualDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored and HOME is used.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "tessarine";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder: name a data folder with --data-dir");
    return std::filesystem::path(home) / ".local/share/tessarine";
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Opening read-only would not show whether saves can be written, so access asks first.
    // O_CLOEXEC keeps the lock from living on in a program started from here.
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0)
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot write to the data folder " + folder.string());
    }
    // A file system that has no locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when a constructor throws.
    close(descriptor);
    throw std::runtime_error("the game is already running on the data folder " + folder.string());
}

DataFolderLock::~DataFolderLock() { close(descriptor); }
