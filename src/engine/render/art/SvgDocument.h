// A parsed piece of SVG art: its size, pivot, border and parts, and its picture at any resolution. It rewrites what
// the small rasteriser underneath does not understand (`<use>`, nested opacity, fractional gradients, paint order).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/art/Bitmap.h"

namespace pugi {
class xml_document;
}

struct ArtPart {
    std::string id;
    Vec2 pivot;  // a fraction of the whole picture, from its bottom left
};

struct ArtLayout {
    Vec2 size{0};
    Vec2 pivot{0.5f};
    SpriteBorder border;
    float density = 1;           // how much finer than usual it is rasterised for a world camera
    std::vector<ArtPart> parts;  // back to front; none unless the picture has a named top-level group
};

class SvgDocument {
public:
    // Throws an error that names the file and line.
    SvgDocument(std::string_view text, const std::string& fileName);
    ~SvgDocument();

    const ArtLayout& Layout() const { return layout; }
    // The whole picture, or only the part with that id in its place.
    Bitmap Rasterise(int width, int height, std::string_view part = {}) const;

private:
    std::unique_ptr<pugi::xml_document> document;
    ArtLayout layout;
};
