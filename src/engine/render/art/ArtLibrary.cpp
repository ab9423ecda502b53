/*
 * Finds SVG files by path and hands out shared sprite sources that know their measures at once but
 * rasterise only when painted. Source splits the name and takes the measures from Layout; Layout
 * and the paint function both reach the parsed file through Open, which keeps just one. Layouts
 * and sources found are cached for good, while misses are looked up again each time.
 */
#include "engine/render/art/ArtLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Loads.h"
#include "engine/data/Resources.h"
#include "engine/render/art/SpriteSource.h"

namespace {

// The last file stays parsed, because an actor's parts are rasterised one after another.
const SvgDocument* Open(std::string_view path) {
    static std::string lastFile;
    static std::unique_ptr<SvgDocument> last;
    const std::string file = fmt::format("Art/{}.svg", path);
    // The returned pointer is good only until another file is opened, which replaces the document.
    if (file == lastFile) return last.get();
    const auto text = Files::Read(Resources::Root() / file);
    if (!text) return nullptr;
    Loads::Note("file", file);
    last = std::make_unique<SvgDocument>(*text, file);
    // Set after the parse, so that a file that throws leaves the old name and document still
    // matching.
    lastFile = file;
    return last.get();
}

}  // namespace

const ArtLayout* ArtLibrary::Layout(std::string_view path) {
    // A map's nodes do not move, so the pointers handed out stay valid as more are added.
    static std::map<std::string, ArtLayout, std::less<>> layouts;
    if (const auto known = layouts.find(path); known != layouts.end()) return &known->second;
    const SvgDocument* document = Open(path);
    return document ? &layouts.emplace(path, document->Layout()).first->second : nullptr;
}

std::shared_ptr<SpriteSource> ArtLibrary::Source(std::string_view name) {
    static std::map<std::string, std::shared_ptr<SpriteSource>, std::less<>> sources;
    if (const auto known = sources.find(name); known != sources.end()) return known->second;

    const std::size_t mark = name.find('#');
    // `Ships/Ship00#wingL` splits into the path `Ships/Ship00` and the part `wingL`.
    const std::string path(name.substr(0, mark)), partId(mark == name.npos ? "" : name.substr(mark + 1));
    const ArtLayout* layout = Layout(path);
    if (!layout) return nullptr;
    const auto part = std::ranges::find(layout->parts, partId, &ArtPart::id);
    const bool whole = partId.empty();
    if (!whole && part == layout->parts.end()) return nullptr;

    // The same name yields the same source again, which is what makes two sprites of one art
    // compare equal.
    return sources[std::string(name)] = std::make_shared<SpriteSource>(
               SpriteSource{.kind = whole ? SpriteSource::Kind::Drawing : SpriteSource::Kind::DrawingPart,
                            .name = std::string(name),
                            .size = layout->size,
                            .pivot = whole ? layout->pivot : part->pivot,
                            .border = layout->border,
                            .density = layout->density,
                            .paint = [path, partId](int width, int height) {
                                // The path is captured and not the document, which Open may have
                                // replaced by now. If the file can no longer be read, the bitmap
                                // is left unpainted.
                                const SvgDocument* document = Open(path);
                                return document ? document->Rasterise(width, height, partId) : Bitmap(width, height);
                            }});
}

std::vector<std::string> ArtLibrary::List(std::string_view path) {
    if (Layout(path)) return {std::string(path)};
    std::vector<std::string> paths = Resources::List(fmt::format("Art/{}", path), ".svg");
    // `Button` found in `Kit` becomes `Kit/Button`, a path that Layout and Source accept.
    for (std::string& inFolder : paths) inFolder = fmt::format("{}/{}", path, inFolder);
    return paths;
}
