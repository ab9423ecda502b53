/*
 * Turns an effect's recipe into a finished signal. Layers and lines of notes are first mixed into
 * one signal, each at its own time. Echo comes next and reverb after it, so the echoes reverberate
 * too. The tail is trimmed before the loudness is measured, and the final scaling comes last,
 * because each earlier step would change the level.
 */
#include "Effect.h"

#include <algorithm>
#include <cmath>

#include "Notation.h"
#include "Recipe.h"

namespace {

constexpr float kDefaultHertz = 440;
constexpr float kDefaultSeconds = 0.2f;
constexpr int kStepsPerBar = 16;
constexpr int kDrumNote = 60;
constexpr float kLoudnessWindow = 0.1f;
constexpr float kMaxPeak = 0.85f;
constexpr float kInaudible = 0.003f;  // of the peak
constexpr float kFadeSeconds = 0.01f;

// The line is gathered in a signal of its own so that it can be scaled by its peak as a whole.
// With a peak of 1.6 and a gain of 0.8 the factor is 0.5, and the line peaks at 0.8 however many
// notes overlap.
void AddNotes(Signal& out, const Recipe& recipe, Orchestra& orchestra) {
    recipe.AllowOnly({"play", "line", "step", "at", "gain"});
    Instrument& instrument = orchestra.Get(recipe["play"].Text(), recipe["play"]);
    const float step = recipe["step"].Number(0.005f, 2);
    Signal notes;
    for (const Stroke& stroke : ReadLine(recipe["line"], kStepsPerBar).strokes) {
        if (stroke.kind == Stroke::Kind::Degree) recipe["line"].Fail("an effect has no chords to take degrees from");
        // A hit carries no pitch, so it is played at one fixed note.
        const int note = stroke.kind == Stroke::Kind::Note ? stroke.value : kDrumNote;
        MixInto(notes, instrument.Note(note, stroke.steps * step), stroke.strength,
                SampleCount(stroke.firstStep * step));
    }
    // Also keeps the division below from dividing by zero.
    if (Peak(notes) == 0) recipe.Fail("the line is silent");
    MixInto(out, notes, recipe.Number("gain", 1, 0, 10) / Peak(notes), SampleCount(recipe.Number("at", 0, 0, 10)));
}

// The game reads these when it first plays the effect; a mistake should stop the build instead.
void CheckPlayback(const Recipe& playback) {
    playback.AllowOnly({"voices", "interval", "category"});
    if (const float voices = playback.Number("voices", 1, 1, 8); voices != std::floor(voices)) {
        playback.Fail("'voices' must be a whole number");
    }
    // The result is dropped; the call is made for its range check.
    playback.Number("interval", 0, 0, 10);
}

// A silent tail would hold one of the mixer's voices for nothing.
void TrimTail(Signal& signal) {
    // Relative to the peak: at a peak of 0.5, samples under 0.0015 are cut. The loudest sample is
    // never below the threshold, so the loop stops there at the latest. The signal must not be
    // empty.
    const float threshold = Peak(signal) * kInaudible;
    while (std::abs(signal.back()) < threshold) signal.pop_back();
    const size_t fade = std::min(signal.size(), SampleCount(kFadeSeconds));
    // Counts from the end: the last sample is multiplied by 0, and those before it by steadily
    // more, so the cut makes no click.
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

Signal RenderEffect(const Recipe& recipe, Orchestra& orchestra) {
    recipe.AllowOnly({"level", "layers", "echo", "reverb", "playback"});
    if (recipe.Has("playback")) CheckPlayback(recipe["playback"]);
    Signal signal;
    for (const Recipe& layer : recipe["layers"].Items()) {
        if (layer.Has("play")) {
            AddNotes(signal, layer, orchestra);
        } else {
            Layer(layer).Render(signal, kDefaultHertz, kDefaultSeconds);
        }
    }
    if (Peak(signal) == 0) recipe.Fail("the effect is silent");

    if (recipe.Has("echo")) {
        const Recipe echo = recipe["echo"];
        echo.AllowOnly({"delay", "gain"});
        const float gain = echo["gain"].Number(0, 0.6f);
        MixInto(signal, Echo(signal, echo["delay"].Number(0.001f, 1), gain), gain);
    }
    if (recipe.Has("reverb")) MixInto(signal, Reverb(signal, 0), recipe["reverb"].Number(0, 1));

    TrimTail(signal);
    const float wanted = DecibelsToGain(recipe["level"].Number(-60, 0)) / Loudness(signal, kLoudnessWindow);
    // The peak limit wins over the wanted level. A signal peaking at 0.5 is raised by 1.7 at most,
    // so a short, spiky effect may end up quieter than its recipe asks.
    Scale(signal, std::min(wanted, kMaxPeak / Peak(signal)));
    return signal;
}
