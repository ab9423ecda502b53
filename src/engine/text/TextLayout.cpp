/*
 * Turns UTF-8 text into glyphs with positions. ReadGlyphs resolves the tags once, giving each
 * glyph its own size, weight and colour; Place then cuts the glyphs into lines with FindBreak and
 * sets each with AddLine, downwards from y = 0, before lifting the whole to suit the vertical
 * alignment. FitText repeats only the placing, with smaller glyphs each time, until the result
 * fits or is too small to go on.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/data/Reader.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"

namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestScale = 0.2f;
constexpr float kSmallestWholeWordScale = 0.5f;  // below this a long word is split rather than shrunk further
constexpr float kSlack = 0.01f;                  // a box made from a text's own measure must hold it

// The open tags while a rich text is read.
class Markup {
public:
    explicit Markup(const TextFormat& format) : format(format) {}

    // False when this is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return OpenColor(tag.substr(tag.find('=') + 1));
        if (tag.starts_with("size=")) return OpenSize(tag.substr(tag.find('=') + 1));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag != "b" && tag != "/b") return false;
        // Bold is a flag and not a stack: one closing tag ends any number of opened ones, and it
        // is swallowed even when none was open.
        bold = tag == "b";
        return true;
    }

    PlacedGlyph Styled(char32_t character) const {
        // The innermost open tag wins. A closing b tag cannot make the text lighter when the
        // format itself is bold.
        return {character, sizes.empty() ? format.size : sizes.back(), format.bold || bold,
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = FindColor(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        // The type limits the number to 255; with 300 from_chars reports an error and the tag is
        // shown as text.
        unsigned char size = 0;
        const auto [rest, error] = std::from_chars(value.begin(), value.end(), size);
        const std::string_view unit(rest, value.end());
        if (error != std::errc() || (!unit.empty() && unit != "%")) return false;
        // A percentage is of the format's size, not of the enclosing tag's: at size 40, 150% gives
        // 60, however deeply it is nested.
        sizes.push_back(unit.empty() ? size : format.size * size / 100);
        return true;
    }

    static bool Close(auto& open) {
        // A closing tag with nothing to close is refused, and so stays visible.
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    const TextFormat& format;
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool bold = false;
};

std::vector<PlacedGlyph> ReadGlyphs(std::string_view text, const TextFormat& format) {
    const std::u32string characters = DecodeUtf8(text);
    Markup markup(format);
    std::vector<PlacedGlyph> glyphs;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const size_t close = format.rich && character == '<' ? characters.find('>', i) : std::u32string::npos;
        // When the tag is refused, only the '<' is taken as text and reading goes on right behind
        // it. In "<x<b>" the first bracket and the x are shown, and the b tag still works.
        if (close != std::u32string::npos && markup.Apply(EncodeUtf8(characters.substr(i + 1, close - i - 1)))) {
            // Other control characters are dropped, so a carriage return before a line feed has no
            // effect.
            i = close;
        } else if (character >= ' ' || character == '\n' || character == '\t') {
            glyphs.push_back(markup.Styled(character == '\t' ? ' ' : character));
        }
    }
    return glyphs;
}

float Advance(const PlacedGlyph& glyph) { return Typeface::Get(glyph.bold).Advance(glyph.character) * glyph.size; }

struct LineBreak {
    size_t length;   // glyphs on the line
    size_t skipped;  // the space or line feed that the break swallows
    bool splitsWord = false;
};

// Finds how much of the glyphs goes on the next line. With glyphs 10 wide and a width of 35, "ab
// cd" overflows at c (40), so the break falls on the space: length 2, skipped 1. A space itself
// never overflows, so it may hang over the edge.
LineBreak FindBreak(std::span<const PlacedGlyph> glyphs, float width) {
    std::optional<size_t> lastSpace;
    float x = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].character == '\n') return {i, 1};
        x += Advance(glyphs[i]);
        if (glyphs[i].character == ' ') {
            // The test for i > 0 puts at least one glyph on a line that is too narrow for any.
            // Place relies on this progress to end its loop.
            lastSpace = i;
        } else if (x > width + kSlack && i > 0) {
            return lastSpace ? LineBreak{*lastSpace, 1} : LineBreak{i, 0, true};
        }
    }
    return {glyphs.size(), 0};
}

// Capitals are centred in the line's height, so that a label sits in the middle of its button.
void AddLine(TextLayout& layout, std::span<const PlacedGlyph> line, const TextFormat& format) {
    float width = 0;
    // An empty line takes the format's size. Otherwise the largest glyph decides, so a line of
    // small tagged text is also lower.
    float em = line.empty() ? format.size : 0;
    for (const PlacedGlyph& glyph : line) {
        width += Advance(glyph);
        em = std::max(em, glyph.size);
    }
    const float height = em * format.lineSpacing;
    // At size 40, spacing 1.2 and a cap height of 0.7, the baseline would lie (48 + 28) / 2 = 38
    // below the line's top. Capitals then reach from 38 to 10 below it, with 10 free on either
    // side.
    Vec2 pen(-width * AlignmentPoint(format.align).x, -layout.size.y - (height + em * Typeface::kCapHeight) / 2);
    for (PlacedGlyph glyph : line) {
        glyph.pen = pen;
        pen.x += Advance(glyph);
        // Spaces move the pen but are not kept, so the painter gets only glyphs that may have ink.
        if (glyph.character != ' ') layout.glyphs.push_back(glyph);
    }
    layout.size = {std::max(layout.size.x, width), layout.size.y + height};
    layout.end = pen;
    ++layout.lineCount;
}

TextLayout Place(std::span<const PlacedGlyph> glyphs, const TextFormat& format, float width) {
    TextLayout layout;
    // Runs once even for an empty text, which therefore has one line and a height. A line feed at
    // the very end adds no further line.
    do {
        const LineBreak next = FindBreak(glyphs, format.wrap ? width : INFINITY);
        AddLine(layout, glyphs.first(next.length), format);
        layout.splitsWord |= next.splitsWord;
        glyphs = glyphs.subspan(next.length + next.skipped);
    } while (!glyphs.empty());

    // Top alignment lifts by nothing, centre by half the height, bottom by all of it: a centred
    // text 96 high ends up between +48 and -48.
    const float rise = layout.size.y * (1 - AlignmentPoint(format.align).y);
    for (PlacedGlyph& glyph : layout.glyphs) glyph.pen.y += rise;
    layout.end.y += rise;
    return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, float width) {
    return Place(ReadGlyphs(text, format), format, width);
}

TextLayout FitText(std::string_view text, const TextFormat& format, Vec2 box) {
    std::vector<PlacedGlyph> glyphs = ReadGlyphs(text, format);
    TextFormat scaled = format;
    for (float scale = 1;; scale *= kShrinkStep) {
        TextLayout layout = Place(glyphs, scaled, box.x);
        // A single line needs no room for the gap to the next.
        const float height = layout.lineCount == 1 ? layout.size.y / format.lineSpacing : layout.size.y;
        // A split word counts as not fitting until the scale is below a half, which takes twelve
        // steps of 0.94 (about 0.48).
        const bool fits = layout.size.x <= box.x + kSlack && height <= box.y + kSlack &&
                          (!layout.splitsWord || scale < kSmallestWholeWordScale);
        // The second condition ends the loop for any box: below a scale of 0.2 the layout is
        // returned even if it sticks out.
        if (fits || scale < kSmallestScale) return layout;
        // The glyphs carry their own sizes, so both must shrink: the glyphs in proportion to each
        // other, and the format for the height of empty lines.
        scaled.size *= kShrinkStep;
        for (PlacedGlyph& glyph : glyphs) glyph.size *= kShrinkStep;
    }
}

std::string StripTags(std::string_view richText) {
    std::u32string characters;
    // Goes through the same reader as the layout, so unknown tags stay and tabs become spaces here
    // too.
    for (const PlacedGlyph& glyph : ReadGlyphs(richText, {.rich = true})) characters += glyph.character;
    return EncodeUtf8(characters);
}
