// Finds the folder that the game reads from, and claims the one it writes to.
#pragma once

#include <filesystem>

// Next to the program, where the build links it, or under the installation's share folder. Throws when it is missing.
std::filesystem::path FindResourceFolder();
// The synthesised sounds, next to the program or under the installation's share folder. Where neither is, the one next
// to the program, which the mixer then reports missing.
std::filesystem::path FindAudioFolder();

// $XDG_DATA_HOME/tessarine.
std::filesystem::path UsualDataFolder();

// Holds a data folder for as long as it lives, so that a second copy of the game cannot overwrite this one's save.
class DataFolderLock {
public:
    // Makes the folder if need be. Throws when it cannot be written or is already held.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};
