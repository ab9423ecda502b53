#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/core/Files.h"

namespace {

constexpr int kLargestScreenSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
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
    const std::string text = Files::Read(file).value_or("");
    if (text.empty()) throw CLI::ValidationError("--profile", "cannot read " + file);
    return text;
}

void AddSharedOptions(CLI::App& app, LaunchOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "The folder for the save and the settings");
    app.add_flag("--offline", options.offline, "Every service that needs a network fails");
    app.add_option("--scene", options.scene, "For developers: the scene to open first");
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
        "The screen, such as 540x960");
}

void Parse(CLI::App& app, int argc, char** argv) {
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + "\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
}

}  // namespace

LaunchOptions ParseGameCommandLine(int argc, char** argv) {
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
    app.get_option("--data-dir")->required();
    app.add_flag("--window", options.windowed, "Play in the real window, in real time and with sound");
    app.add_option("--seed", options.seed, "One seed and one script give one run");
    app.add_option_function<std::string>(
        "--now", [&options](const std::string& text) { options.now = ParseTime(text); },
        "The calendar clock at the start");
    app.add_option_function<std::string>(
        "--profile", [&options](const std::string& file) { options.profile = ReadProfile(file); },
        "A plain JSON profile to play with, in place of the save");
    app.add_option("script", request.script, "A file of commands, or - for standard input")->required();
    Parse(app, argc, argv);
    return request;
}
