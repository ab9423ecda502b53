/*
 * Turns the arguments of the two programs into LaunchOptions or a DriveRequest with CLI11.
 * AddSharedOptions registers what both accept, and the drive program adds its own. Values that
 * need checking pass through small functions that throw CLI::ValidationError; Parse catches it,
 * prints it and leaves the process, so the callers only see arguments that passed. The callbacks
 * write through references to the caller's locals, so Parse has to run before those go out of
 * scope.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/ParseNumber.h"

namespace {

constexpr int kLargestScreenSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    // The trailing %c catches leftovers: "540x960" converts two items and passes, "540x960p"
    // converts three and fails. Five digits at most keep the numbers within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    // The parsed test must come first, because size has no values until both numbers are read.
    if (!parsed || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestScreenSide)
        throw CLI::ValidationError("--size", "expected a width and a height, such as 540x960");
    return size;
}

DateTime ParseTime(const std::string& text) {
    const std::optional<DateTime> time = Calendar::Parse(text);
    if (!time) throw CLI::ValidationError("--now", "expected a time such as 2026-03-04T12:00:00");
    return *time;
}

std::string ReadProfile(const std::string& file) {
    // A file that cannot be read and an empty one end the same way, with the error below.
    const std::string text = Files::Read(file).value_or("");
    if (text.empty()) throw CLI::ValidationError("--profile", "cannot read " + file);
    return text;
}

// An empty folder would mean the player's own, and a script run with an unset variable must not play on that.
std::filesystem::path ParseDataFolder(const std::string& text) {
    if (text.empty())
        throw CLI::ValidationError("--data-dir", "the folder is empty: name one, or leave the option out");
    return text;
}

std::uint64_t ParseSeed(const std::string& text) {
    const std::optional<std::uint64_t> seed = ParseNumber<std::uint64_t>(text);
    if (!seed) throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 to {}", UINT64_MAX));
    return *seed;
}

// Refuses a folder here because on Linux opening one for reading can succeed, and only the reads
// then fail. A missing file passes and is reported when Drive opens it.
void CheckScript(const std::string& script) {
    std::error_code ignored;
    if (script != "-" && std::filesystem::is_directory(script, ignored))
        throw CLI::ValidationError("script", script + " is a folder, not a file of commands");
}

// Keeps a reference to options in its callbacks, which run during the parse and not here.
void AddSharedOptions(CLI::App& app, LaunchOptions& options) {
    app.add_option_function<std::string>(
        "--data-dir", [&options](const std::string& text) { options.dataFolder = ParseDataFolder(text); },
        "The folder for the save and the settings");
    app.add_flag("--offline", options.offline, "Every service that needs a network fails");
    app.add_option("--scene", options.scene, "For developers: the scene to open first");
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
        "The screen, such as 540x960");
}

void Parse(CLI::App& app, int argc, char** argv) {
    // Shortens a mistake to one line, the program's name and what was wrong.
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + "\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help. Its exit prints the help or the message and returns 0 only
        // for the former; other codes are folded into EXIT_FAILURE.
        std::exit(app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
}

}  // namespace

LaunchOptions ParseGameCommandLine(int argc, char** argv) {
    // The game has no --seed option, so each start draws a new seed.
    LaunchOptions options{.windowed = true, .seed = std::random_device()()};
    CLI::App app("Tessarine. The mouse is your finger and Escape is the back key.", "tessarine");
    AddSharedOptions(app, options);
    Parse(app, argc, argv);
    return options;
}

DriveRequest ParseDriveCommandLine(int argc, char** argv, const std::string& commandList) {
    DriveRequest request;
    LaunchOptions& options = request.options;
    CLI::App app("Plays Tessarine from a script, with no window and on a simulated clock.", "tessarine-drive");
    app.footer("Commands:\n" + commandList);
    AddSharedOptions(app, options);
    // Must follow AddSharedOptions, which creates the option. Only the drive program demands it,
    // so a script cannot fall back to the player's own folder.
    app.get_option("--data-dir")->required();
    app.add_flag("--window", options.windowed, "Play in the real window, in real time and with sound");
    app.add_option_function<std::string>(
        "--seed", [&options](const std::string& text) { options.seed = ParseSeed(text); },
        "One seed and one script give one run");
    app.add_option_function<std::string>(
        "--now", [&options](const std::string& text) { options.now = ParseTime(text); },
        "The calendar clock at the start");
    app.add_option_function<std::string>(
        "--profile",
        [&options](const std::string& file) {
            // Read first, so the file's name is kept only when its text could be loaded.
            options.profile = ReadProfile(file);
            options.profileFile = file;
        },
        "A plain JSON profile to play with, in place of the save");
    // A name without dashes makes this a positional argument.
    app.add_option_function<std::string>(
           "script",
           [&request](const std::string& script) {
               CheckScript(script);
               request.script = script;
           },
           "A file of commands, or - for standard input")
        ->required();
    Parse(app, argc, argv);
    return request;
}
