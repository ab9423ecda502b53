// What the frames of a stretch of play cost. The driver runs its frames through one between `meter` and `report`.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class FrameMeter {
public:
    explicit FrameMeter(bool drawn);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    bool IsDrawn() const { return drawn; }
    void Measure(const std::function<void()>& frame);
    void Report(std::ostream& output) const;

private:
    // Milliseconds. The two processor times stay meaningful on a busy machine.
    struct Cost {
        double wall, mainThread, allThreads;
        double start = 0;  // by the wall clock, for a frame

        static Cost Now();
    };

    void ReportTimes(std::ostream& output, const char* label, double Cost::*clock) const;

    bool drawn;
    Cost start;
    std::vector<Cost> frames;
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    std::size_t mostTextureBytes = 0;
    std::vector<std::string> loads;
};
