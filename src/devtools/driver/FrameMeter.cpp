/*
 * Takes clock readings around each frame and keeps the differences, along with the largest drawing
 * figures seen. Report turns them into a mean, a 99 in 100 limit and a worst frame for each clock.
 * Names of loads arrive by another way: the meter hands its own list to Loads for as long as it
 * lives. Totals run from the meter's construction to the report, so they include the time between
 * frames.
 */
#include "devtools/driver/FrameMeter.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <ostream>

#include "engine/Engine.h"
#include "engine/core/Loads.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"

namespace {

constexpr double kFrameMilliseconds = 1000.0 / Engine::kFramesPerSecond;

double Milliseconds(clockid_t clock) {
    // 2 s and 500,000,000 ns give 2500.
    timespec time;
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace

FrameMeter::Cost FrameMeter::Cost::Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID),
            Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

FrameMeter::FrameMeter(bool drawn) : drawn(drawn), start(Cost::Now()) { Loads::RecordInto(&loads); }

// Loads must not keep a pointer to a list that is about to be destroyed. The same pointer is why a
// meter cannot be copied.
FrameMeter::~FrameMeter() { Loads::RecordInto(nullptr); }

void FrameMeter::Measure(const std::function<void()>& frame) {
    const Cost before = Cost::Now();
    frame();
    const Cost after = Cost::Now();
    // Both readings are taken before this, so the meter's own bookkeeping stays out of the frame's
    // cost. A frame that throws is not recorded.
    frames.push_back({after.wall - before.wall, after.mainThread - before.mainThread,
                      after.allThreads - before.allThreads, before.wall});

    const FrameStatistics& statistics = Graphics::LastFrame();
    mostDrawCalls = std::max(mostDrawCalls, statistics.drawCalls);
    mostTriangles = std::max(mostTriangles, statistics.triangles);
    mostTextureBytes = std::max(mostTextureBytes, statistics.textureBytes);
}

void FrameMeter::Report(std::ostream& output) const {
    // The figures below divide by the number of frames and look up the worst one, so there must be
    // at least one.
    if (frames.empty()) throw std::runtime_error("no frame has run");
    const Cost now = Cost::Now();
    const double seconds = (now.wall - start.wall) / 1000;
    output << fmt::format("{} frames in {:.2f} s, {:.1f} a second\n", frames.size(), seconds,
                          double(frames.size()) / seconds);
    ReportTimes(output, "wall clock", &Cost::wall);
    ReportTimes(output, "main thread", &Cost::mainThread);
    if (!drawn) return;

    ReportTimes(output, "all threads", &Cost::allThreads);
    // Between frames too, so that it compares with another program's processor time over the same stretch.
    const double pixels = double(frames.size()) * Screen::Width() * Screen::Height();
    output << fmt::format("  processor time {:.2f} s over all threads, {:.1f} ns a drawn pixel\n",
                          (now.allThreads - start.allThreads) / 1000,
                          (now.allThreads - start.allThreads) * 1e6 / pixels);
    // The shift turns bytes into whole megabytes, rounded down.
    output << fmt::format("  at most {} draw calls, {} triangles and {} MB of textures; {} loads\n", mostDrawCalls,
                          mostTriangles, mostTextureBytes >> 20, loads.size());
    for (const std::string& load : loads) output << "    loaded " << load << '\n';
}

// The member pointer chooses which of the three clocks is summed up.
void FrameMeter::ReportTimes(std::ostream& output, const char* label, double Cost::*clock) const {
    std::vector<double> times;
    for (const Cost& frame : frames) times.push_back(frame.*clock);
    // Its number and start, so that runs can be compared and the moment found again.
    const auto worst = std::size_t(std::ranges::max_element(times) - times.begin());
    const double worstStart = (frames[worst].start - start.wall) / 1000;
    // Sorting loses the frame numbers, so the worst frame had to be found first.
    std::ranges::sort(times);
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    // A mean of half a frame's time reads as 2 times real time. Of 200 sorted times, index 198 is
    // the 99 in 100 limit; with 100 or fewer, it is the worst time itself. The index is always
    // below the size.
    output << fmt::format("  {:<11}  mean {:.3f} ms ({:.0f} times real time), 99 in 100 within {:.3f}, worst {:.3f}",
                          label, mean, kFrameMilliseconds / mean, times[times.size() * 99 / 100], times.back());
    output << fmt::format(" (frame {}, {:.2f} s in)\n", worst, worstStart);
}
