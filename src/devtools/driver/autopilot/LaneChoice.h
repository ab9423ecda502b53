// Where across the field the autopilot wants to be: the place whose targets and pick-ups best outweigh the danger of
// going there and staying. It expects everything to keep moving in a straight line.
#pragma once

#include "devtools/driver/autopilot/FieldView.h"

// How far to either side the ship can go.
inline constexpr float kFieldEdge = 6;

// What the pilot's hand can do.
struct Reflexes {
    float delay = 0.2f;  // Seconds from a look to the move that answers it.
    float speed = 20;    // World units a second.
};

// `course` is where the ship is heading until the new choice takes effect.
float ChooseLane(const FieldPicture& picture, float course, const Reflexes& reflexes);
