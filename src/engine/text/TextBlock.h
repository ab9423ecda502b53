// A text with its style: what canvas text and world text have in common. The fields may be changed at any time; the
// layout follows when it is next needed.
#pragma once

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

class DrawList;

class TextBlock : public TextFormat {
public:
    void SetText(std::string value) { text = std::move(value); }
    // What a reader sees: without the tags of a rich text.
    std::string PlainText() const { return rich ? StripTags(text) : text; }
    // The size that the text takes at full size, outline included, when wrapped at that width.
    Vec2 Measure(float width = INFINITY) const;
    // Where each line's glyphs are drawn in a box, outline included: from the baseline's descent to the ascent.
    std::vector<Rect> InkLines(const Rect& box) const;

    std::string text;
    Color color;
    Color outlineColor{0.106f, 0.082f, 0.2f};
    float outline = 0;   // width in ems
    float shadow = 0;    // how far the outline is drawn down, in ems
    bool shrink = true;  // get smaller rather than leave the box

protected:
    const TextLayout& LayoutIn(Vec2 box) const { return Refresh(shown, box, shrink); }
    // The point of the box that the layout is relative to.
    Vec2 OriginIn(const Rect& box) const;
    void PaintIn(DrawList& list, const Rect& box, const Mat4& toView, float pixelsPerUnit, Color tint = {}) const;

private:
    struct CachedLayout {
        std::string text;
        TextFormat format{.size = -1};
        Vec2 box{0};
        bool fitted = false;
        TextLayout layout;
    };

    float Rim() const { return outline * size; }
    const TextLayout& Refresh(CachedLayout& cache, Vec2 box, bool fitted) const;

    mutable CachedLayout shown;
    mutable CachedLayout measured;
};

// For a component's FIELDS.
#define TEXT_BLOCK_FIELDS text, size, color, bold, rich, wrap, lineSpacing, align, outlineColor, outline, shadow, shrink
