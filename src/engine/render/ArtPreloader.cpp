/*
 * Hands Graphics::Preload functions that return the sprites to prepare, together with the density
 * to prepare them at. Waking has the old art forgotten first and then queues the listed paths, the
 * world's at the camera's density and the canvas's at 1. The static functions queue further world
 * art in the same way.
 */
#include "engine/render/ArtPreloader.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderable.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ArtPreloader, FIELDS(world, canvas));

namespace {

// Native units. Up to this size a picture with parts may well be drawn whole too, and costs little.
constexpr float kSmallPictureArea = 200 * 200;

}  // namespace

void ArtPreloader::PreloadWorldArt(std::string_view path) {
    // The path is copied into the callback, which may run after the caller's text is gone.
    Graphics::Preload(Camera::kWorldArtDensity, [path = std::string(path)] {
        std::vector<Sprite> sprites;
        for (const std::string& file : ArtLibrary::List(path)) {
            const ArtLayout& layout = *ArtLibrary::Layout(file);
            for (const ArtPart& part : layout.parts) sprites.push_back(Sprite::Load(file + "#" + part.id));
            // A picture of 250 by 160 is exactly at the limit and is still added whole beside its
            // parts.
            if (layout.parts.empty() || layout.size.x * layout.size.y <= kSmallPictureArea)
                sprites.push_back(Sprite::Load(file));
        }
        return sprites;
    });
}

void ArtPreloader::PreloadWorldArt(const SceneObject& root) {
    // Gathered at once rather than in the callback, so the object need not live until that runs.
    std::vector<Sprite> sprites;
    for (const Renderable* renderable : root.GetAllInChildren<Renderable>()) renderable->CollectSprites(sprites);
    Graphics::Preload(Camera::kWorldArtDensity, [sprites] { return sprites; });
}

void ArtPreloader::Validate() const {
    for (const auto* paths : {&world, &canvas}) {
        for (const std::string& path : *paths)
            if (ArtLibrary::List(path).empty())
                throw std::invalid_argument(fmt::format("there is no art \"{}\"", path));
    }
}

void ArtPreloader::OnWake() {
    Graphics::ForgetArt();
    for (const std::string& path : world) PreloadWorldArt(path);
    Graphics::Preload(1, [paths = canvas] {
        std::vector<Sprite> sprites;
        // These pictures are taken whole, without their parts.
        for (const std::string& path : paths)
            for (const std::string& file : ArtLibrary::List(path)) sprites.push_back(Sprite::Load(file));
        return sprites;
    });
}
