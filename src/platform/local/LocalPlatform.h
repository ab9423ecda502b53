// Fills the Platform with the stand-ins, which keep their state under "services" in the data folder. Called at
// start-up.
#pragma once

struct LocalPlatformOptions {
    bool offline = false;
    bool opensAddresses = false;  // In the desktop's browser. They are recorded either way.
};

void InstallLocalPlatform(const LocalPlatformOptions& options);
