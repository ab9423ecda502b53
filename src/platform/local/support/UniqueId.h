// Ids that the stand-ins hand out as their real services would: unique across devices and installations.
#pragma once

#include <fmt/core.h>

#include <random>
#include <string>

// Not from the game's generator: two installations with one seed are still two devices, and two purchases are two.
inline std::string UniqueId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}
