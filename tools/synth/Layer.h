// One oscillator with its envelope, modulation and filters. Effects and instruments are stacks of layers.
#pragma once

#include <vector>

#include "Signal.h"

class Recipe;

class Layer {
public:
    explicit Layer(const Recipe& recipe);

    // Adds the layer to `out`. The note's pitch and length count only where the layer has none of its own.
    void Render(Signal& out, float noteHertz, float noteSeconds) const;

private:
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    // Evenly spaced points of a value over the layer's `glide`; empty when unused.
    using Sweep = std::vector<float>;
    struct Wobble {
        float rate = 0;  // Hz
        float depth = 0;
    };

    float Envelope(float time, float heldSeconds) const;
    float Oscillate(float phase, float step) const;

    Wave wave = Wave::Sine;
    Sweep pitch, ratio, fmDepth, lowpass, highpass, bandpass;
    Wobble vibrato, tremolo;
    float at, length, glide, gain;
    float attack, decay, sustain, release;
    float duty, detune, fmRatio, resonance, drive;
};

std::vector<Layer> ReadLayers(const Recipe& list);
