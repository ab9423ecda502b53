// Copies of a colour with its alpha, or its red, green and blue, replaced.
#pragma once

#include "engine/core/Color.h"

inline namespace ColorExtension {

struct Color_Extension {
    static Color SetAlpha(Color c, float a) { return c.WithAlpha(a); }
    static Color SetColor(Color c, float r, float g, float b) { return {r, g, b, c.a}; }
};

}  // namespace ColorExtension
