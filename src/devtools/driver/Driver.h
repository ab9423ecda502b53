// Plays the game from a script, on a simulated clock and through real input events. tessarine-drive runs one over a
// file, and tests run one in their own process. Commands register themselves from any source file:
//
//     const Driver::Command back("back", "", [](Driver& driver, const Arguments&) { driver.PressBack(); });
//
// A command fails by throwing; so does any frame in which an exception was logged.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "devtools/driver/Arguments.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

class FrameMeter;
class WindowLoop;

class Driver {
public:
    struct Command {
        using Action = std::function<void(Driver&, const Arguments&)>;
        // `usage` lists the arguments, one word for each.
        Command(const std::string& name, const std::string& usage, Action action);
    };

    static constexpr double kUsualPatience = 30;  // seconds

    // Given the loop of a real window, it plays there in real time.
    Driver(std::ostream& output, std::uint64_t seed, WindowLoop* window = nullptr);
    ~Driver();

    // Runs lines until the script ends or the game quits. A failure throws with the script's name and line.
    void Run(std::istream& script, std::string_view scriptName);
    // Every command with its arguments, one to a line.
    static std::string Usage();

    // In the background only the clocks move, as in the window.
    void Step();
    // Frames stepped so far, in the background too. A command that runs for some seconds counts these, because a sum of
    // frame times such as the real clock rounds differently the further it has run.
    std::int64_t Steps() const { return steps; }
    // The count of steps by which `seconds` more have run.
    std::int64_t StepsAfter(double seconds) const;
    void Wait(double seconds);
    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Points are screen pixels from the bottom left.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames);
    void PressBack();

    // Frames are measured, and perhaps drawn, until the meter is taken back.
    void StartMeter(bool drawn);
    std::unique_ptr<FrameMeter> TakeMeter();

    std::ostream& Output() { return output; }
    // For the driver's own choices, which must not disturb the game's generator.
    RandomStream& Chance() { return chance; }

private:
    void RunFrame();
    void RunLine(std::string_view line);
    void FailOnLoggedException();

    std::ostream& output;
    RandomStream chance;
    WindowLoop* window;
    std::unique_ptr<FrameMeter> meter;
    int exceptionsSeen;
    std::int64_t steps = 0;
    bool started = false;
};
