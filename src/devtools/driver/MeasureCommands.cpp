// The driver's commands for finding out what the game costs. bench/figures is built on them.
#include <fmt/core.h>

#include <fstream>
#include <ostream>

#include "devtools/driver/Driver.h"
#include "devtools/driver/FrameMeter.h"

namespace {

// `drawnAt` is the place of the optional word: 0 for `meter`, 1 for `measure`, where the seconds
// come first. A wrong word throws before the meter is started.
void StartMeter(Driver& driver, const Arguments& arguments, std::size_t drawnAt) {
    const bool drawn = arguments.Count() > drawnAt;
    if (drawn && arguments.Text(drawnAt) != "drawn") throw std::runtime_error("the last word can only be \"drawn\"");
    driver.StartMeter(drawn);
}

void Report(Driver& driver, const Arguments& arguments) {
    if (arguments.Count() > 0) driver.Output() << arguments.Text(0) << ": ";
    driver.TakeMeter()->Report(driver.Output());
}

// Does the work of `meter`, a wait and `report` in one command, but prints no label.
void Measure(Driver& driver, const Arguments& arguments) {
    StartMeter(driver, arguments, 1);
    driver.Wait(arguments.Number(0));
    driver.TakeMeter()->Report(driver.Output());
}

// `field` includes its colon, so a longer field name cannot match. From "VmRSS:  204800 kB" stod
// skips the blanks, stops at the unit and gives 204800, which is 200 MB after the division.
double ProcessMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    // Reached when no line has the field, and also when the file cannot be opened, as the first
    // getline then fails.
    throw std::runtime_error("the system does not tell");
}

void PrintMemory(Driver& driver, const Arguments& arguments) {
    driver.Output() << fmt::format("{}: {:.1f} MB resident, {:.1f} MB at the peak\n",
                                   arguments.Count() > 0 ? arguments.Text(0) : "memory", ProcessMegabytes("VmRSS:"),
                                   ProcessMegabytes("VmHWM:"));
}

const Driver::Command kCommands[] = {
    {"meter", "[drawn]", [](Driver& driver, const Arguments& arguments) { StartMeter(driver, arguments, 0); }},
    {"report", "[LABEL]", Report},
    {"measure", "SECONDS [drawn]", Measure},
    {"memory", "[LABEL]", PrintMemory},
};

}  // namespace
