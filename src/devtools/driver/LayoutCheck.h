// Finds what a player would see as a blemish of layout: a text or badge cut by the mask that holds it, a text on
// another text or on a badge, and a text or badge that something opaque covers in part. The driver's `layout-check`
// gathers the pieces from the canvas; the rules need no scene, so a table of cases can try them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct LayoutPiece {
    enum class Kind { text, badge, cover };

    Kind kind;
    std::string name;         // the text, or the object's path
    std::vector<Rect> boxes;  // screen pixels: a text's lines, a badge, or the part of a cover that is surely opaque
    Rect clip;                // what it is drawn within now
    Rect room;  // where it may be drawn at all: its masks, with a scroll view's whole content along its axis; a cover's
                // whole rectangle
    int layer = 0;              // raised by each full-screen backdrop that dims or hides what lies behind it
    std::uintptr_t family = 0;  // the pieces of one text or badge share it, and are not compared with each other
};

// Back to front. Each blemish on a line of its own.
std::vector<std::string> FindLayoutFaults(const std::vector<LayoutPiece>& pieces);
