// What comes into the game from outside, as the fuzzer sees it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

class Mutator;

struct FuzzTarget {
    static const std::map<std::string, FuzzTarget>& All();

    // Sound inputs to start from.
    std::vector<std::string> (*samples)();
    std::string (*damage)(Mutator& mutator, const std::string& input);
    // Runs the reader alone, and says whether it took the input. It may refuse, but not throw.
    bool (*read)(const std::string& input);
    // Starts the whole game on an empty data folder and plays it with the input. Throws when it cannot be played.
    void (*play)(LaunchOptions options, const std::string& input);
};
