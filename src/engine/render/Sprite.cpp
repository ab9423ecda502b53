/*
 * Makes sprites as shared handles to a SpriteSource, whose paint function produces the pixels only
 * when it is called. Art paths get their source from ArtLibrary, while decoded files, raw pixels
 * and glyphs get one built here that owns its data. A null handle stands for no picture, and the
 * accessors answer it with defaults.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/data/DataNode.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/SpriteSource.h"
#include "engine/render/art/SvgDocument.h"

namespace {

std::shared_ptr<SpriteSource> SourceOfPixels(Bitmap pixels) {
    if (pixels.bytes.empty()) return nullptr;
    auto source = std::make_shared<SpriteSource>();
    source->kind = SpriteSource::Kind::Photo;
    source->size = Vec2(pixels.width, pixels.height);
    source->paint = [pixels = std::move(pixels)](int width, int height) {
        // Works on a copy, since paint may be called again. Halving stops before either side falls
        // below the request, so the result can be larger than asked: 1000 by 600 for 300 by 200
        // gives 500 by 300.
        Bitmap bitmap = pixels;
        while (bitmap.width >= 2 * width && bitmap.height >= 2 * height) bitmap = bitmap.Halved();
        return bitmap;
    };
    return source;
}

std::shared_ptr<SpriteSource> SourceOfSvg(std::string_view text) {
    std::shared_ptr<const SvgDocument> document;
    try {
        document = std::make_shared<SvgDocument>(text, "picture");
    } catch (const DataError&) {
        // Text that does not parse becomes a null sprite; other exceptions pass through.
        return nullptr;
    }
    auto source = std::make_shared<SpriteSource>();
    source->size = document->Layout().size;
    // The captured pointer keeps the parsed document alive as long as the source.
    source->paint = [document](int width, int height) { return document->Rasterise(width, height); };
    return source;
}

}  // namespace

Sprite Sprite::Find(std::string_view path) { return Sprite(ArtLibrary::Source(path)); }

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite) throw std::runtime_error(fmt::format("there is no art \"{}\"", path));
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes) {
    // Pixel formats are tried first, and whatever they refuse is then tried as SVG.
    if (std::optional<Bitmap> photo = Bitmap::Decode(bytes)) return FromBitmap(std::move(*photo));
    return Sprite(SourceOfSvg(bytes));
}

Sprite Sprite::FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    return Sprite(SourceOfPixels(Bitmap::FromStraightAlpha(width, height, rgba)));
}

Sprite Sprite::FromBitmap(Bitmap pixels) { return Sprite(SourceOfPixels(std::move(pixels))); }

Sprite Sprite::FromCoverage(int width, int height, std::span<const std::uint8_t> alpha) {
    if (alpha.empty()) return {};
    auto source = std::make_shared<SpriteSource>();
    source->kind = SpriteSource::Kind::Glyph;
    source->size = Vec2(width, height);
    // The requested size is ignored: a glyph comes out at the size it was given. The bytes are
    // copied because the span belongs to the caller.
    source->paint = [width, height, kept = std::vector(alpha.begin(), alpha.end())](int, int) {
        return Bitmap::FromCoverage(width, height, kept);
    };
    return Sprite(std::move(source));
}

const std::string& Sprite::Name() const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return source ? source->name : none;
}

Vec2 Sprite::Size() const { return source ? source->size : Vec2(0); }

Vec2 Sprite::Pivot() const { return source ? source->pivot : Vec2(0.5f); }

SpriteBorder Sprite::Border() const { return source ? source->border : SpriteBorder{}; }

void Reader<Sprite>::Read(const DataNode& node, Sprite& sprite) {
    sprite = Sprite::Find(node.Text());
    // Empty text is accepted as no sprite; only a name that finds nothing is an error.
    if (!sprite && !node.Text().empty()) node.Fail(fmt::format("there is no art \"{}\"", node.Text()));
}
