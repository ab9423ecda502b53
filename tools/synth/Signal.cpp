/*
 * Works on plain float vectors, one per channel, with times turned into samples by SampleCount.
 * Echo and Reverb lay out a silent signal with room for the tail and let AddRepeats fill it from
 * the dry one; Reverb then smears the sum with Diffuse. WriteWav builds the whole file in memory
 * before it writes.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

constexpr float kBassCut = 0.02f;  // one-pole coefficient, about 140 Hz
constexpr float kEchoBrightness = 0.45f;
constexpr int kEchoRepeats = 10;
constexpr float kReverbSeconds = 2;
constexpr float kReverbFeedback = 0.8f;
constexpr float kReverbBrightness = 0.55f;
constexpr float kReverbGain = 0.25f;
constexpr size_t kWallDelays[] = {1129, 1277, 1433, 1559, 1693, 1831};  // primes, so that the repeats never line up
constexpr size_t kDiffuserDelays[] = {557, 347, 211};
constexpr size_t kSpreadDelay = 38;

// Adds the repeats of a delay line that loses treble on every round.
void AddRepeats(Signal& wet, const Signal& dry, size_t delay, float feedback, float brightness) {
    // A ring buffer: line[slot] holds what was written one delay ago, so the delay must be at
    // least 1.
    Signal line(delay);
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < wet.size(); ++i) {
        dulled += brightness * (line[slot] - dulled);
        wet[i] += dulled;
        // Past the end of the dry signal only the feedback goes round, and it must stay below 1
        // for the tail to die away.
        const float next = (i < dry.size() ? dry[i] : 0) + dulled * feedback;
        line[slot] = next + 1e-20f;  // keeps silence away from the slow denormal numbers
        if (++slot == delay) slot = 0;
    }
}

// An all-pass filter: it spreads a click over time but keeps the balance of frequencies. A single
// 1 comes out as -0.5, then 0.75, then 0.375, one delay apart.
void Diffuse(Signal& signal, size_t delay) {
    Signal line(delay);
    size_t slot = 0;
    for (float& sample : signal) {
        const float stored = sample + 0.5f * line[slot];
        sample = line[slot] - 0.5f * stored;
        line[slot] = stored;
        if (++slot == delay) slot = 0;
    }
}

// The low byte goes first: 44100 is 0xAC44 and becomes 44 AC 00 00. A negative sample arrives as a
// huge size_t, but its low two bytes are still right.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

float DecibelsToGain(float decibels) { return std::pow(10.f, decibels / 20); }

void MixInto(Signal& target, const Signal& source, float gain, size_t offset) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Signal& signal, float windowSeconds) {
    const size_t window = SampleCount(windowSeconds);
    Signal energies(signal.size());
    float bass = 0;
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        bass += kBassCut * (signal[i] - bass);
        energies[i] = (signal[i] - bass) * (signal[i] - bass);
        // The sum slides along: the energy that drops out of the window leaves as the new one
        // enters.
        sum += energies[i] - (i >= window ? energies[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the whole window even if the signal is shorter, as if silence followed: one
    // steady second in a window of three measures 0.58 of its level.
    return std::sqrt(loudest / window);
}

Signal Echo(const Signal& dry, float delaySeconds, float feedback) {
    const size_t delay = SampleCount(delaySeconds);
    // Room for ten repeats; at a feedback of 0.35 the tenth is below 0.0001 of the first.
    Signal wet(dry.size() + delay * kEchoRepeats);
    AddRepeats(wet, dry, delay, feedback, kEchoBrightness);
    return wet;
}

Signal Reverb(const Signal& dry, int spread) {
    Signal wet(dry.size() + SampleCount(kReverbSeconds));
    for (size_t delay : kWallDelays) {
        // The spread lengthens each delay by 38 samples, so the two sides get different repeats
        // from the same input.
        AddRepeats(wet, dry, delay + spread * kSpreadDelay, kReverbFeedback, kReverbBrightness);
    }
    for (size_t delay : kDiffuserDelays) Diffuse(wet, delay + spread * kSpreadDelay);
    Scale(wet, kReverbGain);
    return wet;
}

void WriteWav(const std::string& file, const std::vector<Signal>& channels) {
    const size_t frames = channels.front().size();
    const size_t frameSize = channels.size() * sizeof(int16_t);
    std::string bytes = "RIFF";
    // The size leaves out the first 8 of the 44 header bytes, hence 36.
    AppendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of the format chunk
    AppendLittleEndian(bytes, 1, 2);   // uncompressed
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // bits to a sample
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);
    for (size_t i = 0; i < frames; ++i) {
        for (const Signal& channel : channels) {
            // Clamped before the cast, because a float beyond the range of int16_t has no defined
            // conversion.
            AppendLittleEndian(bytes, static_cast<int16_t>(std::clamp(channel[i], -1.f, 1.f) * INT16_MAX), 2);
        }
    }
    std::ofstream out(file, std::ios::binary);
    // The flush brings out late write errors; a file that did not open fails the same test.
    if (!(out << bytes).flush()) throw std::runtime_error(file + ": cannot be written");
}
