// The command lines of tessarine and tessarine-drive. Both leave the process after --help or a mistake.
#pragma once

#include <string>

#include "app/LaunchOptions.h"

struct DriveRequest {
    LaunchOptions options;
    std::string script;  // a file, or "-" for standard input
};

LaunchOptions ParseGameCommandLine(int argc, char** argv);
DriveRequest ParseDriveCommandLine(int argc, char** argv, const std::string& commandList);
