/*
 * Turns a recipe into two channels in three stages. The Song constructor reads the parts, then
 * Append plays one pattern after another into each part's own dry signal, moving the shared step
 * count on. MixDown comes last, since it needs the final length to fold the tails back to the
 * start. RenderSong drives these in order, then sets the level and rounds the peaks.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>

#include "Notation.h"
#include "Recipe.h"

namespace {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;
constexpr int kDrumNote = 60;
constexpr float kNoteLength = 0.9f;     // of its steps, so that repeated notes stay apart
constexpr float kEchoSteps[] = {3, 4};  // left, right
constexpr float kEchoFeedback = 0.35f;
constexpr float kLoudnessWindow = 3;
constexpr float kKnee = 0.55f;  // peaks above the knee are rounded off towards the ceiling
constexpr float kCeiling = 0.8f;

// A part keeps one dry signal for the whole song, with its gain already applied; pan, echo and
// reverb wait for MixDown. The instrument is borrowed from the orchestra, which must outlive the
// part.
struct Part {
    Instrument* instrument = nullptr;
    std::optional<int> lowest;  // where its chords lie; a drum has none
    float gain = 1, pan = 0, echo = 0, reverb = 0;
    Signal signal;
};

Part ReadPart(const Recipe& recipe, Orchestra& orchestra) {
    // Checked first, since a misspelt optional field would otherwise quietly take its default.
    recipe.AllowOnly({"play", "from", "level", "pan", "echo", "reverb"});
    Part part{.instrument = &orchestra.Get(recipe["play"].Text(), recipe["play"]),
              .gain = DecibelsToGain(recipe.Number("level", 0, -60, 12)),
              .pan = recipe.Number("pan", 0, -1, 1),
              .echo = recipe.Number("echo", 0, 0, 1),
              .reverb = recipe.Number("reverb", 0, 0, 1)};
    if (recipe.Has("from")) {
        part.lowest = ParseNote(recipe["from"].Text());
        if (!part.lowest) recipe["from"].Fail("expected a note such as C3");
    }
    return part;
}

// A note stands for itself, whatever the chord. A hit plays the whole chord if the part has a
// lowest note and the fixed drum note if not. A degree needs both chord and lowest note, so
// without the latter it fails at the line's place in the recipe.
std::vector<int> NotesOf(const Stroke& stroke, const Part& part, const Chord& chord, const Recipe& line) {
    if (stroke.kind == Stroke::Kind::Note) return {stroke.value};
    if (stroke.kind == Stroke::Kind::Hit) return part.lowest ? chord.Voicing(*part.lowest) : std::vector{kDrumNote};
    if (!part.lowest) line.Fail("a part that plays degrees needs 'from'");
    return {chord.Degree(stroke.value, *part.lowest)};
}

void CloseLoop(Signal& signal, size_t length) {
    // The remainder also folds tails longer than the loop: with a length of 100, sample 250 is
    // added to sample 50. The length must not be 0.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

// Has no memory, so it leaves the loop's seam alone.
void RoundPeaks(Signal& signal) {
    constexpr float kRoom = kCeiling - kKnee;
    for (float& sample : signal) {
        const float excess = std::abs(sample) - kKnee;
        // The curve leaves the knee with a slope of 1, so there is no kink, and it never passes
        // the ceiling: 0.8 becomes 0.55 + 0.25 * tanh(1), about 0.74.
        if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

class Song {
public:
    Song(const Recipe& recipe, Orchestra& orchestra)
        : patterns(recipe["patterns"]),
          stepSeconds(60.0 / recipe["tempo"].Number(40, 300) / kStepsPerBeat),
          swing(recipe.Number("swing", 0, 0, 0.5f)) {
        for (const auto& [name, part] : recipe["parts"].Fields()) parts.emplace(name, ReadPart(part, orchestra));
    }

    void Append(const Recipe& patternName) {
        std::map<std::string, Recipe> lines = Resolve(patternName, patterns.Fields().size());
        if (!lines.contains("chords")) patternName.Fail("the pattern has no chords");
        const Progression progression = ReadProgression(lines.at("chords"), kStepsPerBar);
        // What remains is looked up among the parts, where the chords would count as an unknown
        // one.
        lines.erase("chords");
        for (const auto& [name, line] : lines) {
            if (!parts.contains(name)) line.Fail("unknown part '" + name + "'");
            Play(parts.at(name), line, progression);
        }
        // Moved on only after all lines have played, because Play takes it as the start of the
        // pattern.
        steps += progression.steps;
    }

    std::vector<Signal> MixDown() const {
        std::vector<Signal> channels(2);
        Signal echoSend, reverbSend;
        for (const auto& [name, part] : parts) {
            // The squares of the two gains add up to 2 at any pan, so a part keeps its power as it
            // moves; in the centre both are 1.
            MixInto(channels[0], part.signal, std::sqrt(1 - part.pan));
            MixInto(channels[1], part.signal, std::sqrt(1 + part.pan));
            // The sends are taken before the pan, so echo and reverb get the part equally on both
            // sides.
            if (part.echo > 0) MixInto(echoSend, part.signal, part.echo);
            if (part.reverb > 0) MixInto(reverbSend, part.signal, part.reverb);
        }
        for (int side : {0, 1}) {
            MixInto(channels[side], Echo(echoSend, kEchoSteps[side] * stepSeconds, kEchoFeedback));
            MixInto(channels[side], Reverb(reverbSend, side));
            // Comes after the effects, so that their tails wrap round as well, and leaves both
            // channels equally long, as WriteWav needs.
            CloseLoop(channels[side], SampleCount(steps * stepSeconds));
        }
        return channels;
    }

private:
    // A pattern's own lines, and those of the pattern it is `like` that it does not replace.
    std::map<std::string, Recipe> Resolve(const Recipe& name, size_t depthLeft) const {
        if (!patterns.Has(name.Text())) name.Fail("unknown pattern '" + name.Text() + "'");
        // The depth starts at the number of patterns. A chain without repeats visits each at most
        // once, so running out means that it has come back to one.
        if (depthLeft == 0) name.Fail("the pattern is like itself");
        const Recipe pattern = patterns[name.Text()];
        std::map<std::string, Recipe> lines;
        for (const auto& [key, line] : pattern.Fields()) {
            if (key != "like") lines.emplace(key, line);
        }
        // merge skips keys that are already there, which is how the pattern's own lines win over
        // the inherited ones.
        if (pattern.Has("like")) lines.merge(Resolve(pattern["like"], depthLeft - 1));
        return lines;
    }

    void Play(Part& part, const Recipe& text, const Progression& progression) const {
        const Line line = ReadLine(text, kStepsPerBar);
        // The line is repeated to fill the pattern, so it must fit a whole number of times: 16
        // steps play four times in 64.
        if (progression.steps % line.steps != 0) {
            text.Fail("a line of " + std::to_string(line.steps) + " steps does not fill a pattern of " +
                      std::to_string(progression.steps));
        }
        for (int start = 0; start < progression.steps; start += line.steps) {
            for (const Stroke& stroke : line.strokes) {
                const int step = start + stroke.firstStep;
                // Swing delays the odd steps: at 0.5, step 3 sounds at 3.5 steps. Each offset is
                // counted from the start of the song, so rounding does not add up.
                const size_t offset = SampleCount((steps + step + step % 2 * swing) * stepSeconds);
                const std::vector<int> notes = NotesOf(stroke, part, progression.At(step), text);
                // Keeps a chord about as loud as a single note: each of four notes gets half the
                // gain.
                const float gain = part.gain * stroke.strength / std::sqrt(notes.size());
                for (int note : notes) {
                    MixInto(part.signal, part.instrument->Note(note, stroke.steps * stepSeconds * kNoteLength), gain,
                            offset);
                }
            }
        }
    }

    Recipe patterns;
    double stepSeconds;
    double swing;
    std::map<std::string, Part> parts;
    int steps = 0;
};

}  // namespace

std::vector<Signal> RenderSong(const Recipe& recipe, Orchestra& orchestra) {
    recipe.AllowOnly({"tempo", "swing", "level", "parts", "patterns", "order"});
    Song song(recipe, orchestra);
    for (const Recipe& name : recipe["order"].Items()) song.Append(name);

    std::vector<Signal> channels = song.MixDown();
    const float loudness = std::max(Loudness(channels[0], kLoudnessWindow), Loudness(channels[1], kLoudnessWindow));
    if (loudness == 0) recipe.Fail("the music is silent");
    for (Signal& channel : channels) {
        // Both channels are divided by the same loudness, that of the louder one, which keeps the
        // stereo balance. A level of -20 brings it to 0.1. The rounding has to follow, as its knee
        // is an absolute level.
        Scale(channel, DecibelsToGain(recipe["level"].Number(-60, 0)) / loudness);
        RoundPeaks(channel);
    }
    return channels;
}
