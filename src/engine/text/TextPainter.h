// Draws laid-out text. Glyphs are rasterised for the size they have on screen and kept for the life of the process.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class DrawList;
struct TextLayout;

struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;  // width in ems
    float shadow = 0;   // how far the outline is drawn down, in ems
};

// `toView` takes the layout's units to the draw list's space, where one of them covers about `pixelsPerUnit`.
void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint, const Mat4& toView,
               float pixelsPerUnit);
