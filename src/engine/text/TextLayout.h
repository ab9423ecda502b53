// Breaks a text into lines and places its glyphs. Used by canvas and world text alike.
//
// Rich text knows <b>, <color=gold> or <color=#RRGGBB>, and <size=60> or <size=150%>, each with its closing tag.
// Anything else between angle brackets is shown as it stands.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

enum class Alignment { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };
BOOST_DESCRIBE_ENUM(Alignment, topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight)

// Where in a box that is, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 AlignmentPoint(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

struct TextFormat {
    float size = 40;  // of an em
    bool bold = true;
    bool rich = false;
    bool wrap = true;
    float lineSpacing = 1.2f;  // in ems
    Alignment align = Alignment::center;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    float size;
    bool bold;
    std::optional<Color> color;  // from a tag
    Vec2 pen{0};                 // on the baseline
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // relative to the box's alignment point
    Vec2 size{0};
    Vec2 end{0};  // the pen after the last character
    int lineCount = 0;
    bool splitsWord = false;
};

// Wraps at `width` when the format says so.
TextLayout LayOutText(std::string_view text, const TextFormat& format, float width);
// As LayOutText, but as much smaller as it takes to lie within the box with every word whole.
TextLayout FitText(std::string_view text, const TextFormat& format, Vec2 box);
// What a reader sees of a rich text.
std::string StripTags(std::string_view richText);
