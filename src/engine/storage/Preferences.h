// Small settings that outlive the process, by key: the sound switches, the kind of login. They are read from the data
// folder on first use and written only by Flush. A file that cannot be understood counts as empty; one that Files
// refuses to read (a FIFO, a device, a huge file) does too, and Flush then leaves it alone for the rest of the run.
#pragma once

#include <string>
#include <string_view>

class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Replaces the file in one step. False, after a line in the log, when it cannot be written.
    static bool Flush();
    // Forgets what has not been flushed: the next use reads the file again.
    static void Reload();
};
