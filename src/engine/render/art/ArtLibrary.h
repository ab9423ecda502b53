// The SVG files under Resources/Art. Only their measures are kept in memory; a file is read again to be rasterised.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/art/SvgDocument.h"

struct SpriteSource;

class ArtLibrary {
public:
    // Null when there is no such file.
    static const ArtLayout* Layout(std::string_view path);
    // `path` or `path#part`; null when there is no such file or part.
    static std::shared_ptr<SpriteSource> Source(std::string_view name);
    // The file of that path, or else all art in that folder and below it.
    static std::vector<std::string> List(std::string_view path);
};
