// Fills the Platform with the stand-ins, which keep their state under "services" in the data folder. Called at
// start-up.
#pragma once

#include "platform/local/scores/ScoreRules.h"

struct LocalPlatformOptions {
    bool offline = false;
    bool opensAddresses = false;  // In the desktop's browser. They are recorded either way.
    ScoreRules scoreRules{};
};

void InstallLocalPlatform(const LocalPlatformOptions& options);
