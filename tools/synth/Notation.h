// The written form of notes, chords and lines of music; docs/authoring.md describes it. Pitches are semitones, with
// middle C (C4) at 60.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

class Recipe;

std::optional<int> ParseNote(std::string_view text);
float NoteHertz(int note);

struct Chord {
    int firstStep = 0;
    int root = 0;                // semitones above C
    std::vector<int> intervals;  // root, third, fifth and perhaps seventh

    // Degree 1 is the first root at or above `lowest`; 3, 5 and 7 follow the chord; 8 and up are an octave higher.
    int Degree(int degree, int lowest) const;
    // Every tone, within the octave that starts at `lowest`, so that one chord moves smoothly to the next.
    std::vector<int> Voicing(int lowest) const;
};

struct Progression {
    std::vector<Chord> chords;
    int steps = 0;

    const Chord& At(int step) const;
};

struct Stroke {
    enum class Kind { Note, Degree, Hit };

    Kind kind = Kind::Hit;
    int value = 0;  // the note or the degree
    int firstStep = 0;
    int steps = 1;
    float strength = 1;
};

struct Line {
    std::vector<Stroke> strokes;
    int steps = 0;
};

Progression ReadProgression(const Recipe& text, int stepsPerBar);
// Bar lines are optional, but each must fall a whole bar after the one before.
Line ReadLine(const Recipe& text, int stepsPerBar);
