// What the game does across two files, played whole by the real game: a purchase (the store's file and the save), a
// restore from the cloud (the preferences and the save), a pending line-up (the save and the score service's file) and
// the week's prize (the score service's file and the save). Each is played in a process of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Sequence {
    const char* name;
    // Leaves the folder as the sequence begins, once; each kill starts from a copy.
    std::function<void(const std::filesystem::path&)> prepare;
    // Plays the sequence to its end, quitting included. Kill points are counted from `arm` on.
    std::function<void(const std::filesystem::path&, const std::function<void()>& arm)> play;
    // The next start, which finishes what the sequence left undone, as a player would.
    std::function<void(const std::filesystem::path&)> resume;
    // What the files hold of the sequence's grant, read after the game has quit.
    std::function<std::string(const std::filesystem::path&)> outcome;
    // Whether a kill at a point still leaves the sequence's start a right end: before anything was bought, say.
    std::function<bool(const std::vector<std::string>& renamed)> mayNotHaveHappened;
};

const std::vector<Sequence>& Sequences();
