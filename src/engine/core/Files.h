// Whole-file reading and writing, and the folder in which the game keeps what it writes. Every file of the data folder
// (the save, the preferences, the stand-ins' files) and every resource is read and written here.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Files {
public:
    // Far above any honest file: a rich profile is a few kilobytes, and so is a resource. Low enough that
    // refusing a damaged or planted file costs no time and no memory worth speaking of.
    static constexpr std::size_t kLargestFile = 4 << 20;

    struct Reading {
        enum class Outcome { Read, Missing, Refused };
        Outcome outcome = Outcome::Missing;
        std::string content;  // What was read.
        std::string problem;  // Why it was refused.
    };

    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    // Reads a regular file of at most kLargestFile bytes, following links. It never waits: a FIFO, a device, a folder
    // and a larger file are refused, and so is one that cannot be opened for any reason but being absent.
    // A refusal is logged once, and the file is then left alone for the rest of the run: WriteAtomically declines to
    // replace it, so that the defaults taken in its place do not overwrite what may still be the player's. Reading it
    // again, once it can be read or has gone, ends that.
    static Reading ReadFile(const std::filesystem::path& file);
    // The content, or nothing if the file is missing or refused.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // For a caller that replaces a refused file on purpose, such as a player who chose a fresh profile over it.
    static void AllowReplacing(const std::filesystem::path& file);

    // Adds `text` at the end of a regular file, making it if need be. A link or anything else at that name is refused
    // as by ReadFile, so that appending follows nothing planted there and never waits. Gives whether it was written.
    static bool Append(const std::filesystem::path& file, std::string_view text);

    // Writes a sibling with the extension ".tmp", flushes it to disk and renames it over `file`, so that a crash leaves
    // the old content or the new. Whatever was at the sibling's name is removed first, never followed. Makes missing
    // folders. On failure, and for a refused file, throws std::system_error; the old file stays whole.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view content);
};
