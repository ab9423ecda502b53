// One channel of samples, and what is done to whole signals: mixing, measuring, echo, reverberation, saving.
#pragma once

#include <string>
#include <vector>

using Signal = std::vector<float>;

constexpr int kSampleRate = 44100;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }
float DecibelsToGain(float decibels);

// The target grows to hold the source.
void MixInto(Signal& target, const Signal& source, float gain = 1, size_t offset = 0);
void Scale(Signal& signal, float gain);

float Peak(const Signal& signal);
// The root mean square of the loudest stretch of that length, discounting the deep bass as the ear does.
float Loudness(const Signal& signal, float windowSeconds);

// Both give the added sound only, with its tail. `spread` (0 or 1) picks one of two rooms, for left and right.
Signal Echo(const Signal& dry, float delaySeconds, float feedback);
Signal Reverb(const Signal& dry, int spread);

// 16-bit, with channels of equal length.
void WriteWav(const std::string& file, const std::vector<Signal>& channels);
