/*
 * Synthesizes one layer of sound: an oscillator, or noise, shaped by drive, filters and an
 * envelope. The constructor reads and checks the whole recipe, and rendering then changes nothing
 * in the layer, so one layer can serve many notes. Pitch, filter cutoffs and the envelope are
 * worked out once per control interval, while the oscillator and filters run for each sample.
 * Phases are counted in cycles from 0 to 1 throughout, and a step is the part of a cycle that one
 * sample covers.
 */
#include "Layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "Notation.h"
#include "Recipe.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr size_t kControlInterval = 16;  // samples between updates of the slow-moving values
constexpr float kDecayRate = 4.6f;       // a decay has fallen by 40 dB when its time is up
constexpr float kMaxHertz = 18000;
constexpr float kMaxSeconds = 10;
constexpr std::array kWaveNames{"sine", "triangle", "square", "saw", "noise"};

// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // Leaves the two state values alone, so the cutoff can move in mid-sound without a click. The
    // tangent grows without bound towards half the sample rate, so the cutoff has to stay below
    // that.
    void Tune(float hertz, float resonance) {
        slope = std::tan(kPi * hertz / kSampleRate);
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output Step(float input) {
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        // Both states are advanced from the new outputs, so this must come after band and low are
        // computed from the old ones.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The high output is what remains of the input once the other two are taken out. Band is
        // multiplied by the damping so that a high resonance narrows it without making its centre
        // louder.
        return {low, band * damping, input - damping * band - low};
    }

private:
    float slope = 0, damping = 0, scale = 0, bandState = 0, lowState = 0;
};

// A point may be a note name or a plain number: A4 reads as 440. Notes are clamped to the range. A
// missing key gives an empty list, which stands for an unused value.
std::vector<float> ReadSweep(const Recipe& recipe, const std::string& key, float min, float max) {
    std::vector<float> points;
    if (!recipe.Has(key)) return points;
    for (const Recipe& point : recipe[key].Items()) {
        const std::optional<int> note = ParseNote(point.Text());
        points.push_back(note ? std::clamp(NoteHertz(*note), min, max) : point.Number(min, max));
    }
    return points;
}

// Geometric between the points, because that is how pitch and brightness are heard.
float ValueAt(const std::vector<float>& sweep, float progress, float fallback = 0) {
    if (sweep.empty()) return fallback;
    // Three points 200, 800, 100 at progress 0.25 give place 0.5, halfway from 200 to 800, which
    // is 400 on a geometric path. Past the end the last point holds. The points must be above
    // zero, because each is divided by the one before it.
    const float place = progress * (sweep.size() - 1);
    const size_t index = static_cast<size_t>(place);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - index);
}

// Works for negative phases too: -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }

// Rounds off a jump at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // Reaches -1 just after the jump and +1 just before it. Subtracted from the saw, which goes
    // from 1 to -1 there, it brings both sides to 0 and leaves the rest of the cycle untouched.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }

}  // namespace

Layer::Layer(const Recipe& recipe) {
    recipe.AllowOnly({"wave",    "pitch",   "ratio",   "at",       "length",   "glide",    "gain",    "attack",
                      "decay",   "sustain", "release", "duty",     "detune",   "fm",       "fmRatio", "vibrato",
                      "tremolo", "lowpass", "drive",   "highpass", "bandpass", "resonance"});
    const auto waveName = std::ranges::find(kWaveNames, recipe["wave"].Text());
    if (waveName == kWaveNames.end()) recipe["wave"].Fail("unknown wave '" + recipe["wave"].Text() + "'");
    // The position in the name table is the enum's value, so the two must list the waves in the
    // same order.
    wave = static_cast<Wave>(waveName - kWaveNames.begin());

    pitch = ReadSweep(recipe, "pitch", 1, kMaxHertz);
    ratio = ReadSweep(recipe, "ratio", 0.01f, 32);
    fmDepth = ReadSweep(recipe, "fm", 0.01f, 32);
    lowpass = ReadSweep(recipe, "lowpass", 20, kMaxHertz);
    highpass = ReadSweep(recipe, "highpass", 20, kMaxHertz);
    bandpass = ReadSweep(recipe, "bandpass", 20, kMaxHertz);
    for (auto [key, wobble] : {std::pair{"vibrato", &vibrato}, std::pair{"tremolo", &tremolo}}) {
        const Sweep values = ReadSweep(recipe, key, 0, 200);
        // Rate and depth stay 0, which makes both wobbles neutral in the formulas that use them.
        if (values.empty()) continue;
        if (values.size() != 2) recipe[key].Fail("expected [rate, depth]");
        *wobble = {values[0], values[1]};
    }

    at = recipe.Number("at", 0, 0, kMaxSeconds);
    gain = recipe.Number("gain", 1, 0, 10);
    // Attack and release have a minimum above zero because the envelope divides by them.
    attack = recipe.Number("attack", 0.002f, 0.0001f, kMaxSeconds);
    decay = recipe.Number("decay", 0, 0, kMaxSeconds);
    // The defaults build on one another, so the order of these reads matters. With attack 0.002
    // and decay 0.3, sustain becomes 0 and the length 0.302 s; with no decay, sustain is 1 and the
    // length 0, which leaves it to the note.
    sustain = recipe.Number("sustain", decay > 0 ? 0 : 1, 0, 1);
    release = recipe.Number("release", 0.02f, 0.001f, kMaxSeconds);
    // A layer that dies away by itself rings out whatever the note's length.
    length = recipe.Number("length", sustain == 0 ? attack + decay : 0, 0, kMaxSeconds);
    glide = recipe.Number("glide", 0, 0, kMaxSeconds);
    duty = recipe.Number("duty", 0.5f, 0.05f, 0.95f);
    detune = recipe.Number("detune", 0, 0, 100);
    fmRatio = recipe.Number("fmRatio", 1, 0.01f, 32);
    resonance = recipe.Number("resonance", 0.7f, 0.3f, 20);
    drive = recipe.Number("drive", 0, 0, 20);
}

