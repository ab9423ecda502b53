// Whole-file reading and writing, and the folder in which the game keeps what it writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Files {
public:
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    // Nothing if the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Writes a sibling with the extension ".tmp", flushes it to disk and renames it over `file`, so that a crash leaves
    // the old content or the new. Whatever was at the sibling's name is removed first, never followed. Makes missing
    // folders. On failure throws std::system_error; the old file stays whole.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view content);
};
