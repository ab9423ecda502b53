// The instruments that effects and music share, from Instruments.yaml. Every note comes out equally loud, so that a
// part's level means the same whatever plays it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Layer.h"

class Instrument {
public:
    explicit Instrument(const Recipe& layerList) : layers(ReadLayers(layerList)) {}

    const Signal& Note(int note, float seconds);

private:
    std::vector<Layer> layers;
    std::map<std::pair<int, float>, Signal> rendered;  // music repeats itself, so most notes are made only once
};

class Orchestra {
public:
    explicit Orchestra(const Recipe& instrumentMap);

    // Fails at `usedAt` when there is no such instrument.
    Instrument& Get(const std::string& name, const Recipe& usedAt);

private:
    std::map<std::string, Instrument> instruments;
};
