/*
 * Reads the text notation for notes, chords and rhythm, and turns it into numbers. Pitches are
 * semitone numbers with A4 at 69, and time is counted in whole steps from the start of the text. A
 * line becomes strokes with a first step and a length; a progression becomes chords that can be
 * looked up by step and asked for the pitch of a degree or for a full voicing. Text that makes no
 * sense yields an empty result in the small parsers, and the two readers turn that into a failure
 * at the recipe.
 */
#include "Notation.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "Recipe.h"

namespace {

constexpr int kOctave = 12;
constexpr int kScaleDegrees = 7;
constexpr float kSoftStrength = 0.45f;

// Semitones above the root, keyed by what is left of a chord's name once its root is taken off;
// the empty key is the plain major chord.
const std::map<std::string_view, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}},
};

// The whole text has to be a number of at least 1, so an empty text, 0 and 4x are all refused.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < 1) return std::nullopt;
    return value;
}

// Takes a letter and its sharp or flat off the front of the text.
std::optional<int> TakePitchClass(std::string_view& text) {
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    // The spaces stand for the black keys, so a letter's position is its semitone: C is 0, E is 4,
    // F is 5 and B is 11.
    const int natural = std::string_view("C D EF G A B").find(text[0]);
    text.remove_prefix(1);
    // Gives 1 for a sharp, -1 for a flat and 0 otherwise. The sum may leave the octave: Cb is -1
    // and B# is 12.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return natural + accidental;
}

int FirstAtOrAbove(int pitchClass, int lowest) {
    // The remainder of a negative number is negative in C++, so 12 is added and the remainder
    // taken again. For pitch class 0 and lowest 57 that is -9, then 3, giving 60.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

void AddGrid(Line& line, std::string_view grid) {
    for (char mark : grid) {
        // A dash lengthens the latest stroke, even one from an earlier word. Before the first
        // stroke it is a silent step like a dot.
        if (mark == '-' && !line.strokes.empty()) ++line.strokes.back().steps;
        if (mark == 'x') line.strokes.push_back({.firstStep = line.steps});
        if (mark == 'o') line.strokes.push_back({.firstStep = line.steps, .strength = kSoftStrength});
        ++line.steps;
    }
}

// `steps` is the length in force, which the word may change. False when the word makes no sense.
bool AddWord(Line& line, std::string_view word, int& steps) {
    if (const size_t colon = word.find(':'); colon != word.npos) {
        const std::optional<int> count = ParseCount(word.substr(colon + 1));
        if (!count) return false;
        // Stays in force for the words that follow: in C4:4 E4 both notes last four steps.
        steps = *count;
        word = word.substr(0, colon);
    }
    if (const std::optional<int> note = ParseNote(word)) {
        line.strokes.push_back({Stroke::Kind::Note, *note, line.steps, steps});
    } else if (const std::optional<int> degree = ParseCount(word)) {
        // Odd places within the scale are chord tones, and the count restarts after seven: 1, 3, 5
        // and 7 pass, then 8, 10, 12 and 14, while 9 is refused.
        const bool isChordTone = (*degree - 1) % kScaleDegrees % 2 == 0;
        if (!isChordTone) return false;
        line.strokes.push_back({Stroke::Kind::Degree, *degree, line.steps, steps});
    } else if (word == "x") {
        line.strokes.push_back({Stroke::Kind::Hit, 0, line.steps, steps});
    } else if (word != "r") {
        return false;
    }
    // A rest gets here too, without a stroke, and moves the line on by the length in force.
    line.steps += steps;
    return true;
}

}  // namespace

std::optional<int> ParseNote(std::string_view text) {
    const std::optional<int> pitchClass = TakePitchClass(text);
    // Exactly one character may remain, so octaves run from 1 to 9. A4 gives (4 + 1) * 12 + 9 =
    // 69, and Cb4 gives 59, the same pitch as B3.
    if (!pitchClass || text.size() != 1) return std::nullopt;
    const std::optional<int> octave = ParseCount(text);
    if (!octave) return std::nullopt;
    return (*octave + 1) * kOctave + *pitchClass;
}

float NoteHertz(int note) { return 440 * std::exp2((note - 69.f) / kOctave); }

int Chord::Degree(int degree, int lowest) const {
    // Degrees 1, 3, 5 and 7 pick intervals 0 to 3. A triad has no fourth one, so its seventh
    // becomes the octave. Degree 10 of C above 60 is 60 + 4 + 12 = 76. Degrees start at 1.
    const size_t tone = (degree - 1) % kScaleDegrees / 2;
    const int interval = tone < intervals.size() ? intervals[tone] : kOctave;
    return FirstAtOrAbove(root, lowest) + interval + (degree - 1) / kScaleDegrees * kOctave;
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> notes;
    // Each tone is moved on its own into the octave that begins at lowest, so the result is not
    // sorted: C major from 64 gives 72, 64, 67.
    for (int interval : intervals) notes.push_back(FirstAtOrAbove(root + interval, lowest));
    return notes;
}

const Chord& Progression::At(int step) const {
    // Finds the last chord that has started by this step, relying on chords in order of time.
    // There must be at least one; steps beyond the end get the last chord.
    size_t index = 0;
    while (index + 1 < chords.size() && chords[index + 1].firstStep <= step) ++index;
    return chords[index];
}

Progression ReadProgression(const Recipe& text, int stepsPerBar) {
    Progression progression;
    std::istringstream bars(text.Text());
    for (std::string bar; std::getline(bars, bar, '|'); progression.steps += stepsPerBar) {
        const std::vector<std::string> names = Words(bar);
        if (names.empty()) text.Fail("a bar has no chord");
        for (size_t i = 0; i < names.size(); ++i) {
            std::string_view kind = names[i];
            const std::optional<int> root = TakePitchClass(kind);
            if (!root || !kChordKinds.contains(kind)) text.Fail("unknown chord '" + names[i] + "'");
            // Chords share the bar evenly, rounded down: three in 16 steps start at 0, 5 and 10.
            const int offset = i * stepsPerBar / names.size();
            progression.chords.push_back({progression.steps + offset, *root, kChordKinds.at(kind)});
        }
    }
    if (progression.chords.empty()) text.Fail("there are no chords");
    return progression;
}

Line ReadLine(const Recipe& text, int stepsPerBar) {
    Line line;
    int steps = 1;
    int bars = 0;
    for (const std::string& word : Words(text.Text())) {
        if (word == "|") {
            // Compares the total so far with whole bars, so each mark also vouches for the bars
            // before it. A last bar without a closing mark is not measured.
            if (line.steps != ++bars * stepsPerBar) {
                text.Fail("bar " + std::to_string(bars) + " has " +
                          std::to_string(line.steps - (bars - 1) * stepsPerBar) + " steps");
            }
        } else if (word != "x" && word.find_first_not_of("xo.-") == word.npos) {
            // A lone x does not come here: as a word it takes the length in force, while in a grid
            // each character is one step.
            AddGrid(line, word);
        } else if (!AddWord(line, word, steps)) {
            text.Fail("cannot play '" + word + "'");
        }
    }
    if (line.steps == 0) text.Fail("the line is empty");
    return line;
}
