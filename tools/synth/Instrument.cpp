/*
 * Renders an instrument's notes on demand and keeps them by pitch and length, so that a repeat
 * costs a lookup; the orchestra builds its instruments up front and finds them by name.
 */
#include "Instrument.h"

#include "Notation.h"
#include "Recipe.h"

namespace {
constexpr float kLoudnessWindow = 0.1f;
}

// Lengths match only when the floats are equal. The returned reference survives later calls,
// because a std::map does not move its entries.
const Signal& Instrument::Note(int note, float seconds) {
    const auto [entry, isNew] = rendered.try_emplace({note, seconds});
    Signal& signal = entry->second;
    if (isNew) {
        for (const Layer& layer : layers) layer.Render(signal, NoteHertz(note), seconds);
        // Scales the stack of layers as a whole, which keeps their balance. A silent note is left
        // alone, as it would divide by zero.
        if (const float loudness = Loudness(signal, kLoudnessWindow); loudness > 0) Scale(signal, 1 / loudness);
    }
    return signal;
}

Orchestra::Orchestra(const Recipe& instrumentMap) {
    for (const auto& [name, layers] : instrumentMap.Fields()) instruments.emplace(name, layers);
}

Instrument& Orchestra::Get(const std::string& name, const Recipe& usedAt) {
    const auto found = instruments.find(name);
    if (found == instruments.end()) usedAt.Fail("unknown instrument '" + name + "'");
    return found->second;
}
