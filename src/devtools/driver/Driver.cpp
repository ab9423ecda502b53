/*
 * Reads a script line by line, looks each command up in a table that Command objects fill, and
 * runs its action. Actions make the game move through Step, which runs one frame, through the
 * meter if there is one, and then fails if an exception was logged. Input is fed between steps, so
 * that each change gets a frame of its own. Run adds the script's name, line number and text to
 * whatever went wrong.
 */
#include "devtools/driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <map>
#include <stdexcept>
#include <utility>

#include "devtools/driver/FrameMeter.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/window/WindowLoop.h"

namespace {

struct CommandEntry {
    std::string usage;
    Driver::Command::Action action;
};

// Local to the function, so that the table exists when the first Command registers, whatever order
// the source files are initialised in.
std::map<std::string, CommandEntry>& Commands() {
    static std::map<std::string, CommandEntry> commands;
    return commands;
}

long FramesIn(double seconds) { return std::lround(seconds * Engine::kFramesPerSecond); }

}  // namespace

Driver::Command::Command(const std::string& name, const std::string& usage, Action action) {
    Commands()[name] = {usage, std::move(action)};
}

Driver::Driver(std::ostream& output, std::uint64_t seed, WindowLoop* window)
    : output(output), chance(~seed), window(window), exceptionsSeen(Log::ExceptionCount()) {}

// Defined here because the unique_ptr needs the complete FrameMeter to delete it, and the header
// only declares that class.
Driver::~Driver() = default;

void Driver::Run(std::istream& script, std::string_view scriptName) {
    // Nothing is started or laid out before the first frame.
    if (!std::exchange(started, true)) Step();
    std::string line;
    for (int number = 1; !Engine::WantsToQuit() && std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

std::string Driver::Usage() {
    std::string text;
    for (const auto& [name, entry] : Commands()) text += fmt::format("  {} {}\n", name, entry.usage);
    return text;
}

void Driver::Step() {
    ++steps;
    // Waits outside the meter, so that idle time before a frame does not count as its cost.
    if (window) window->AwaitNextFrame();
    meter ? meter->Measure([this] { RunFrame(); }) : RunFrame();
    FailOnLoggedException();
}

std::int64_t Driver::StepsAfter(double seconds) const { return steps + FramesIn(seconds); }

void Driver::RunFrame() {
    constexpr double kFrameTime = 1.0 / Engine::kFramesPerSecond;
    if (window) return window->RunFrame();
    if (Engine::InBackground()) return Time::SkipReal(kFrameTime);
    Engine::RunFrame(kFrameTime, meter && meter->IsDrawn());
}

void Driver::StartMeter(bool drawn) {
    // The old meter must go first. Its destructor stops the recording of loads, and would
    // otherwise cut off the new meter, which starts recording when it is made.
    meter.reset();
    meter = std::make_unique<FrameMeter>(drawn || window);
}

std::unique_ptr<FrameMeter> Driver::TakeMeter() {
    if (!meter) throw std::runtime_error("no meter is running");
    return std::move(meter);
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. Three frames allow
    // four tests, and zero seconds allow one without a step.
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || Engine::WantsToQuit()) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Input::FeedPointerButton(true, from);
    Step();
    // With 4 frames the pointer stops at 1/4, 1/2, 3/4 and the end, and the drag takes 6 steps.
    // With none, as for a tap, the loop and its division are skipped, leaving a step for the press
    // and one for the release.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedPointerMove(glm::mix(from, to, float(frame) / float(frames)));
        Step();
    }
    Input::FeedPointerButton(false, to);
    Step();
}

void Driver::PressBack() {
    for (bool down : {true, false}) {
        Input::FeedKey(Key::Back, down);
        Step();
    }
}

void Driver::RunLine(std::string_view line) {
    const Arguments arguments(line);
    if (arguments.Command().empty()) return;
    const auto command = Commands().find(arguments.Command());
    if (command == Commands().end()) throw std::runtime_error("there is no such command");
    const std::string& usage = command->second.usage;
    // One more than the spaces: "[/PATH]" allows one argument, and an empty usage none. Only a
    // surplus is refused here; a missing argument throws when the action asks for it.
    const std::size_t mostArguments = usage.empty() ? 0 : 1 + std::ranges::count(usage, ' ');
    if (arguments.Count() > mostArguments) throw std::runtime_error(fmt::format("usage: {} {}", command->first, usage));
    command->second.action(*this, arguments);
    // Catches what the action logged outside a frame, after its last step or without any.
    FailOnLoggedException();
}

void Driver::FailOnLoggedException() {
    // Stores the new count while comparing the old one, so an exception is reported once and does
    // not fail later lines too.
    if (std::exchange(exceptionsSeen, Log::ExceptionCount()) < Log::ExceptionCount())
        throw std::runtime_error("an exception was logged");
}
