// What may lie in the data folder in place of a file the game reads: the three that Files refuses, and a way to test
// that a reader meeting them neither hangs nor fills memory, and that the thing itself stays as it was.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"

struct PlantedFile {
    const char* kind;
    std::function<void(const std::filesystem::path& at)> plant;
};

// The large file holds `large`: by default an empty JSON object, and white space that makes it one byte too many.
inline std::vector<PlantedFile> RefusedFiles(std::string large = "{}" + std::string(Files::kLargestFile - 1, ' ')) {
    return {
        {"a FIFO", [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a link to /dev/zero",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a file beyond the largest size",
         [large](const std::filesystem::path& at) {
             ASSERT_GT(large.size(), Files::kLargestFile);
             std::ofstream(at) << large;
         }},
    };
}

// The kind of thing at `path`, and its content for a file, without opening anything but a regular file.
inline std::string Fingerprint(const std::filesystem::path& path) {
    const std::filesystem::file_status status = std::filesystem::symlink_status(path);
    if (status.type() == std::filesystem::file_type::symlink) return "a link to " + read_symlink(path).string();
    if (status.type() != std::filesystem::file_type::regular) return "kind " + std::to_string(int(status.type()));
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();  // Not through Files, which would remember a refusal.
    return "a file holding " + content.str();
}

// Whether `work` ends within a second, with its expectations met. It runs in a child process, which the alarm ends, so
// that a reader that would wait on a FIFO for good, or read a device until memory runs out, fails the test instead of
// hanging it. Whatever the work changes is lost with the child.
template <class Work>
bool EndsPromptly(Work work) {
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failuresBefore = failures();
    const pid_t child = fork();
    if (child == 0) {
        alarm(1);
        work();
        std::_Exit(failures() > failuresBefore ? 1 : 0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
