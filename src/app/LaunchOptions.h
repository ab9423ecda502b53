// How the game is started: what the command lines of both programs, and the tests, can choose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Math.h"

struct LaunchOptions {
    bool windowed = false;             // otherwise there is no window and no sound
    std::filesystem::path dataFolder;  // empty for the player's own
    std::string scene;                 // empty for the game's first
    glm::ivec2 size{0};                // zero for the usual
    std::uint64_t seed = 1;
    std::optional<DateTime> now;  // the device's clock when absent
    std::string profile{};        // a plain profile text to play with, in place of the save
    std::string profileFile{};    // where that text came from, for the message that refuses it
    bool offline = false;         // every service that needs a network fails
};