float Layer::Envelope(float time, float heldSeconds) const {
    float level = std::min(time / attack, 1.f);
    // The exponential has fallen to about 0.01 after the decay time, so a sustain of 0.5 stands at
    // 0.505 by then and keeps approaching 0.5.
    if (decay > 0 && time > attack) level *= sustain + (1 - sustain) * std::exp(-kDecayRate * (time - attack) / decay);
    // Stays at 1 while the note is held, then falls to 0 over the release. It is squared below, so
    // a quarter of the level is left halfway through.
    const float left = std::clamp(1 - (time - heldSeconds) / release, 0.f, 1.f);
    // The tremolo factor starts at 1 and dips to 1 - depth, so it only ever takes level away for
    // depths up to 1.
    return level * left * left * (1 - tremolo.depth * 0.5f * (1 - std::cos(2 * kPi * tremolo.rate * time)));
}

float Layer::Oscillate(float phase, float step) const {
    switch (wave) {
        // The quarter shift makes the triangle start at 0 and rise, as the sine does.
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        // The slopes of two saws cancel and leave two flat levels: -1 and 1 at duty 0.5, or -0.5
        // and 1.5 at duty 0.25, the upper one lasting a quarter of the cycle. The average stays 0.
        case Wave::Square: return Saw(phase, step) - Saw(Wrap(phase + duty), step);
        case Wave::Saw: return Saw(phase, step);
        default: return std::sin(2 * kPi * phase);
    }
}

void Layer::Render(Signal& out, float noteHertz, float noteSeconds) const {
    const float held = length > 0 ? length : noteSeconds;
    // Detune is in cents, 1200 to the octave. One extra voice goes up by this factor and the other
    // down by the same.
    const float spread = std::exp2(detune / 1200);
    const std::array<float, 3> tunings{1, spread, 1 / spread};
    const size_t voices = detune > 0 ? tunings.size() : 1;
    // Different starting phases keep the voices from adding up to one sharp peak at the start.
    std::array<float, 3> phases{0, 0.37f, 0.81f};
    // The seed comes from the layer's timing alone, so the same layer and length give the same
    // noise in every build.
    std::minstd_rand random(1 + SampleCount(at + held));
    Filter low, high, band;
    float step = 0, fmPhase = 0, fmCycles = 0, level = 0, levelStep = 0;

    // The level ramp runs one control interval behind the envelope, so the extra samples give it
    // room to come down at the end.
    Signal samples(SampleCount(held + release) + kControlInterval);
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlInterval == 0) {
            const float time = static_cast<float>(i) / kSampleRate;
            // Without a glide, sweeps stretch over the held time. During the release progress
            // passes 1 and the last point holds.
            const float progress = time / (glide > 0 ? glide : held);
            // Vibrato depth is in semitones: a depth of 1 swings the pitch one semitone up and
            // down.
            const float bend = std::exp2(vibrato.depth / 12 * std::sin(2 * kPi * vibrato.rate * time));
            const float hertz = ValueAt(pitch, progress, noteHertz) * ValueAt(ratio, progress, 1) * bend;
            step = std::min(hertz, kMaxHertz) / kSampleRate;
            // The depth is an angle in radians, while phases are in cycles.
            fmCycles = ValueAt(fmDepth, progress) / (2 * kPi);
            // Heads for the new envelope value in equal steps over the interval, as a jump every
            // 16 samples would be heard as a buzz.
            levelStep = (Envelope(time, held) - level) / kControlInterval;
            if (!lowpass.empty()) low.Tune(ValueAt(lowpass, progress), resonance);
            if (!highpass.empty()) high.Tune(ValueAt(highpass, progress), resonance);
            if (!bandpass.empty()) band.Tune(ValueAt(bandpass, progress), resonance);
        }

        float sample = 0;
        if (wave == Wave::Noise) {
            sample = 2.f * random() / random.max() - 1;
        } else {
            // The modulator shifts only the phase that is read. The voices' own phases advance
            // unaffected, so deep modulation does not make them drift off pitch.
            const float shift = fmCycles > 0 ? fmCycles * std::sin(2 * kPi * fmPhase) : 0;
            fmPhase = Wrap(fmPhase + step * fmRatio);
            for (size_t voice = 0; voice < voices; ++voice) {
                // The two detuned voices count half each, together as much as the middle one.
                sample += Oscillate(Wrap(phases[voice] + shift), step) * (voice == 0 ? 1 : 0.5f);
                phases[voice] = Wrap(phases[voice] + step * tunings[voice]);
            }
        }
        // Comes before the filters, so that they can soften the overtones it adds.
        if (drive > 0) sample = std::tanh(sample * drive);
        if (!lowpass.empty()) sample = low.Step(sample).low;
        if (!highpass.empty()) sample = high.Step(sample).high;
        if (!bandpass.empty()) sample = band.Step(sample).band;
        level += levelStep;
        samples[i] = sample * level;
    }
    // Filters take away an amount that is hard to foresee; this way `gain` alone sets the balance between layers.
    const float peak = Peak(samples);
    // A silent layer adds nothing, and skipping it avoids a division by zero.
    if (peak > 0) MixInto(out, samples, gain / peak, SampleCount(at));
}

std::vector<Layer> ReadLayers(const Recipe& list) {
    std::vector<Layer> layers;
    for (const Recipe& item : list.Items()) layers.emplace_back(item);
    return layers;
}
