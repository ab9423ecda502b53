// The game's type face in one weight, with a fallback face for the scripts it lacks. Gives text layout its measures
// and the glyph cache its pictures. Measures are in ems, so they hold at every size.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the left edge
    int top = 0;   // pixels from the baseline up to the top edge
    std::vector<std::uint8_t> coverage;

    // The shape grown by `radius` pixels all round and smeared `drop` pixels downwards.
    GlyphBitmap Grown(float radius, float drop) const;
};

class Typeface {
public:
    static constexpr float kCapHeight = 0.65f;

    static Typeface& Get(bool bold);  // throws when the font is not installed
    ~Typeface();

    float Advance(char32_t character);
    GlyphBitmap Rasterise(char32_t character, int pixelSize);

private:
    class Face;

    explicit Typeface(bool bold);
    Face& FaceFor(char32_t character);

    bool bold;
    std::unique_ptr<Face> primary;
    std::unique_ptr<Face> fallback;  // opened when first needed
    std::unordered_map<char32_t, float> advances;
};
